/*
 * Builds a running set of shared window controllers and gives tests two ways to reach them:
 * messages through the UI dispatcher and pointer events at the toolkit root. The constructor sets
 * the resource root, binders, timers and screen manager before it starts a controller. Each
 * started controller is listed, and the destructor disposes of them through that list before it
 * puts back the two seam functions saved at construction.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/startup/UIMgrRegister.h"
#include "core/timer/TimerMgr.h"
#include "engine/input/InputTypes.h"
#include "engine/storage/Resources.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/CommonMaskUICtrl.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "presentation/windows/ConsumeCoinUICtrl.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "presentation/windows/TipsUICtrl.h"
#include "toolkit/Object.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"

namespace BrixelTest {

// The five shared windows' controllers started over the game's own packages and bindings, as
// the start-up registers them, with the screen manager and the shared timers running.
class SharedWindowsFixture : public EngineSingletonFixture {
  protected:
    SharedWindowsFixture() {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ProjectApp::UIMgrRegister::AutoRegisterBinder();
        QuorelCore::TimerMgr::Instance()->Init();
        mgr = QuorelCore::UIMgr::Instance();
        mgr->RegisterCommonPackages({"A000_common", "A001_commonModule"});
        mgr->Init();
        QuorelCore::AudioMgr::Instance()->Init();
        // Gives WorldTapsOn() a known starting value of true, so a test can tell whether a window
        // changed it.
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        Start(congratulation, "CommonCongratulationUICtrl");
        Start(window, "CommonWindowUICtrl");
        Start(mask, "CommonMaskUICtrl");
        Start(coin, "ConsumeCoinUICtrl");
        Start(tips, "TipsUICtrl");
    }
    ~SharedWindowsFixture() override {
        // The controllers are members, so they still exist while the destructor body runs.
        for (QuorelCore::BaseUICtrl* ctrl : started) {
            ctrl->Dispose();
        }
        // The seams are shared statics: a stub left here would reach later tests, perhaps with
        // captures of locals that are gone. They are restored after the disposal, so controllers
        // close with the test's stubs still in place.
        ProjectApp::SharedWindowSeams::showRewardedVideo = savedVideo;
        ProjectApp::SharedWindowSeams::storeCongratulationChestPos = savedChestPos;
    }

    // The empty default payload serves messages that carry nothing, such as the close ids.
    static void Send(uint32_t id, const QuorelCore::Payload& payload = {}) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
    }
    static bool WorldTapsOn() { return QuorelCore::CameraMgr::Instance()->IsEnabledWorldRaycast(); }

    // A press and release at the middle of the object, as a finger would give them.
    static void Tap(const Toolkit::Object& target) {
        // The middle is taken in the object's own coordinates and then converted: an object of 200
        // by 80 is pressed at its local (100, 40).
        TapAt(target.LocalToRoot({target.Width() / 2, target.Height() / 2}));
    }
    static void TapAt(Engine::Vector2 rootPos) {
        Toolkit::Root* root = Toolkit::Root::Instance();
        for (Engine::PointerEvent::Kind kind :
             {Engine::PointerEvent::Kind::Down, Engine::PointerEvent::Kind::Up}) {
            Engine::PointerEvent event;
            event.kind = kind;
            event.pointerId = 0;
            // HandlePointer gets screen positions, so the root position is converted back. Both
            // events share pointer 0 and one position, with no frame run between them, which makes
            // them a tap and not a drag.
            event.position = root->RootToScreen(rootPos);
            root->HandlePointer(event);
        }
    }

    QuorelCore::UIMgr* mgr = nullptr;
    ProjectApp::CommonCongratulationUICtrl congratulation;
    ProjectApp::CommonWindowUICtrl window;
    ProjectApp::CommonMaskUICtrl mask;
    ProjectApp::ConsumeCoinUICtrl coin;
    ProjectApp::TipsUICtrl tips;

  private:
    void Start(QuorelCore::BaseUICtrl& ctrl, const std::string& name) {
        ctrl.ctrlName = name;
        ctrl.Init();
        started.push_back(&ctrl);
    }

    // Plain pointers to the members above, in starting order; the list owns nothing.
    std::vector<QuorelCore::BaseUICtrl*> started;
    // Member initialisers run before the constructor body, so both seams are saved before a
    // controller starts or a test replaces them.
    ProjectApp::SharedWindowSeams::ShowRewardedVideo savedVideo =
        ProjectApp::SharedWindowSeams::showRewardedVideo;
    ProjectApp::SharedWindowSeams::StoreChestPos savedChestPos =
        ProjectApp::SharedWindowSeams::storeCongratulationChestPos;
};

}  // namespace BrixelTest
