// The invite page and the template gift-card shop against the local game server: the shop
// opened from the invite page, a card redeemed by e-mail with the coins falling on the server,
// and the invite page's count and a refused code.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "GiftPagesFixture.h"
#include "data/state/PreferencesMgr.h"
#include "engine/app/LogConsole.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/pages/GiftItemTemplate.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_update_credit.h"
#include "net/session/SessionFixture.h"
#include "presentation/screens/pages/MmCanvas.h"

namespace {

using namespace std::chrono_literals;

// Runs a real session against a server started for the test. Each test begins with 1150 coins, an
// empty record of native calls and a canvas the money pages can open on. Answers arrive over later
// frames, so results are polled with Wait and not read at once.
class RedeemByEmailAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        // The server must be up before the session is pointed at it and started.
        ASSERT_TRUE(server.Start());
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                // The step named here marks the game as started; canvas, channel and coins are set
                // up only after it.
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        QuorelCore::Channel::Init(std::make_unique<BrixelTest::PageChannel>(native));
        // The game makes its money canvas at start-up; without it, the test makes one.
        if (QuorelCore::MmCanvas::Instance() == nullptr) {
            // Adding the component is what gives Instance() a value, which the next lines rely on.
            Engine::SceneObject::Create("MmCanvas")->AddComponent<QuorelCore::MmCanvas>();
        }
        canvas = QuorelCore::MmCanvas::Instance()->GetSceneObject();
        // Gives the controller its root, under which the pages opened later are looked for.
        ProjectApp::MmUIToolCtrl::Instance()->InitMmRootUI(*canvas);
        // Coins the server's tables justify: 900 and 250.
        Earn(900, {"SuperNew1", 1, "coin"});
        Earn(250, {"RandomChest1", 0, "maxCoins"});
        // 900 and 250 make 1150. Waiting for the sum gives the tests a known start, and they
        // compare against that number directly.
        ASSERT_TRUE(Wait([] { return Coins() == 1150; }));
    }
    // The position has three items, text, number, text, which name the cell that justifies the
    // change.
    void Earn(int32_t change, QuorelCore::Json position) {
        ProjectApp::Protocol::C2S_update_credit request;
        request.data.change = change;
        request.data.conf_pos = std::vector<QuorelCore::Json>(position.begin(), position.end());
        // As the client names the cell: its items joined by "_".
        request.data.from = position[0].get<std::string>() + "_" + position[1].dump() + "_" +
                            position[2].get<std::string>();
        ASSERT_TRUE(QuorelCore::WSNetMgr::Instance()->Send(request));
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    void Settle() {
        // The condition is never true, so this always runs its whole span and gives a press time
        // to take effect.
        RunUntil([] { return false; }, 0.3, 1.0 / 45, 2s);
    }
    static int32_t Coins() { return ProjectApp::PreferencesMgr::Instance()->credit; }
    static Engine::SceneObject* Find(Engine::SceneObject* from, std::string_view path) {
        // A null start gives null back, so lookups can be chained and the caller's assert reports
        // the failure.
        return from == nullptr ? nullptr : path == "." ? from : from->FindChild(path);
    }
    void Press(Engine::SceneObject* from, std::string_view path) {
        Engine::SceneObject* part = Find(from, path);
        ASSERT_NE(part, nullptr) << path;
        part->GetComponent<Canvas::Button>()->Press();
        Settle();
    }
    static std::string TextOf(Engine::SceneObject* from, std::string_view path) {
        Engine::SceneObject* part = Find(from, path);
        // A part that is not found yields this marker, so a comparison with the expected text
        // fails readably.
        return part != nullptr ? part->GetComponent<Canvas::Text>()->text : "<missing>";
    }
    static Engine::SceneObject* Root() { return ProjectApp::MmUIToolCtrl::Instance()->MmRootUI(); }

    BrixelTest::PageChannel::Records native;
    Engine::SceneObject* canvas = nullptr;
};

TEST_F(RedeemByEmailAgainstServerTest, ACardRedeemedByEmailFromTheInvitePageTakesTheCoins) {
    Engine::SceneObject* invite =
        ProjectApp::MmUIToolCtrl::OpenTemplate("Prefab/Invite/InvitePrefab");
    ASSERT_NE(invite, nullptr);
    Settle();
    Press(invite, "Content/RedeemBtn");
    // The shop opens as a child of the invite page, whereas the e-mail dialog and the success page
    // are found under the root.
    Engine::SceneObject* shop = Find(invite, "RedeemPrefab(Clone)");
    ASSERT_NE(shop, nullptr);
    Engine::SceneObject* rows = Find(shop, "Content/GiftList/Viewport/Content");
    // The rows are filled after the shop opens, so the test waits for the first before choosing.
    ASSERT_TRUE(Wait([rows] { return rows->ChildCount() > 0; }));
    Settle();
    EXPECT_NE(TextOf(shop, "Content/Nation/Name"), "");

    // The cheapest card the coins cover.
    Engine::SceneObject* chosen = nullptr;
    int32_t price = 0;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
        const auto& gift = rows->GetChild(i)->GetComponent<ProjectApp::GiftItemTemplate>()->gifts();
        // Rows without a gift are skipped. The strict comparison keeps the first of two equally
        // cheap cards.
        if (gift && gift->credit <= Coins() && (chosen == nullptr || gift->credit < price)) {
            chosen = rows->GetChild(i);
            price = gift->credit;
        }
    }
    ASSERT_NE(chosen, nullptr) << "a card of at most 1150 coins";
    Press(chosen, ".");
    Engine::SceneObject* dialog = Root()->FindChild("RedeemInputEmailPrefab(Clone)");
    ASSERT_NE(dialog, nullptr);

    // A mistyped second entry goes nowhere; the server keeps the coins.
    Find(dialog, "Content/Email")->GetComponent<Canvas::InputField>()->text = "buyer@brixel.com";
    // Both entries look like addresses and differ by one letter, so it is the comparison that
    // refuses them.
    Find(dialog, "Content/EmailAgain")->GetComponent<Canvas::InputField>()->text =
        "buyer@brixel.co";
    Press(dialog, "Content/RedeemBtn");
    EXPECT_EQ(native.toasts.back(), "The input email are inconsistent twice");
    EXPECT_EQ(Coins(), 1150);

    // Only the second entry is typed again. The spaces around it must be ignored for the two to
    // match.
    Find(dialog, "Content/EmailAgain")->GetComponent<Canvas::InputField>()->text =
        " buyer@brixel.com ";
    Press(dialog, "Content/RedeemBtn");
    ASSERT_TRUE(Wait([] { return Root()->FindChild("RedeemSuccessPrefab(Clone)") != nullptr; }));
    EXPECT_EQ(Root()->FindChild("RedeemInputEmailPrefab(Clone)"), nullptr);
    // Waited for separately, because the new balance may arrive after the success page. A card of
    // 500 would leave 650.
    ASSERT_TRUE(Wait([price] { return Coins() == 1150 - price; })) << "the server's balance";
}

TEST_F(RedeemByEmailAgainstServerTest, TheInvitePageShowsTheServersCountAndARefusedCode) {
    Engine::SceneObject* invite =
        ProjectApp::MmUIToolCtrl::OpenTemplate("Prefab/Invite/InvitePrefab");
    ASSERT_NE(invite, nullptr);
    // The line about friends is filled in later, so the test waits for it to change before reading
    // it.
    ASSERT_TRUE(Wait([invite] { return TextOf(invite, "Content/Friends") != ""; }));
    EXPECT_EQ(TextOf(invite, "Content/Friends"),
              "You have 0 invited friends Get 0 coins from them!");
    EXPECT_NE(TextOf(invite, "Content/Code/Text"), "");
    ASSERT_TRUE(Find(invite, "Content/Entry")->ActiveSelf()) << "a new player is not invited";

    // The player's own code is one the server is sure to refuse, and it needs no second player.
    const std::string own = TextOf(invite, "Content/Code/Text");
    Find(invite, "Content/Entry/Input")->GetComponent<Canvas::InputField>()->text = own;
    Press(invite, "Content/Entry/GetBtn");
    ASSERT_TRUE(Wait([this] { return !native.toasts.empty(); }));
    // The toast is translated, so the expected text is looked up by the same key and not written
    // out.
    EXPECT_EQ(native.toasts.back(), ProjectApp::LanguageCtrl::Instance()->Get("Failed..."));
    // The server's log gives the reason, which shows that the code reached it and was not stopped
    // on the client.
    EXPECT_EQ(ServerLines("Refused C2S_invited: INVITE CODE IS YOUR OWN"), 1u);
    // After a refusal the entry stays, so the player can try another code.
    EXPECT_TRUE(Find(invite, "Content/Entry")->ActiveSelf());
}

}  // namespace
