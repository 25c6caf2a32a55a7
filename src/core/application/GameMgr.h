#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// Enters the first logical scene, and pauses, resumes, restarts and quits the game.
// Main thread only.
class GameMgr : public BaseMgr<GameMgr> {
  public:
    bool IsPause = false;
    // The time scale in force when the game was paused.
    float pauseCacheTimeScale = 0.0f;

    // The initial entry of logical scene 0 (a first start).
    void InitialMain();
    // A switch to logical scene 0 (after a restart).
    void EnterMain();
    // Flags the pause, tells the game, pauses the sounds and stops scaled time.
    void Pause();
    // Clears the pause, tells the game, resumes the sounds and restores the time scale kept by
    // Pause.
    void Resume();
    void Restart();
    void Quit();
    // The game manager listens to nothing; these keep the shape of the other managers.
    void AddListener() {}
    void RemoveListener() {}
};

}  // namespace QuorelCore
