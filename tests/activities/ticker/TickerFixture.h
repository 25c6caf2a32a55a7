#pragma once

#include <memory>
#include <string>

#include "activities/ActivityScreens.h"
#include "activities/ticker/BroadcastModel.h"
#include "activities/ticker/BroadcastUI.h"
#include "activities/ticker/BroadcastUICtrl.h"
#include "core/EngineSingletonFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/CommonConst.h"
#include "data/tables/app/DormantSwitches.h"
#include "net/protocol/S2C_broadcast.h"
#include "presentation/screens/UIMgr.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace BrixelTest {

inline std::shared_ptr<ProjectApp::Protocol::S2C_broadcast_data> Record(std::string text,
                                                                        int32_t pri = 0) {
    auto record = std::make_shared<ProjectApp::Protocol::S2C_broadcast_data>();
    record->pri = pri;
    record->msg = std::make_shared<ProjectApp::Protocol::BroadcastMsg>();
    record->msg->def = std::move(text);
    return record;
}

// The ticker's controller over the game's own package and bindings, its build switch on, with
// the screen manager and the shared timers running.
class TickerFixture : public EngineSingletonFixture {
  protected:
    TickerFixture() {
        ProjectApp::DormantSwitches::BroadcastUI = true;
        mgr = StartActivityScreens();
        ticker.ctrlName = "BroadcastUICtrl";
        ticker.Init();
        ticker.model = &model;
    }
    ~TickerFixture() override { ticker.Dispose(); }

    static void Add(std::string text, int32_t pri = 0) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(
            ProjectApp::CtrlMsg::AddBroadcast, QuorelCore::Payload(Record(std::move(text), pri)));
    }
    // Fixes a scrolling line's width, as if its text measured that wide.
    static void SetWidth(Toolkit::TextField* line, float width) {
        line->SetAutoSize(Toolkit::AutoSize::None);
        line->SetWidth(width);
    }
    // Lets the open transition end, so the first line starts.
    void OpenFully() { RunFor(OpenTime() + 0.02); }
    float OpenTime() const {
        const ProjectApp::BroadcastUI* open = ticker.ui();
        return open != nullptr && open->tra_broadcastOpen != nullptr
                   ? open->tra_broadcastOpen->TotalDuration()
                   : 0.0f;
    }

    QuorelCore::UIMgr* mgr = nullptr;
    ProjectApp::BroadcastModel model;
    ProjectApp::BroadcastUICtrl ticker;
};

}  // namespace BrixelTest
