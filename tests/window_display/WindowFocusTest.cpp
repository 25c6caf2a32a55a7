/*
 * Pushes window events into SDL's queue and checks what a scene component is told about focus and
 * pausing. Every push runs one frame before the next event is queued, and the component's list
 * keeps the notifications in the order they came.
 */
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

// Writes down the application notifications it hears.
class Notified : public Engine::Component {
  public:
    void OnApplicationFocus(bool hasFocus) override {
        heard.push_back(hasFocus ? "focus" : "blur");
    }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    std::vector<std::string> heard;
};

class WindowFocusTest : public BrixelTest::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        notified = Engine::SceneObject::Create("Probe")->AddComponent<Notified>();
        // Drops whatever was heard while the component was being added, so only the test's own
        // events count.
        notified->heard.clear();
    }
    void PushWindowEvent(Uint8 kind) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_WINDOWEVENT;
        // The event carries the fixture window's ID, as a real one from that window would.
        event.window.windowID = SDL_GetWindowID(window_->Target().NativeWindow());
        event.window.event = kind;
        SDL_PushEvent(&event);
        RunFrames(1);
    }

    Notified* notified = nullptr;
};

TEST_F(WindowFocusTest, TheWindowsFocusAndMinimisingReachTheGameOncePerChange) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Six events give four entries: the second FOCUS_LOST and the second RESTORED change nothing
    // and must stay unheard.
    EXPECT_EQ(notified->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
