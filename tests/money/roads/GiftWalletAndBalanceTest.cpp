// The gift wallet and the coin history over the user info, and the gift balance page's road.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "GiftShopFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "money/binders/MM502_redeem/com_giftWallet.h"
#include "money/binders/MM502_redeem/com_giftWalletIten.h"
#include "money/model/BalanceModel.h"
#include "money/screens/BalanceUI.h"
#include "money/screens/BalanceUICtrl.h"
#include "money/screens/GiftWalletItemGCtrl.h"
#include "money/screens/GiftWalletUI.h"
#include "money/screens/GiftWalletUICtrl.h"
#include "shell/ui/MM503_profile/com_balance.h"
#include "shell/ui/MM503_profile/com_balanceItem.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::GiftWalletItemGCtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

// Local noon of 31 May 2026 as the device counts it.
int64_t NoonOf31May() {
    // Midnight plus 12 * 3600 = 43200 seconds. Noon lies half a day from either date change, so
    // the day a row prints does not hang on a few hours' shift.
    const int64_t midnight = static_cast<int64_t>(QuorelCore::DateTimeMgr::GetTimestamp(
        QuorelCore::DateTimeMgr::GetDateTimeBy_yyyyMMddStr("20260531")));
    return midnight + 12 * 3600;
}

// Opens the wallet through its UI message, feeds gifts through the user info and reads the rows
// from the live list.
class GiftWalletTest : public BrixelTest::GiftShopFixture {
  protected:
    static ProjectApp::GiftWalletUICtrl* Wallet() {
        return UICtrl<ProjectApp::GiftWalletUICtrl>("GiftWalletUICtrl");
    }
    // The assertion ends this helper alone, not the calling test, so a wallet that fails to open
    // is reported here first. The default payload 0 is the kind whose rows are shown.
    void OpenWallet(const QuorelCore::Payload& type = QuorelCore::Payload(0)) {
        ToScreens(UICtrlMsg::C_OpenGiftWalletUI, type);
        Step(0.5);
        ASSERT_NE(Wallet()->ui(), nullptr);
    }
    // The user info merges the gifts and announces them.
    void Gifts(const std::string& list) {
        Reply("S2C_info", R"({"gifts":)" + list + "}");
        // The test dispatches the announcement itself and then lets 0.2 seconds pass, so rows read
        // after Gifts already reflect the new list.
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
        Step(0.2);
    }
    // Needs an open wallet: ui() is null once it is closed.
    static Toolkit::List* List() { return Wallet()->ui()->ui->list_giftWalletList; }
    // Null when child `i` is not a wallet row, so tests assert on it before reading its fields.
    static UI::MM502_redeem::com_giftWalletIten* Row(int i) {
        return dynamic_cast<UI::MM502_redeem::com_giftWalletIten*>(List()->GetChildAt(i));
    }
};

TEST_F(GiftWalletTest, OpeningAsksForFreshGiftsAndEveryMergedInfoRedrawsTheRows) {
    OpenWallet();
    const auto infos = SentOf("C2S_info");
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]["fields"], Json::array({"gifts"}));
    EXPECT_EQ(List()->NumItems(), 0) << "no gifts in the user info yet";
    Gifts(R"([{"id":"a","time":0,"status":0,"provider":"Amazon","type":"eGift",
               "currency":"USD","amount":10,"credit":1000},
              {"id":"b","time":0,"status":2,"provider":"iTunes","type":"eGift",
               "currency":"USD","amount":12.5,"credit":1250}])");
    ASSERT_EQ(List()->NumItems(), 2);
    ASSERT_NE(Row(1), nullptr);
    // The text joins provider, type, currency and amount. The amount 10 prints without decimals
    // while 12.5 keeps its fraction, giving USD10 and USD12.5.
    EXPECT_EQ(Row(0)->text_gift->Text(), "Amazon eGift USD10");
    EXPECT_EQ(Row(1)->text_gift->Text(), "iTunes eGift USD12.5");
    EXPECT_EQ(Row(0)->text_time->Text(), "19700101") << "a time of 0 in any time zone";
    EXPECT_EQ(Row(1)->cont_showStatus->SelectedIndex(), 4) << "pending";
    // A second open message while the wallet shows must not send another request, so the count
    // stays at the 1 from the first opening.
    ToScreens(UICtrlMsg::C_OpenGiftWalletUI, QuorelCore::Payload(0));
    EXPECT_EQ(SentOf("C2S_info").size(), 1u) << "an open wallet is not opened again";
}

TEST_F(GiftWalletTest, EachStatusSelectsItsPageAndAnUnknownOneKeepsThePage) {
    struct Case {
        int32_t status;
        int page;
    };
    // Pairs of status and controller page. The page is not the status itself: -2 goes to 2 and 2
    // goes to 4. Values just outside the range, 3 and -3, give -1, which stands for no page.
    const Case cases[] = {{-2, 2}, {-1, 3}, {0, 0}, {1, 1}, {2, 4}, {3, -1}, {-3, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GiftWalletItemGCtrl::PageOf(c.status), c.page) << c.status;
    }
    OpenWallet();
    Gifts(R"([{"time":1780000000,"status":-2,"provider":"Amazon"}])");
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->cont_showStatus->SelectedIndex(), 2);
    // Status 7 has no page, so the row keeps the page 2 that the previous gift's status -2
    // selected. The check needs both lists in this order, because a fresh row would not show
    // whether the page was kept.
    Gifts(R"([{"time":1780000000,"status":7,"provider":"Amazon"}])");
    EXPECT_EQ(Row(0)->cont_showStatus->SelectedIndex(), 2) << "kept";
}

TEST_F(GiftWalletTest, TheEWalletKindShowsNoRows) {
    OpenWallet(QuorelCore::Payload(ProjectApp::GiftsType::palPayCard));
    // The same kind of gift gives a row in the default wallet, so the zero below comes from the
    // kind passed on opening and not from missing data.
    Gifts(R"([{"time":0,"status":0,"provider":"Amazon"}])");
    EXPECT_EQ(List()->NumItems(), 0);
}

TEST_F(GiftWalletTest, BackFromTheWalletReopensTheProfileNotTheLobby) {
    OpenWallet();
    int profile = 0;
    int lobby = 0;
    auto* bus = QuorelCore::UICtrlDispatcher::Instance();
    // Both messages are counted, so the test sees the profile open once and also that the lobby
    // stays shut.
    bus->AddListener(UICtrlMsg::MM_ProfileUI_Open,
                     QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                         [&profile](const QuorelCore::Payload&) { ++profile; }));
    bus->AddListener(UICtrlMsg::MM_MainUI_Open,
                     QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                         [&lobby](const QuorelCore::Payload&) { ++lobby; }));
    // The back request travels on CtrlDispatcher, while the profile's open message is heard on
    // UICtrlDispatcher; the wallet stands between the two and closes itself on the way.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackToMain);
    Step(0.5);
    EXPECT_EQ(Wallet()->ui(), nullptr);
    EXPECT_EQ(profile, 1);
    EXPECT_EQ(lobby, 0);
}

// Reads the coin history page, which fills its list straight from info replies; unlike the wallet
// tests, no Info_Updated is dispatched here.
class CoinHistoryTest : public BrixelTest::GiftShopFixture {
  protected:
    static ProjectApp::BalanceUICtrl* History() {
        return UICtrl<ProjectApp::BalanceUICtrl>("BalanceUICtrl");
    }
    static Toolkit::List* List() { return History()->ui()->ui->list_balanceList; }
};

TEST_F(CoinHistoryTest, RowsShowEachRecordAndALaterInfoWithoutRecordsEmptiesTheList) {
    ToScreens(UICtrlMsg::MM_BalanceUI_Open);
    Step(0.5);
    ASSERT_NE(History()->ui(), nullptr);
    ASSERT_EQ(SentOf("C2S_info").size(), 1u);
    EXPECT_EQ(SentOf("C2S_info")[0]["fields"], Json::array({"credits"}));
    // Turned into text because it is spliced into the reply as a JSON number.
    const std::string noon = std::to_string(NoonOf31May());
    Reply("S2C_info", R"({"credits":[{"id":1,"time":)" + noon +
                          R"(,"from":"redeem","change":-200,"amount":800},
                          {"id":2,"time":0,"from":"pass","change":50,"amount":1000},
                          {"id":3,"time":0,"from":"spin","change":5,"amount":1005}]})");
    Step(0.2);
    ASSERT_EQ(List()->NumItems(), 3);
    auto* row = dynamic_cast<UI::MM503_profile::com_balanceItem*>(List()->GetChildAt(0));
    ASSERT_NE(row, nullptr);
    // The history prints month and day with a dot, where the wallet prints yyyyMMdd.
    EXPECT_EQ(row->text_time->Text(), "05.31");
    EXPECT_EQ(row->text_change->Text(), "-200");
    EXPECT_EQ(row->text_from->Text(), "redeem");
    EXPECT_EQ(row->text_amount->Text(), "800");
    // This reply is good but carries no credits, and the three rows drawn before must go. The null
    // data that follows must leave the list empty as well.
    Reply("S2C_info", R"({"basic":{"credit":1005}})");
    EXPECT_EQ(List()->NumItems(), 0) << "another screen's info without records";
    Reply("S2C_info", "null");
    EXPECT_EQ(List()->NumItems(), 0);
}

TEST_F(CoinHistoryTest, TheBalanceRoadHandsOnEveryInfoWithRecords) {
    // Message ids in the order they arrive, so the comparison below checks order as well as
    // number.
    std::vector<uint32_t> heard;
    for (uint32_t id : {UICtrlMsg::UpdateUI_GiftBalance, UICtrlMsg::UpdateUI_CreditBalance}) {
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            id, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                    [&heard, id](const QuorelCore::Payload&) { heard.push_back(id); }));
    }
    // Four replies give three messages. The first has one gift and an empty credits list, so it
    // announces gifts alone. The second has both and announces gifts, then credits. The third
    // carries an error and the fourth an empty gifts list, and neither announces anything.
    Reply("S2C_info", R"({"gifts":[{"status":0}],"credits":[]})");
    Reply("S2C_info", R"({"gifts":[{"status":1}],"credits":[{"change":1}]})");
    Reply("S2C_info", R"({"gifts":[{"status":1}]})", "INFO FAILED");
    Reply("S2C_info", R"({"gifts":[]})");
    EXPECT_EQ(heard, (std::vector<uint32_t>{UICtrlMsg::UpdateUI_GiftBalance,
                                            UICtrlMsg::UpdateUI_GiftBalance,
                                            UICtrlMsg::UpdateUI_CreditBalance}));
}

}  // namespace
