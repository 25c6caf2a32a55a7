/*
 * Checks the figures that the invite and wake-up facade works out from two session records. The
 * login data supplies the amounts, exchange rate, currency, code and link, while the user info
 * supplies the friend counts, the profile and the gift switch. Tests change or remove parts of
 * these records between calls and expect the next call to follow, so the facade must read them
 * afresh instead of keeping values from Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "data/player/PlayerFixture.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Invite.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace {

using ProjectApp::InvitedWakeUpGlobal;
namespace Protocol = ProjectApp::Protocol;

// A login whose configuration pays 1000 coins or $0.5 (at 15000 Rp to the dollar) per friend
// and 500 coins for entering a code, and a user info with 4 friends (of 5 counted for wake-ups),
// 2 of them active.
class InvitedWakeUpGlobalTest : public BrixelTest::PlayerFixture {
  protected:
    InvitedWakeUpGlobalTest() {
        auto conf = std::make_shared<Protocol::Conf>();
        conf->invite = std::make_shared<Protocol::ConfigInvite>();
        conf->invite->credit = 1000;
        conf->invite->USD = 0.5;
        conf->invite->invited_credit = 500;
        conf->redeem_cash = std::make_shared<Protocol::RedeemCash>();
        conf->redeem_cash->USD_rate = 15000;
        conf->redeem_cash->currency = "Rp";
        conf->share_links = std::make_shared<Protocol::ShareLinks>();
        conf->share_links->more = "https://brixel.test/i?c=";
        loginModel->loginData->conf = conf;
        loginModel->loginData->invite_code = "BRX42";
        infoModel->infoData = std::make_shared<Protocol::S2C_info_data>();
        // Only the basic part is given here. The profile, the invite record and the wake-up
        // summary are left for the tests that need them.
        infoModel->infoData->basic = std::make_shared<Protocol::Basic>();
        global = InvitedWakeUpGlobal::Instance();
        global->Init();
    }
    // The two friend counts differ on purpose of the checks, 5 in the summary and 4 in the invite
    // record, so a result shows which of them it was computed from.
    void GiveSummary() {
        auto wakeup = std::make_shared<Protocol::InviteWakeup>();
        wakeup->summary = std::make_shared<Protocol::InviteWakeup_summary>();
        wakeup->summary->count = 5;
        wakeup->summary->active = 2;
        wakeup->summary->total = 70;
        wakeup->summary->pending = 9;
        infoModel->infoData->invite_wakeup = wakeup;
        infoModel->infoData->invite = std::make_shared<Protocol::Invite>();
        infoModel->infoData->invite->count = 4;
    }

    InvitedWakeUpGlobal* global = nullptr;
};

TEST_F(InvitedWakeUpGlobalTest, BeforeTheFirstUserInfoTheFiguresReadZero) {
    // Drops the whole record, not just its parts, so each getter has to cope with the outermost
    // pointer being null.
    infoModel->infoData.reset();
    EXPECT_EQ(0, global->Summary());
    EXPECT_EQ(0, global->ActivedNumber());
    EXPECT_EQ(0, global->SummaryTotal());
    EXPECT_EQ(0, global->SummaryPending());
    EXPECT_FALSE(global->Invited());
    EXPECT_EQ(nullptr, global->PersonalData());
}

TEST_F(InvitedWakeUpGlobalTest, TheSummaryFiguresAndTheInactiveFriends) {
    GiveSummary();
    EXPECT_EQ(5, global->Summary());
    EXPECT_EQ(3, global->ActivedNumber()) << "count minus active";
    EXPECT_EQ(70, global->SummaryTotal());
    EXPECT_EQ(9, global->SummaryPending());
    infoModel->infoData->invite_wakeup->summary->active = 5;
    EXPECT_EQ(0, global->ActivedNumber()) << "all friends active";
}

TEST_F(InvitedWakeUpGlobalTest, InvitedFollowsTheUserInfoProfile) {
    infoModel->infoData->personal = std::make_shared<Protocol::Personal>();
    // A profile that exists but has its invited field untouched still reads as not invited.
    EXPECT_FALSE(global->Invited());
    infoModel->infoData->personal->invited = 1;
    EXPECT_TRUE(global->Invited());
}

TEST_F(InvitedWakeUpGlobalTest, CodeLinkAndTheFriendsReward) {
    EXPECT_EQ("BRX42", global->InvitedCode());
    EXPECT_EQ("https://brixel.test/i?c=BRX42", global->InvitedLink());
    // This is invited_credit, paid for entering a code, and not the 1000 coins of credit paid per
    // friend.
    EXPECT_DOUBLE_EQ(500.0, global->BeInviteReward());
    loginModel->loginData->conf->invite.reset();
    EXPECT_DOUBLE_EQ(0.0, global->BeInviteReward());
    loginModel->loginData->conf.reset();
    // The invite code is still in the login data, but without a configuration there is no link
    // base, so the result is empty and not the bare code.
    EXPECT_EQ("", global->InvitedLink());
}

TEST_F(InvitedWakeUpGlobalTest, TheObtainedValuesFollowTheGiftSwitch) {
    GiveSummary();
    // Gift switch off: nothing is worth cash.
    EXPECT_DOUBLE_EQ(0.0, global->InvitedObtain());
    // A zero amount is written as a bare "0", with neither the currency nor decimals.
    EXPECT_EQ("0", global->InvitedObtainString());
    EXPECT_DOUBLE_EQ(0.0, global->InviteTotalObtain());
    EXPECT_EQ("0", global->InviteTotalObtainString());

    infoModel->infoData->basic->gifts_switch = true;
    // One friend is worth 0.5 dollars x 15000 = 7500. The text puts the currency in front and
    // shows two decimals, without a thousands separator.
    EXPECT_DOUBLE_EQ(7500.0, global->InvitedObtain());
    EXPECT_EQ("Rp7500.00", global->InvitedObtainString());
    // 7500 x 4 invited friends = 30000; the summary's count of 5 would give 37500.
    EXPECT_DOUBLE_EQ(30000.0, global->InviteTotalObtain())
        << "by the invited count, not the summary";
    EXPECT_EQ("Rp30000.00", global->InviteTotalObtainString());
}

}  // namespace
