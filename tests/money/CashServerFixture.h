#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "engine/app/LogConsole.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "net/session/SessionFixture.h"
#include "support/ServerContentCopy.h"

namespace BrixelTest {

// The game logged in to the local game server and past its game start, with cash earned on the
// server when a test asks: the ground of every cash-out test against the server.
class CashServerFixture : public SessionFixture {
  protected:
    static constexpr int64_t Day = 86400;

    void SetUp() override {
        using namespace std::chrono_literals;
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        PrepareContent(content);
        DevServerProcess::Options options;
        options.extraArgs = content.Args();
        ASSERT_TRUE(server.Start(options));
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        ctrl = ProjectApp::MMCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        prefs = ProjectApp::PreferencesMgr::Instance();
    }
    // The server's content, changed by a test before the server starts.
    virtual void PrepareContent(ServerContentCopy& /*content*/) {}
    // The content with the first card row open to a new player: the server holds both of its
    // cash-out roads to the row's `activeDays`, and the player has logged in on one day.
    static void OpenFirstCard(ServerContentCopy& content) {
        std::ifstream in(std::filesystem::path(BRIXEL_SOURCE_DIR) / "content/config/PpCard.json");
        nlohmann::json cards = nlohmann::json::parse(in);
        cards[0]["activeDays"] = 1;
        content.SetTable("PpCard", cards);
    }
    template <class Condition>
    bool Wait(Condition done) {
        using namespace std::chrono_literals;
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // Cash from the fixed cell, in steps of at most 5 dollars, until the balance reaches it.
    void Earn(double dollars) {
        using ProjectApp::GpCardCtrl;
        const auto& row = *ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
        const double target = GpCardCtrl::CurReward() + dollars;
        for (double left = dollars; left > 0; left -= 5) {
            GpCardCtrl::SavePPSpecCoin(static_cast<float>(std::min(5.0, left)), row, "staticValue",
                                       "SPIN", {});
        }
        ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() >= target - 1e-6; }));
    }
    // The server's clock and the account past the timed period, from the start of a server day.
    void PastThePeriod() {
        using ProjectApp::PreferencesField;
        const int64_t now = QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp();
        const int64_t days = ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime;
        ASSERT_EQ(server.Command("clock " + std::to_string(days * Day + Day - now % Day)), "ok");
        prefs->Set(PreferencesField::isOpenThisModel, 1);
        prefs->Set(PreferencesField::newTime, static_cast<int32_t>(days * Day));
    }

    ServerContentCopy content;
    ProjectApp::MMCtrl* ctrl = nullptr;
    ProjectApp::PreferencesMgr* prefs = nullptr;
};

}  // namespace BrixelTest
