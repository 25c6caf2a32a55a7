#pragma once

namespace QuorelCore {

// The set-up of the tween library. The platform has no tween library yet, so no tween ever runs:
// Init records the capacity it asks for and KillAll has nothing to stop. Main thread only.
class TweenHelper {
  public:
    static constexpr int TweenersCapacity = 1024;
    static constexpr int SequencesCapacity = 1024;

    // Room for 1024 tweens and 1024 sequences.
    static void Init();
    static bool IsInit() { return isInit; }
    // Stops every running tween, running its completion only when `complete` is set.
    static void KillAll(bool complete);

  private:
    static inline bool isInit = false;
};

}  // namespace QuorelCore
