/*
 * Gives the chest tests a player whose chest counts and clocks can be set directly and whose time
 * can be moved by hand. State goes in through SetChests, time passes through Ticks for single
 * seconds or Away for an absence, and the results are read from the preferences, the toasts and
 * the number of uploads.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/ActivityScreens.h"
#include "activities/offers/SpecialChestModel.h"
#include "activities/offers/SpecialChestUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/PlayerFixture.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"

namespace OffersTests {

// Every toast shown.
class ToastChannel : public QuorelCore::BaseChannel {
  public:
    // Keeps a reference, not a copy, so the vector has to outlive the channel.
    explicit ToastChannel(std::vector<std::string>& toasts) : m_toasts(toasts) {}
    void toast(std::string_view s) override { m_toasts.push_back(std::string(s)); }

  private:
    std::vector<std::string>& m_toasts;
};

// A logged-in player on the screen manager with the game's own packages, the chest model and
// controller registered and started, the chests' built-in constants (Rf 600 s, Rv 3600 s, M 10).
class ChestFixture : public BrixelTest::PlayerFixture {
  protected:
    static constexpr int64_t Rf = 600;
    static constexpr int64_t Rv = 3600;
    static constexpr int32_t M = 10;

    ChestFixture() {
        BrixelTest::StartActivityScreens();
        QuorelCore::Channel::Init(std::make_unique<ToastChannel>(toasts));
        prefs = StartPreferences();
        auto* modules = QuorelCore::ModuleMgr::Instance();
        modules->AddModel("SpecialChestModel", std::make_unique<ProjectApp::SpecialChestModel>());
        auto ctrlPtr = std::make_unique<ProjectApp::SpecialChestUICtrl>();
        // The pointer is taken before the move because the module manager owns the controller
        // afterwards. Init() comes last, once the model and the controller are both registered.
        chest = ctrlPtr.get();
        modules->AddUICtrl("SpecialChestUICtrl", std::move(ctrlPtr));
        modules->Init();
    }

    // Writes the values as given, without a range check, so tests can also store impossible ones
    // such as a count of M + 5.
    void SetChests(int32_t free, int64_t freeTime, int32_t video, int64_t videoTime) {
        using ProjectApp::PreferencesField;
        prefs->Set(PreferencesField::freeRewardCount, free);
        prefs->Set(PreferencesField::freeRefreshTime, freeTime);
        prefs->Set(PreferencesField::videoRewardCount, video);
        prefs->Set(PreferencesField::videoRefreshTime, videoTime);
    }
    void Ticks(int64_t seconds) {
        for (int64_t i = 0; i < seconds; ++i) {
            // One call stands for one second of the chest clock, so an hour passes without running
            // any frames.
            chest->RefreshTime();
        }
    }
    // The parameter's type matters: the payload has to hold an int64_t, and a plain int is ignored
    // by the controller.
    static void Away(int64_t seconds) {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::OfflineTime_Inform,
                                                         QuorelCore::Payload(seconds));
    }
    size_t Uploads() const { return SentOf("C2S_preferences").size(); }

    std::vector<std::string> toasts;
    ProjectApp::PreferencesMgr* prefs = nullptr;
    ProjectApp::SpecialChestUICtrl* chest = nullptr;
};

}  // namespace OffersTests
