/*
 * Sets up a toolkit root for each test and clears the toolkit's static state afterwards. Objects a
 * test creates are handed to the root, and the touch helpers all go through Pointer into the
 * root's input handling. Draw refills one draw list held by the fixture, and DrawnOf picks
 * commands of one kind out of it. The log is reset before the root is created and again at the
 * end, so Warned searches lines from the current test, set-up included.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/LogConsole.h"
#include "engine/input/InputTypes.h"
#include "engine/render/DrawList.h"
#include "toolkit/Component.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/DragDropManager.h"
#include "toolkit/ItemSource.h"
#include "toolkit/Root.h"

namespace BrixelTest {

// A fresh toolkit root (no engine runtime) with touches fed in root space,
// frames ticked by hand and the draw list collected at the design size.
class WidgetFixture : public ::testing::Test {
  protected:
    WidgetFixture() {
        Engine::LogConsole::Reset();
        root_ = Toolkit::Root::Create();
        // Sizes the root to the design area (a fresh root reads 0 x 0 until the
        // screen size is applied).
        root_->SetContentScale(Toolkit::Root::kDefaultDesignWidth,
                               Toolkit::Root::kDefaultDesignHeight);
    }
    ~WidgetFixture() override {
        Toolkit::DragDropManager::Reset();
        Toolkit::Root::Destroy();
        Toolkit::ItemSource::Reset();
        // These Config fields are static and would otherwise carry over into the next test. The
        // sound player matters most, as a test may have set one that refers to its own locals.
        Toolkit::Config::buttonSound.clear();
        Toolkit::Config::buttonSoundVolumeScale = 1;
        Toolkit::Config::soundPlayer = nullptr;
        Engine::LogConsole::Reset();
    }

    Toolkit::Root& Root() { return *root_; }

    // Ownership moves to the root. The returned pointer is borrowed, so the test must not delete
    // it or use it after the object is gone.
    template <class T>
    T* OnStage(std::unique_ptr<T> object) {
        return root_->Add(std::move(object));
    }
    template <class T>
    T* Make() {
        return OnStage(std::make_unique<T>());
    }

    // Tests give positions in root space, while the event carries a screen position, hence the
    // conversion. Different ids let a test hold several pointers down at once.
    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 p, int id) {
        Engine::PointerEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = root_->RootToScreen(p);
        root_->HandlePointer(e);
    }
    void Press(Engine::Vector2 p, int id = 0) { Pointer(Engine::PointerEvent::Kind::Down, p, id); }
    void Move(Engine::Vector2 p, int id = 0) { Pointer(Engine::PointerEvent::Kind::Move, p, id); }
    void Release(Engine::Vector2 p, int id = 0) { Pointer(Engine::PointerEvent::Kind::Up, p, id); }
    // No Tick comes between the press and the release, so a tap takes no toolkit time.
    void Tap(Engine::Vector2 p, int id = 0) {
        Press(p, id);
        Release(p, id);
    }

    void Tick(float seconds) { root_->Tick(seconds, seconds); }

    // The reference is to the fixture's own list, which the next call to Draw or DrawnOf clears
    // and fills again.
    const Engine::DrawList& Draw() {
        list_.Clear();
        root_->CollectDraw(list_, static_cast<float>(root_->Width()),
                           static_cast<float>(root_->Height()));
        return list_;
    }
    // Draws afresh and returns copies, so results from before and after a change can be compared
    // side by side.
    std::vector<Engine::DrawCommand> DrawnOf(Engine::DrawCommand::Kind kind) {
        std::vector<Engine::DrawCommand> out;
        for (const Engine::DrawCommand& c : Draw().Commands()) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }

    // Matches any part of a line, and ignores lines of other log types even when their text fits.
    static bool Warned(const std::string& part) {
        for (const auto& line : Engine::LogConsole::Captured()) {
            if (line.type == Engine::LogType::Warning &&
                line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A controller with pages named as given, added to `owner`.
    static Toolkit::Controller* AddController(Toolkit::Component& owner, std::string name,
                                              std::vector<std::string> pages) {
        auto controller = std::make_unique<Toolkit::Controller>(std::move(name));
        // Each page gets its index as text for the first argument: pages "up" and "down" are added
        // as ("0", "up") and ("1", "down").
        for (std::size_t i = 0; i < pages.size(); ++i) {
            controller->AddPage(std::to_string(i), pages[i]);
        }
        return owner.AddController(std::move(controller));
    }

  private:
    // Not owned through this pointer: the destructor ends the root with Root::Destroy.
    Toolkit::Root* root_ = nullptr;
    Engine::DrawList list_;
};

}  // namespace BrixelTest
