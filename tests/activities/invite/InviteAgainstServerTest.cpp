// Invitations against the local game server in a process of its own: the game launched as the
// app launches it, its frames on the manual clock, the sockets in real time.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/invite/InviteUI.h"
#include "activities/invite/InviteUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/LoginModel.h"
#include "net/session/SessionFixture.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "support/DevServerClient.h"
#include "toolkit/Button.h"
#include "toolkit/TextInput.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

// A first player logged in on its own raw connection (the inviter, kept online), then the game
// logged in as a second, new player and started.
class InviteAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    // The order matters: the server runs first, the inviter logs in next so that its code is
    // known, and the game starts last as the second player.
    void SetUp() override {
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        ASSERT_TRUE(server.Start());
        std::string fault;
        ASSERT_TRUE(inviter.Connect("localhost", server.Port(), true, "/8006/",
                                    BrixelTest::DevServerProcess::CAFile(), fault))
            << fault;
        ASSERT_TRUE(inviter.SendText(R"({"type":"C2S_reg_login","data":{}})"));
        // Waits for the reply before going on, since the inviter's code is taken from it.
        const std::optional<Json> login = NextOf("S2C_reg_login");
        ASSERT_TRUE(login);
        inviterCode = (*login)["data"]["invite_code"];
        UseServer();
        // The listeners are added before Start, so that nothing announced during the launch is
        // missed. The payload must hold a bool, or any_cast throws.
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::MM_AutoUpdateCredit,
            QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                [this](const QuorelCore::Payload& p) { holds.push_back(std::any_cast<bool>(p)); }));
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::BeInvited, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                    [this](const QuorelCore::Payload&) { ++beInvited; }));
        Start(0.1);
        // The server answers in real time while the frames follow the manual clock, so the start
        // is polled for with a time limit instead of running a fixed number of frames.
        ASSERT_TRUE(RunUntil([this] { return Started(); }, 600, 1.0 / 45, 40s));
    }

    // Searches all recorded steps, so it stays true once the game has started.
    bool Started() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    // The inviter's next message of this type.
    std::optional<Json> NextOf(const std::string& type) {
        // Looks through at most 50 frames and drops those of other types for good. Messages must
        // therefore be asked for in the order the server sends them: one that was read past cannot
        // be found later.
        for (int i = 0; i < 50; ++i) {
            const std::optional<BrixelTest::DevServerClient::Frame> frame = inviter.Read(10s);
            // Ten seconds without a frame end the search with no result.
            if (!frame) {
                return std::nullopt;
            }
            // Frames that are not text are skipped but still count towards the 50.
            if (!frame->text) {
                continue;
            }
            Json message = QuorelCore::SerializeUtil::Parse(frame->bytes);
            if (message["type"] == type) {
                return message;
            }
        }
        return std::nullopt;
    }
    // Returns the screen held by the controller after a short run, or null if it did not open.
    ProjectApp::InviteUI* OpenInvite() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenInviteUI);
        Run(0.1);
        return UICtrl<ProjectApp::InviteUICtrl>("InviteUICtrl")->ui();
    }
    // Types a code, presses the button and waits for the outcome. Returns false if neither a
    // release nor the reward window comes in time.
    bool Enter(ProjectApp::InviteUI& screen, const std::string& code) {
        // Counted before the click, because the hold may be announced during it.
        const std::size_t held = holds.size();
        screen.input_inviteCode->SetText(code);
        screen.btn_beinvited->FireClick();
        // The hold, then its release or the reward window.
        auto* window = UICtrl<ProjectApp::CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
        // A refusal shows as two new entries, the hold and its release: from 2 entries the wait
        // ends at 4. An accepted code opens the reward window instead. A window still open from an
        // earlier code would end the wait at once, so it has to be closed before the next call.
        return RunUntil([&] { return holds.size() >= held + 2 || window->ui() != nullptr; }, 60,
                        1.0 / 45, 20s);
    }

    // Stays connected for the whole test, so that the server can push the inviter's payment to it.
    BrixelTest::DevServerClient inviter;
    std::string inviterCode;
    // The values of the coin counter message in order: false holds the counter and true releases
    // it.
    std::vector<bool> holds;
    int beInvited = 0;
};

// Three codes in a row: the player's own, which is refused, the friend's, which pays both players,
// and the friend's again, which is refused because this player has already been invited.
TEST_F(InviteAgainstServerTest, TheOwnCodeIsRefusedAndTheFriendsCodePaysBothOnce) {
    ProjectApp::InviteUI* screen = OpenInvite();
    ASSERT_NE(nullptr, screen);
    auto* login = Model<ProjectApp::LoginModel>("LoginModel");
    const std::string ownCode = login->loginData->invite_code.value_or("");
    // A missing code was turned into an empty string, which would make the refusal below mean
    // something else.
    ASSERT_FALSE(ownCode.empty());

    ASSERT_TRUE(Enter(*screen, ownCode));
    // Guards the call to back() below, which needs a non-empty list.
    ASSERT_GE(holds.size(), 2u);
    EXPECT_TRUE(holds.back()) << "the refusal released the coin counter";
    EXPECT_EQ(1u, ServerLines("Refused C2S_invited: INVITE CODE IS YOUR OWN"));

    // Read after the refusal and before the good code, so the difference checked later is the
    // reward of 500 alone.
    const int64_t credit = ProjectApp::PreferencesMgr::Instance()->credit;
    ASSERT_TRUE(Enter(*screen, inviterCode));
    auto* window = UICtrl<ProjectApp::CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
    ASSERT_NE(nullptr, window->ui()) << "the accepted code's reward window";
    EXPECT_EQ("500", window->ui()->text_reward->Text());
    // Pressing the window's button comes before the wait for BeInvited, and the window must be
    // gone before Enter is called again.
    window->ui()->btn_first->FireClick();
    ASSERT_TRUE(RunUntil([this] { return beInvited > 0; }, 60, 1.0 / 45, 20s));
    EXPECT_EQ(1, login->loginData->personal->invited);
    EXPECT_EQ(credit + 500, ProjectApp::PreferencesMgr::Instance()->credit);
    EXPECT_TRUE(holds.back());

    // The inviter, online, is paid and counted.
    const std::optional<Json> paid = NextOf("S2C_update_credit");
    ASSERT_TRUE(paid);
    // Asked for after the credit message, because NextOf discards whatever it reads on the way to
    // its match.
    const std::optional<Json> counts = NextOf("S2C_info");
    ASSERT_TRUE(counts);
    EXPECT_EQ(1, (*counts)["data"]["invite"]["count"]);

    // A second code is refused by the server.
    ASSERT_TRUE(Enter(*screen, inviterCode));
    EXPECT_EQ(1u, ServerLines("Refused C2S_invited: ALREADY INVITED"));
    // The second attempt must not announce another invitation, so the count stays at one.
    EXPECT_EQ(1, beInvited);
}

}  // namespace
