#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "activities/flight/RewardTrasitionUI.h"
#include "activities/flight/RewardTrasitionUICtrl.h"
#include "core/msg/UICtrlMsg.h"
#include "money/flight/RewardConst.h"
#include "money/flight/RewardTrasitionInfo.h"
#include "money/flight/RewardTrasitionMask.h"
#include "platform/toolkit/ToolkitFixture.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/windows/SharedWindowsFixture.h"
#include "support/LogCapture.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "toolkit/Window.h"

namespace BrixelTest {

// The flight overlay's controller over the game's packages, with a stand-in title bar in the
// Normal layer: three counters (cash, coins, phone), each a component holding its text field,
// placed as the title bar places them and written into RewardConst.
class RewardFlightFixture : public SharedWindowsFixture {
  protected:
    RewardFlightFixture() {
        flights.ctrlName = "RewardTrasitionUICtrl";
        flights.Init();
        Toolkit::Window* normal = mgr->GetLayerWindow(2);
        bar = static_cast<Toolkit::Component*>(
            normal->AddChild(ToolkitTest::Group("bar", 0, 0, 720, 120)));
        cash = Counter("com_gpCard", 80, 30, ProjectApp::RewardConst::GpCardPos,
                       ProjectApp::RewardConst::GpCardText);
        coins = Counter("com_credits", 300, 30, ProjectApp::RewardConst::CreditsPos,
                        ProjectApp::RewardConst::CreditsText);
        phone = Counter("com_phone", 520, 30, ProjectApp::RewardConst::PhonePos,
                        ProjectApp::RewardConst::PhoneText);
        using ProjectApp::RewardConst;
        RewardConst::GpCardHighestObj = cash;
        RewardConst::GpCardScaleObj = cash;
        RewardConst::CreditsHighestObj = coins;
        RewardConst::CreditsScaleObj = coins;
        RewardConst::PhoneHighestObj = phone;
        RewardConst::PhoneScaleObj = phone;
        ProjectApp::RewardTrasitionMask::needMask = true;
        ProjectApp::RewardTrasitionMask::maskColor.reset();
    }
    ~RewardFlightFixture() override { flights.Dispose(); }

    void Fly(const ProjectApp::RewardTrasitionInfo& info) {
        Send(ProjectApp::UICtrlMsg::C_OpenRewardTrasitionUI, QuorelCore::Payload(info));
    }
    ProjectApp::RewardTrasitionUI* Overlay() const { return flights.ui(); }
    // Long enough for any flight of the package to end and the next one to start.
    void PastFlight() { Runtime().RunFor(1.3); }

    // Pooled effect sources that hold the clip of that name and have been started.
    static int SoundsOf(std::string_view clip) {
        int count = 0;
        for (const auto& source : QuorelCore::AudioMgr::Instance()->DynamicEffectSources()) {
            if (source->IsPlaying() && source->clip != nullptr && source->clip->name == clip) {
                ++count;
            }
        }
        return count;
    }

    ProjectApp::RewardTrasitionUICtrl flights;
    LogCapture log;
    Toolkit::Component* bar = nullptr;
    Toolkit::Component* cash = nullptr;
    Toolkit::Component* coins = nullptr;
    Toolkit::Component* phone = nullptr;

  private:
    Toolkit::Component* Counter(std::string name, float x, float y, Engine::Vector2& pos,
                                Toolkit::ObjectRef<Toolkit::Object>& text) {
        auto* counter = static_cast<Toolkit::Component*>(
            bar->AddChild(ToolkitTest::Group(name, x, y, 160, 60)));
        auto field = std::make_unique<Toolkit::TextField>();
        field->SetSize(160, 60);
        text = counter->AddChild(std::move(field));
        pos = counter->LocalToRoot({80, 30});
        return counter;
    }
};

}  // namespace BrixelTest
