// The card road walked as a player walks it, against the local game server: logged in as a new
// player, given cash by the server's control line, the lobby's entry button opens the list, a
// card's tasks lead to the e-mail page and the redeem to the success page, and the server's
// balance falls by the card's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "activities/signin/SignInUICtrl.h"
#include "canvas/Button.h"
#include "canvas/InputField.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "engine/scene/SceneObject.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/pages/PpCardButtonPlacement.h"
#include "money/pages/ppcard/PpCardConfirmInfoTemplate.h"
#include "net/session/SessionFixture.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "support/ServerContentCopy.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::GpCardCtrl;
using ProjectApp::PreferencesField;

class PpCardPagesAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    // Card 1 ($10 PayPal) asks for one login day, so that a new player may cash it out.
    void SetUp() override {
        std::ifstream in(std::filesystem::path(BRIXEL_SOURCE_DIR) / "content/config/PpCard.json");
        nlohmann::json cards = nlohmann::json::parse(in);
        ASSERT_EQ(cards[0]["id"], 1);
        cards[0]["activeDays"] = 1;
        content.SetTable("PpCard", cards);
        BrixelTest::DevServerProcess::Options options;
        options.extraArgs = content.Args();
        ASSERT_TRUE(server.Start(options));
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        auto* prefs = ProjectApp::PreferencesMgr::Instance();
        prefs->Set(PreferencesField::isOpenThisModel, 0);
        // The level and video conditions take hours of play; they are given here.
        prefs->Set(PreferencesField::level, 20);
        prefs->Set(PreferencesField::propUseCount, 100);
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    static Engine::SceneObject* Canvas() {
        QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance();
        return canvas != nullptr ? canvas->GetSceneObject() : nullptr;
    }
    static Engine::SceneObject* Page(const char* name) {
        Engine::SceneObject* root = ProjectApp::MmUIToolCtrl::Instance()->MmRootUI();
        return root != nullptr ? root->FindChild(std::string(name) + "(Clone)") : nullptr;
    }
    // Presses the button at the path below the object, once it is there.
    bool Tap(Engine::SceneObject* object, const std::string& path) {
        Engine::SceneObject* target = path == "." ? object : object->FindChild(path);
        auto* button = target != nullptr ? target->GetComponent<Canvas::Button>() : nullptr;
        if (button == nullptr || !button->interactable) {
            return false;
        }
        button->Press();
        return true;
    }
    bool WaitForPage(const char* name) {
        return Wait([name] { return Page(name) != nullptr; });
    }

    BrixelTest::ServerContentCopy content;
};

TEST_F(PpCardPagesAgainstServerTest, ANewPlayerCashesACardOutFromTheLobbyToTheSuccessPage) {
    EXPECT_EQ(server.Command("cash -5"), "error: cash needs DOLLARS (a positive number)");
    EXPECT_EQ(server.Command("cash lots"), "error: cash needs DOLLARS (a positive number)");
    const double start = GpCardCtrl::CurReward();
    ASSERT_EQ(server.Command("cash 100"), "ok");
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() >= start + 100 - 1e-6; }));
    const double before = GpCardCtrl::CurReward();

    // The day's sign-in covers the lobby, and its entry button with it, until the player closes
    // it.
    Engine::SceneObject* entry = nullptr;
    ASSERT_TRUE(Wait([] {
        return QuorelCore::ModuleMgr::Instance()
                   ->GetUICtrl<ProjectApp::SignInUICtrl>("SignInUICtrl")
                   ->ui() != nullptr;
    }));
    RunFor(0.5);
    EXPECT_EQ(Canvas()->FindChild("MainPpRedeemEntryButton(Clone)"), nullptr);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(ProjectApp::UICtrlMsg::MM_SignInUI_Close);

    // The lobby carries the entry button on the money canvas.
    ASSERT_TRUE(Wait([&] {
        entry = Canvas()->FindChild("MainPpRedeemEntryButton(Clone)");
        return entry != nullptr;
    }));
    ASSERT_TRUE(entry->ActiveInHierarchy()) << "the gift switch of a new player is on";
    ASSERT_TRUE(Tap(entry, "."));
    ASSERT_TRUE(WaitForPage("PpCardRedeemPrefab"));
    Engine::SceneObject* list = Page("PpCardRedeemPrefab");
    Engine::SceneObject* items = list->FindChild("Panel/Scroll/Content");
    ASSERT_TRUE(Wait([&] { return items->ChildCount() == 4; }));

    ASSERT_TRUE(Tap(items->GetChild(0), "."));
    ASSERT_TRUE(WaitForPage("PpCardTaskPrefab"));
    RunFor(0.1);
    ASSERT_TRUE(Tap(Page("PpCardTaskPrefab"), "Content/CashOutBtn"));
    ASSERT_TRUE(WaitForPage("PpCardConfirmInfoPrefab")) << "the server's count is below the limit";
    EXPECT_EQ(Page("PpCardTaskPrefab"), nullptr);

    Engine::SceneObject* confirm = Page("PpCardConfirmInfoPrefab");
    RunFor(0.1);
    confirm->FindChild("Content/Email")->GetComponent<Canvas::InputField>()->text =
        "player@example.com";
    confirm->FindChild("Content/EmailAgain")->GetComponent<Canvas::InputField>()->text =
        "player@example.com";
    ASSERT_TRUE(Tap(confirm, "Content/CashOutBtn"));
    ASSERT_TRUE(WaitForPage("PpCardRedeemSuccessPrefab"));
    EXPECT_EQ(Page("PpCardConfirmInfoPrefab"), nullptr);
    EXPECT_EQ(ServerLines("Card cash-out 1 by"), 1u);
    ASSERT_TRUE(Wait([&] { return GpCardCtrl::CurReward() < before - 1e-6; }));
    EXPECT_NEAR(GpCardCtrl::CurReward(), before - 10, 1e-5);
    EXPECT_NE(std::find(events.begin(), events.end(), "pp_card_redeem_success:10"), events.end());

    // The redeemed card has left the list; the list still on the screen was refreshed.
    ASSERT_TRUE(Wait([&] { return items->ChildCount() == 3; }));
    ASSERT_TRUE(Tap(Page("PpCardRedeemSuccessPrefab"), "Content/OkBtn"));
    ASSERT_TRUE(Wait([] { return Page("PpCardRedeemSuccessPrefab") == nullptr; }));
}

}  // namespace
