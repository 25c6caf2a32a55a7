// The redeem-by-friends screen with its build switch turned on: the 20 slots, the redeem button's
// rule, the invite buttons' roads, the texts and refreshes, the daily reset and the info request;
// with the switch off the screen never opens while the request and the reset still run.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/MoneyFixture.h"
#include "money/binders/CS613_pp_redeem/btn_invite.h"
#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"
#include "money/binders/CS613_pp_redeem/com_player.h"
#include "money/binders/CS613_pp_redeem/com_pp_redeem.h"
#include "money/screens/PPFriendItem.h"
#include "money/screens/PPRedeemSlotIcon.h"
#include "money/screens/PPRedeemUI.h"
#include "money/screens/PPRedeemUICtrl.h"
#include "money/screens/PPRobotItem.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/LoginModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::PPRedeemUI;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::FriendItem;
using ProjectApp::Protocol::SPEC_COIN_records_PP;
using ProjectApp::Protocol::SpecCoinRedeenItemType;
using QuorelCore::ModuleMgr;
using Page = UI::CS613_pp_redeem::com_giftRedeem;

// Builds uids such as "joined0" and nicks such as "joined 0", so a test can tell which list and
// position a slot came from. Every entry is typed robot on purpose: a slot that later reads
// friend_ or preFriend must have got that type from the list it was in, not from the input.
std::shared_ptr<std::vector<FriendItem>> People(int count, const std::string& prefix) {
    auto people = std::make_shared<std::vector<FriendItem>>();
    for (int i = 0; i < count; ++i) {
        FriendItem item;
        item.uid = prefix + std::to_string(i);
        item.nick = prefix + " " + std::to_string(i);
        item.type = SpecCoinRedeenItemType::robot;
        people->push_back(item);
    }
    return people;
}

// The friend count is separate from the number of joined people and defaults to 0, so a test that
// cares about the redeem button has to pass it too. Records(7, 0, 7, 1) lists seven friends,
// counts seven and has one redemption behind it.
SPEC_COIN_records_PP Records(int joined, int invited, int friendCount = 0, int redeemed = 0) {
    SPEC_COIN_records_PP pp;
    pp.switch_open = true;
    pp.friends = People(joined, "joined");
    pp.pre_friends = People(invited, "inviting");
    pp.friend_cnt = friendCount;
    pp.switch_cnt = redeemed;
    return pp;
}

// Puts the client in a known state without a server: prices and balance are fixed, records are
// handed straight to the model by Give(), and replies are fed in by Deliver(). Outgoing requests
// are read from Sent(), while the invite and tip messages are collected by listeners. Slot() and
// Redeem() reach through the open screen, so they may be used only between opening and closing it.
class RedeemByFriendsScreenTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        // SwitchOn() is virtual and is called from SetUp, not from a constructor, so a derived
        // fixture's answer counts. It is stored before the base set-up runs.
        ProjectApp::DormantSwitches::PPRedeemUI = SwitchOn();
        MoneyFixture::SetUp();
        auto* login =
            dynamic_cast<ProjectApp::LoginModel*>(ModuleMgr::Instance()->GetModel("LoginModel"));
        ASSERT_TRUE(login != nullptr && login->loginData);
        if (!login->loginData->conf) {
            login->loginData->conf = std::make_shared<ProjectApp::Protocol::Conf>();
        }
        // A reference into conf, so the assignment below replaces the coin settings held by the
        // login data itself. An existing conf is kept apart from this one part.
        auto& specCoins = login->loginData->conf->spec_coins;
        specCoins = std::make_shared<ProjectApp::Protocol::SpecCoins>();
        specCoins->PP = std::make_shared<ProjectApp::Protocol::SpecCoins_PP>();
        specCoins->PP->switch_max = 1.0f;
        specCoins->PP->switch_pre = std::make_shared<ProjectApp::Protocol::SpecCoins_Switchpre>();
        // Five friends pay for one redemption; the button and tip expectations below are worked
        // out from this number.
        specCoins->PP->switch_pre->friends = 5;
        // Three decimals make the two cash texts differ: one label rounds to $3.46 and the other
        // shows $3.456.
        SetBalance(3.456f);
        for (uint32_t id : {UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_OpenTipsUI}) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            opened.push_back(id);
                            // The pointer form of any_cast gives null for a payload of another
                            // type instead of throwing, so messages without text are still counted
                            // in opened.
                            if (const auto* text = std::any_cast<std::string>(&payload)) {
                                tips.push_back(*text);
                            }
                        }));
        }
        // Drops whatever the set-up sent, so request counts in the tests start from zero.
        Sent().clear();
    }
    virtual bool SwitchOn() const { return true; }

    // Replaces the model's records with a copy of pp and tells nobody. A screen that is already
    // open keeps its old slots until a refresh or a reply, so a test must trigger one of these
    // after calling this.
    void Give(const SPEC_COIN_records_PP& pp) {
        info->infoData->SPEC_COIN_records =
            std::make_shared<ProjectApp::Protocol::SPEC_COIN_records>();
        info->infoData->SPEC_COIN_records->PP = std::make_shared<SPEC_COIN_records_PP>(pp);
    }
    static ProjectApp::PPRedeemUICtrl* Ctrl() {
        return ModuleMgr::Instance()->GetUICtrl<ProjectApp::PPRedeemUICtrl>("PPRedeemUICtrl");
    }
    static PPRedeemUI* Screen() { return Ctrl()->ui(); }
    static Page& Redeem() { return *Screen()->ui->com_giftRedeem; }
    void Open() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PPRedeemUI_Open);
        Run(0.5);
    }
    // The click is dispatched on the button itself, then time runs so that its effects can show.
    // The null assertion leaves only this helper; the calling test goes on.
    void Tap(Toolkit::Button* button, double seconds = 0.1) {
        ASSERT_NE(button, nullptr);
        button->DispatchEvent(Toolkit::EventType::Click);
        Run(seconds);
    }
    // Indexes start at 0, and the result is null when the child is not a com_player.
    UI::CS613_pp_redeem::com_player* Slot(int index) {
        return dynamic_cast<UI::CS613_pp_redeem::com_player*>(
            Redeem().list_friend->GetChildAt(index));
    }
    // Counts only the C2S_info requests whose fields are exactly these two in this order, so info
    // requests for other parts do not disturb the numbers. Each comparison adds 0 or 1.
    static int InfoRequests() {
        int count = 0;
        for (const QuorelCore::Json& request : SentOf("C2S_info")) {
            count += request["data"]["fields"] ==
                     QuorelCore::Json::array({"SPEC_COINs", "SPEC_COIN_records"});
        }
        return count;
    }
    // Takes the same road as a network reply: the text is parsed, the raw text is kept on the
    // message, and the message is dispatched. HandleBatch then works off the queue at once, so
    // callers can check the screen straight afterwards without running any time.
    template <class Message>
    static void Deliver(const std::string& json) {
        auto message =
            std::make_shared<Message>(QuorelCore::SerializeUtil::ToObject<Message>(json));
        message->json = json;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(message);
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }

    std::vector<uint32_t> opened;
    std::vector<std::string> tips;
};

TEST(RedeemByFriendsSlots, TwentySlotsTakeJoinedFriendsThenInvitedThenEmpty) {
    struct Case {
        int joined;
        int invited;
        int friends;
        int inviting;
    };
    // The row {3, 30, 3, 17} has 3 joined friends, which leaves 20 - 3 = 17 places for the 30
    // invited. With 25 joined the last five are left out, and with 20 joined none of the four
    // invited gets a place.
    const Case cases[] = {
        {25, 0, 20, 0}, {3, 30, 3, 17}, {0, 0, 0, 0}, {3, 5, 3, 5}, {20, 4, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.joined) + " joined, " + std::to_string(c.invited) +
                     " invited");
        const std::vector<FriendItem> slots = PPRedeemUI::FillSlots(Records(c.joined, c.invited));
        ASSERT_EQ(slots.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            // For 3 joined and 5 invited, slots 0 to 2 are friend_, 3 to 7 are preFriend and 8 to
            // 19 are robot.
            const SpecCoinRedeenItemType expected = i < c.friends ? SpecCoinRedeenItemType::friend_
                                                    : i < c.friends + c.inviting
                                                        ? SpecCoinRedeenItemType::preFriend
                                                        : SpecCoinRedeenItemType::robot;
            EXPECT_EQ(slots[i].type, expected) << i;
        }
        if (c.friends > 0) {
            EXPECT_EQ(slots[0].uid, "joined0");
        }
        // The guard also keeps the index in range: with 20 friends, slots[20] would lie past the
        // end.
        if (c.inviting > 0) {
            EXPECT_EQ(slots[c.friends].uid, "inviting0");
        }
    }
    // Missing lists read as empty.
    SPEC_COIN_records_PP bare;
    EXPECT_EQ(PPRedeemUI::FillSlots(bare).size(), 20u);
}

TEST(RedeemByFriendsSlots, TheRedeemButtonNeedsTheFriendsOfOneMoreRedemption) {
    struct Case {
        int friendCount;
        int redeemed;
        int perRedeem;
        bool enabled;
    };
    // The friends needed are (redeemed + 1) * perRedeem, because earlier redemptions have used up
    // theirs. After one redemption at five each, 10 are needed, so 7 is too few and 10 is enough;
    // after two, 15 are needed and 11 falls short. A price of zero friends needs 0 and is met by
    // 0.
    const Case cases[] = {{7, 1, 5, false}, {10, 1, 5, true}, {4, 0, 5, false},
                          {5, 0, 5, true},  {0, 0, 0, true},  {11, 2, 5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(PPRedeemUI::CanRedeem(c.friendCount, c.redeemed, c.perRedeem), c.enabled)
            << c.friendCount << " friends, " << c.redeemed << " redeemed";
    }
}

TEST_F(RedeemByFriendsScreenTest, TheScreenShowsPricesCashAndTheSlotsOfTheServersRecords) {
    // Three joined and thirty invited overfill the list, so both kinds of slot and the cut at
    // twenty are seen on screen.
    Give(Records(3, 30, 3));
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(InfoRequests(), 1);
    EXPECT_EQ(Redeem().cont_paypal->SelectedIndex(), Page::get);
    EXPECT_EQ(Redeem().tv_card_price->Text(), "$1");
    EXPECT_EQ(Redeem().tv_max_price->Text(), "$1");
    EXPECT_EQ(Redeem().tv_card_price_2->Text(), "$3.46");
    EXPECT_EQ(Redeem().tv_you_cash->Text(), "You Cash : $3.456");

    ASSERT_EQ(Redeem().list_friend->NumChildren(), 20);
    EXPECT_EQ(Screen()->friendItems.size(), 3u);
    // Invited people are held in robotItems as well, which is why this is 20 - 3 = 17 although no
    // slot is empty.
    EXPECT_EQ(Screen()->robotItems.size(), 17u);
    using Player = UI::CS613_pp_redeem::com_player;
    EXPECT_EQ(Slot(0)->cont_player->SelectedIndex(), Player::invited);
    EXPECT_EQ(Slot(0)->tv_name->Text(), "joined 0");
    EXPECT_EQ(Slot(0)->icon->Url(), ProjectApp::PPRedeemSlotIcon::DefaultIcon);
    EXPECT_EQ(Slot(3)->cont_player->SelectedIndex(), Player::invite);
    EXPECT_EQ(Slot(3)->tv_name->Text(), "inviting 0");
    EXPECT_EQ(Slot(3)->btn_invite->tv->Text(), "INVITING");
    // Slot 19 follows three joined friends, so it shows the invited person at index 19 - 3 = 16.
    EXPECT_EQ(Slot(19)->tv_name->Text(), "inviting 16");

    // New records alone do not redraw the screen; the redeem reply that follows does, even with
    // null data. Slot 1 then turns from a joined friend into an empty slot, so its name, icon and
    // page all have to be set back.
    Give(Records(1, 0, 1));
    Deliver<ProjectApp::Protocol::S2C_redeem_spec_coin>(
        R"({"type":"S2C_redeem_spec_coin","err":"","data":null})");
    EXPECT_EQ(Screen()->friendItems.size(), 1u);
    EXPECT_EQ(Slot(1)->tv_name->Text(), "??????");
    EXPECT_EQ(Slot(1)->icon->Url(), ProjectApp::PPRedeemSlotIcon::DefaultIcon);
    EXPECT_EQ(Slot(1)->cont_player->SelectedIndex(), Player::invite);
}

TEST_F(RedeemByFriendsScreenTest, AClosedRedemptionShowsThePlayPageWithoutSlots) {
    // People are supplied on purpose: the empty list below must come from the closed switch and
    // not from a lack of friends.
    SPEC_COIN_records_PP closed = Records(4, 4, 4);
    closed.switch_open = false;
    Give(closed);
    Open();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Redeem().cont_paypal->SelectedIndex(), Page::play);
    EXPECT_EQ(Redeem().list_friend->NumChildren(), 0);
    EXPECT_EQ(Redeem().tv_max_price->Text(), "$1");
}

TEST_F(RedeemByFriendsScreenTest, AnInfoReplyRefreshesTheOpenScreenUnlessItCarriesAnError) {
    Give(Records(2, 0, 2));
    Open();
    ASSERT_EQ(Screen()->friendItems.size(), 2u);
    // A fragment shared by both replies, which therefore differ only in err. It closes PP and
    // SPEC_COIN_records itself; the "}}" added later closes data and the message.
    const std::string records =
        R"("SPEC_COIN_records":{"PP":{"switch_open":true,"switch_cnt":0,"friend_cnt":6,)"
        R"("friends":[{"uid":"a","nick":"Ann","icon":"","type":1},)"
        R"({"uid":"b","nick":"Bo","icon":"","type":1},{"uid":"c","nick":"Cy","icon":"","type":1}],)"
        R"("pre_friends":[]}})";
    Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","err":"busy","data":{)" +
                                            records + "}}");
    // Still the two friends given at the start, so the three in the failed reply have not reached
    // the screen.
    EXPECT_EQ(Screen()->friendItems.size(), 2u);
    Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","err":"","data":{)" + records +
                                            "}}");
    ASSERT_EQ(Screen()->friendItems.size(), 3u);
    EXPECT_EQ(Slot(2)->tv_name->Text(), "Cy");
    // The button goes by friend_cnt, which is 6 here, and not by the three listed friends; 6
    // covers the 5 needed for a first redemption.
    EXPECT_TRUE(Redeem().btn_redeem->Touchable());
}

TEST_F(RedeemByFriendsScreenTest,
       TheRedeemButtonIsDisabledShortOfFriendsAndOnlyTipsPastTheDailyCount) {
    // One redemption is already made, so the next needs 2 * 5 = 10 friends and 7 are too few.
    Give(Records(7, 0, 7, 1));
    Open();
    Toolkit::Button* redeem = Redeem().btn_redeem;
    EXPECT_FALSE(redeem->Touchable());
    EXPECT_TRUE(redeem->Grayed());
    Tap(redeem);
    EXPECT_TRUE(tips.empty());

    // Ten friends meet the need exactly. The explicit Refresh is required because Give leaves the
    // open screen as it was.
    Give(Records(10, 0, 10, 1));
    Ctrl()->ui()->Refresh();
    EXPECT_TRUE(redeem->Touchable());
    EXPECT_FALSE(redeem->Grayed());
    prefs->Set(PreferencesField::specCoinRedeemTimes, 3);
    // Opening the screen has sent its own info request; clearing it makes the empty check below
    // speak of the tap alone.
    Sent().clear();
    Tap(redeem);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(Sent().empty()) << "the button sends nothing";
    prefs->Set(PreferencesField::specCoinRedeemTimes, 4);
    Tap(redeem);
    EXPECT_EQ(tips, std::vector<std::string>{"Only redeem 5 times a day"});
    EXPECT_NE(Screen(), nullptr);
}

TEST_F(RedeemByFriendsScreenTest, InviteButtonsOpenTheInvitationAtOnceOrAfterATip) {
    struct Case {
        int joined;
        int slot;
        std::vector<std::string> tip;
    };
    // The tip names the friends still missing from five: 5 - 1 = 4 and 5 - 2 = 3. The first and
    // last rows have the same single friend but different slots, so the friend count alone does
    // not decide whether a tip comes first.
    const Case cases[] = {
        {1, 1, {"Need 4 Friend to redeem $1"}},
        {2, 2, {"Need 3 Friend to redeem $1"}},
        {3, 3, {}},
        {1, 19, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.joined) + " joined, slot " + std::to_string(c.slot));
        Give(Records(c.joined, 5, c.joined));
        Open();
        ASSERT_NE(Screen(), nullptr);
        // All cases share one fixture, so what the previous case and this opening recorded has to
        // go before the tap.
        opened.clear();
        tips.clear();
        Tap(Slot(c.slot)->btn_invite, 0.5);
        EXPECT_EQ(tips, c.tip);
        // Counts afresh at every call, so the same lambda can follow the list as time runs.
        const auto invites = [this] {
            return std::count(opened.begin(), opened.end(), UICtrlMsg::C_OpenInviteUI);
        };
        if (c.tip.empty()) {
            EXPECT_EQ(invites(), 1);
        } else {
            EXPECT_EQ(invites(), 0);
            // The tap has already run 0.5 s, so this checks at 1.7 s that the invitation is still
            // held back. It must be there by 2.2 s, which places the delay between those two
            // times.
            Run(1.2);
            EXPECT_EQ(invites(), 0);
            Run(0.5);
            EXPECT_EQ(invites(), 1);
        }
        // Runs well past the delay to show that the invitation opens once and is not repeated, on
        // either road.
        Run(2.5);
        EXPECT_EQ(invites(), 1);
        // Closing lets the next case open a new screen built from its own records.
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PPRedeemUI_Close);
        Run(0.5);
        ASSERT_EQ(Screen(), nullptr);
    }
}

TEST_F(RedeemByFriendsScreenTest, TheCloseAndGetMoreButtonsCloseTheWalletButtonDoesNothing) {
    Give(Records(0, 0));
    // Pass 0 uses the close button and pass 1 the get-more button. Each closes the screen, so it
    // is opened anew for every pass. The wallet button is tapped first, while there is still a
    // screen that could wrongly disappear.
    for (int button = 0; button < 2; ++button) {
        Open();
        ASSERT_NE(Screen(), nullptr);
        Tap(Redeem().btn_giftWallet);
        ASSERT_NE(Screen(), nullptr);
        Tap(button == 0 ? Screen()->ui->btn_close : Redeem().btn_get_more, 0.5);
        EXPECT_EQ(Screen(), nullptr) << button;
    }
}

TEST_F(RedeemByFriendsScreenTest, ANewLoginDayResetsTheDaysRedemptionsAndGameStartAsksTheServer) {
    // A value other than zero is needed, or the reset could not be told from doing nothing.
    prefs->Set(PreferencesField::specCoinRedeemTimes, 4);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::DisposeDailyPerferences);
    EXPECT_EQ(prefs->specCoinRedeemTimes(), 0);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_StartBefore);
    // No screen was opened in this test, so the single request comes from the messages alone.
    EXPECT_EQ(InfoRequests(), 1);
}

// The game's build: the switch stays off, the listeners stay on.
class RedeemByFriendsSwitchedOffTest : public RedeemByFriendsScreenTest {
  protected:
    bool SwitchOn() const override { return false; }
};

// Request counts add up through the test because Sent() is not cleared between steps: the open id
// accounts for the first and game start for the second. Screen() stays null throughout, so the
// helpers that reach into the page cannot be used here.
TEST_F(RedeemByFriendsSwitchedOffTest, TheOpenIdOnlyAsksTheServerAndTheDailyWorkStillRuns) {
    Give(Records(3, 3, 3));
    Open();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(InfoRequests(), 1);
    prefs->Set(PreferencesField::specCoinRedeemTimes, 2);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::DisposeDailyPerferences);
    EXPECT_EQ(prefs->specCoinRedeemTimes(), 0);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Game_StartBefore);
    EXPECT_EQ(InfoRequests(), 2);
}

}  // namespace
