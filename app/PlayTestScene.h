#pragma once

#include <cstdint>
#include <string>

#include "engine/render/PixelImage.h"

// Test support, not a game feature: the lobby run, then into play with the lobby's play button;
// once the level has settled, a left click through the window's input on the largest group, and
// a check that the top bar's score is drawn anew: the pixels of its text differ from the frame
// before the click and its text field holds the new score. Prints one line of the outcome; the
// run exits with 1 unless the check ran and held.
class PlayTestScene {
  public:
    static constexpr const char* SceneName = "play";

    // One step of the road, before each frame.
    void BeforeFrame();
    // The outcome line once the check has run; "" before.
    const std::string& Outcome() const { return mOutcome; }
    // The check ran and the score region showed the new score.
    bool Passed() const { return mPassed; }

  private:
    enum class Step { Lobby, Settle, Click, Count, Done };
    bool ClickLargestGroup();
    void Check();

    Step mStep = Step::Lobby;
    long mWait = 0;
    std::string mScoreBefore;
    Engine::PixelImage mBefore;
    std::string mOutcome;
    bool mPassed = false;
};
