// The gift-card shop over the game's own package: the catalogue from the server's replies, the
// "US" fall-back, the card tiles and their coin check, and the template pages' road.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "GiftShopFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/app/LogConsole.h"
#include "money/binders/MM502_redeem/btn_coin.h"
#include "money/binders/MM502_redeem/com_card.h"
#include "money/binders/MM502_redeem/com_cardImg.h"
#include "money/binders/MM502_redeem/com_redeem.h"
#include "money/roads/MmRedeemCtrl.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "money/screens/RedeemUICtrl.h"
#include "money/screens/RedeemUIRealize.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::RedeemUICtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

// Amazon with 5 and 10 USD cards, iTunes with 12.5, 25 and 50 USD cards.
constexpr const char* TwoGroups = R"({"gift_list":[
  {"provider":"Amazon","gifts":[
    {"provider":"x","id":1,"currency":"USD","type":"eGift","credit":500,"amount":5,"expire":9},
    {"provider":"x","id":2,"currency":"USD","type":"eGift","credit":1000,"amount":10,"expire":9}]},
  {"provider":"iTunes","gifts":[
    {"provider":"y","id":3,"currency":"USD","type":"eGift","credit":1250,"amount":12.5,"expire":9},
    {"provider":"y","id":4,"currency":"USD","type":"eGift","credit":2500,"amount":25,"expire":9},
    {"provider":"y","id":5,"currency":"USD","type":"eGift","credit":5000,"amount":50,"expire":9}]}]})";

// Plays the server by hand: a test opens the shop, passes replies to Reply and reads the page, the
// model and the requests sent. No reply comes by itself, so the order of the Reply calls in a test
// is the order the shop sees.
class GiftCardShopTest : public BrixelTest::GiftShopFixture {
  protected:
    void SetUp() override {
        GiftShopFixture::SetUp();
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::MM_TitleBarUI_SetStatus,
            QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                [this](const QuorelCore::Payload& p) {
                    // The cast wants exactly an int: a payload holding a bool or an unsigned
                    // number would throw std::bad_any_cast instead of being converted.
                    titleStates.push_back(std::any_cast<int>(p));
                }));
    }
    // The controller, not the page: it outlives a closed shop, while its giftOnUi() is null as
    // long as the page is not open.
    static RedeemUICtrl* Shop() { return UICtrl<RedeemUICtrl>("RedeemUICtrl"); }
    static ProjectApp::RedeemModel* Model() { return Shop()->mRedeemModel; }
    // Leaves the shop open but without countries or cards, which arrive only with a test's
    // replies.
    void Open() {
        ToScreens(UICtrlMsg::C_OpenRedeemUI);
        Step(0.5);
    }
    // The country of each card request so far, oldest first. Requests are never cleared here, so a
    // test compares the whole history and a repeated request shows up as an extra entry.
    std::vector<std::string> ListRequests() const {
        std::vector<std::string> countries;
        for (const Json& data : SentOf("C2S_gift_list")) {
            // The "?" makes a request without a country fail the comparison visibly.
            countries.push_back(data.value("country", "?"));
        }
        return countries;
    }
    // The tiles the list shows, in order.
    std::vector<UI::MM502_redeem::com_card*> Tiles() const {
        // Reads the list's children, not its items. There may be fewer children than NumItems(),
        // which is why the five-card test asks for at least three tiles. The shop must be open,
        // since giftOnUi() is dereferenced.
        std::vector<UI::MM502_redeem::com_card*> tiles;
        Toolkit::List* list = Shop()->giftOnUi()->list_giftRedeem;
        for (int i = 0; i < list->NumChildren(); ++i) {
            // A child of another type is skipped, so a position in the result need not be the
            // child's index in the list.
            if (auto* tile = dynamic_cast<UI::MM502_redeem::com_card*>(list->GetChildAt(i))) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    // One entry for each status message, repeats included.
    std::vector<int> titleStates;
};

TEST_F(GiftCardShopTest, OpeningAgainWhileOpenKeepsOneShopAndAsksForCountriesOnce) {
    Open();
    ASSERT_NE(Shop()->giftOnUi(), nullptr);
    ProjectApp::RedeemUIRealize* first = Shop()->giftOnUi();
    Open();
    // The same pointer shows that the second message did not rebuild the page.
    EXPECT_EQ(Shop()->giftOnUi(), first);
    EXPECT_EQ(SentOf("C2S_gift_country").size(), 1u);
    // The title bar is set on both openings, though the page is made and the countries are asked
    // for only once.
    EXPECT_EQ(titleStates, (std::vector<int>{1, 1}));
    EXPECT_EQ(first->ui->cont_gift->SelectedIndex(), 0) << "the gift-card page";
}

// The configured country is "ID". It is picked although "US" comes first in the reply, unlike on
// the template page, which takes the first code.
TEST_F(GiftCardShopTest, OnlyTheFirstCountryReplyAsksForTheConfiguredCountrysCards) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["US","ID"]})");
    EXPECT_EQ(ListRequests(), (std::vector<std::string>{"ID"}));
    Toolkit::ComboBox* box = Shop()->giftOnUi()->com_country;
    EXPECT_EQ(box->Items(), (std::vector<std::string>{"US", "ID"}));
    // Icons run parallel to the items, so each flag must stand at the index of its country.
    EXPECT_EQ(box->Icons(), (std::vector<std::string>{QuorelCore::CommonLoadMgr::GetFlag("US"),
                                                      QuorelCore::CommonLoadMgr::GetFlag("ID")}));
    // "ID" is at index 1 of {"US", "ID"}.
    EXPECT_EQ(box->SelectedIndex(), 1);
    // Storing a list is what stops further requests: the same country reply that asked for "ID"
    // above asks for nothing once these cards are held.
    Reply("S2C_gift_list", TwoGroups);
    Reply("S2C_gift_country", R"({"countries":["US","ID"]})");
    EXPECT_EQ(ListRequests(), (std::vector<std::string>{"ID"})) << "the list is held now";
    // A country reply whose list lacks the chosen country: no selection, the cards stay.
    Reply("S2C_gift_country", R"({"countries":["US"]})");
    EXPECT_EQ(box->SelectedIndex(), -1);
    // Losing the selection does not touch the model: the 2 Amazon and 3 iTunes cards are still
    // listed.
    EXPECT_EQ(Shop()->giftOnUi()->list_giftRedeem->NumItems(), 5);
}

// An empty list for "ID" makes the shop switch to "US" and ask again. An empty list for "US" has
// nowhere left to go and is stored as it is, which keeps the shop from asking forever.
TEST_F(GiftCardShopTest, AnEmptyListFallsBackToUsOnceAndAnEmptyUsListIsKept) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["ID","US"]})");
    Reply("S2C_gift_list", R"({"gift_list":[]})");
    EXPECT_EQ(ListRequests(), (std::vector<std::string>{"ID", "US"}));
    EXPECT_EQ(Model()->GiftCountry(), "US");
    // The combo box follows the fall-back: "US" is at index 1 of {"ID", "US"}.
    EXPECT_EQ(Shop()->giftOnUi()->com_country->SelectedIndex(), 1);
    // Null means that no list is held, which differs from a held list with no cards, as checked
    // after the next reply.
    EXPECT_EQ(Model()->giftCardBaseList, nullptr) << "the empty reply is not stored";
    // A reply without the gift_list key counts as an empty list.
    Reply("S2C_gift_list", R"({})");
    EXPECT_EQ(ListRequests().size(), 2u) << "no second fall-back";
    ASSERT_NE(Model()->giftCardBaseList, nullptr);
    EXPECT_EQ(Shop()->giftOnUi()->list_giftRedeem->NumItems(), 0);
}

TEST_F(GiftCardShopTest, AListWithAnErrorChangesNothingAndTheNextGoodOneReplacesIt) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["ID"]})");
    Reply("S2C_gift_list", TwoGroups);
    // The reply carries a usable card next to its error, so only the error can be the reason that
    // it is dropped.
    Reply("S2C_gift_list",
          R"({"gift_list":[{"provider":"Steam_Wallet","gifts":[{"id":9,"credit":1}]}]})",
          "LIST FAILED");
    EXPECT_EQ(Model()->GiftCardList().size(), 5u);
    // The same body without the error is taken, and it replaces the five cards instead of adding a
    // sixth.
    Reply("S2C_gift_list",
          R"({"gift_list":[{"provider":"Steam_Wallet","gifts":[{"id":9,"credit":1}]}]})");
    ASSERT_EQ(Model()->GiftCardList().size(), 1u);
    EXPECT_EQ(Model()->GiftCardList()[0].provider, "Steam_Wallet");
    EXPECT_EQ(Shop()->giftOnUi()->list_giftRedeem->NumItems(), 1);
}

TEST_F(GiftCardShopTest, TwoGroupsGiveFiveTilesInGroupOrderEachTitledByItsGroup) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["ID"]})");
    Reply("S2C_gift_list", TwoGroups);
    const auto& cards = Model()->GiftCardList();
    ASSERT_EQ(cards.size(), 5u);
    const std::vector<int32_t> ids{1, 2, 3, 4, 5};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].id, ids[i]);
        // The gifts in TwoGroups name "x" and "y" as their own provider. Flattening overwrites
        // these with the name of the group: cards 0 and 1 become "Amazon", the other three
        // "iTunes".
        EXPECT_EQ(cards[i].provider, i < 2 ? "Amazon" : "iTunes") << "the group's, not the gift's";
        // The member is spelled exprire, but it is filled from the JSON key "expire".
        EXPECT_EQ(cards[i].exprire, 9);
    }
    Step(0.2);
    const auto tiles = Tiles();
    ASSERT_GE(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->text_title->Text(), "Amazon");
    // The button shows the price in coins, the credit of card 2, while the picture shows the face
    // value.
    EXPECT_EQ(tiles[1]->btn_card->text_diamondNumber->Text(), "1000");
    // The face value is the currency joined to the amount, with decimals only where there are
    // some: 10 gives "USD10" and 12.5 gives "USD12.5".
    EXPECT_EQ(tiles[1]->com_img->text_cashNumber->Text(), "USD10");
    EXPECT_EQ(tiles[2]->com_img->text_cashNumber->Text(), "USD12.5");
    EXPECT_EQ(tiles[2]->com_img->cont_showStatus->SelectedPage(), "iTunes");
    EXPECT_EQ(tiles[2]->com_img->cont_gift->SelectedIndex(), 1) << "giftOn";
}

TEST_F(GiftCardShopTest, AProviderWithoutAPictureKeepsThePageAndIsLogged) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["ID"]})");
    // PayPal has a page of its own in the picture's controller and Nook has none, so the two tiles
    // show both outcomes. The gifts also lack a currency and an amount, which does not keep them
    // from being listed.
    Reply("S2C_gift_list", R"({"gift_list":[{"provider":"PayPal","gifts":[{"id":1,"credit":5}]},
                                            {"provider":"Nook","gifts":[{"id":2,"credit":5}]}]})");
    Step(0.2);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->com_img->cont_showStatus->SelectedPage(), "PayPal");
    EXPECT_EQ(tiles[1]->com_img->cont_showStatus->SelectedIndex(), 0) << "the package's default";
    // Only the picture falls back; the title still names the real provider.
    EXPECT_EQ(tiles[1]->text_title->Text(), "Nook");
    EXPECT_TRUE(Engine::LogConsole::HasLineContaining("No picture for the provider Nook"));
}

TEST_F(GiftCardShopTest, ACardOpensTheAccountScreenOnlyWhenTheCoinsCoverItsPrice) {
    Open();
    Reply("S2C_gift_country", R"({"countries":["ID"]})");
    Reply("S2C_gift_list", TwoGroups);
    Step(0.2);
    auto* account = UICtrl<ProjectApp::RedeemLoginUICtrl>("RedeemLoginUICtrl");
    // The tile at index 1 is card 2. It is fetched once and clicked twice, so a coin change must
    // not replace the tile.
    UI::MM502_redeem::com_card* tile = Tiles().at(1);  // 1000 coins
    // One coin short of the price; the second try has exactly 1000, so the two clicks pin the
    // check as balance >= price.
    SetCoins(999);
    tile->btn_card->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not enough coins"}));
    EXPECT_EQ(account->ui(), nullptr);
    SetCoins(1000);
    tile->btn_card->DispatchEvent(Toolkit::EventType::Click);
    Step(0.5);
    ASSERT_NE(account->ui(), nullptr);
    ASSERT_TRUE(account->diamondCard);
    // The account screen receives the tapped card itself, which tells it what to redeem.
    EXPECT_EQ(account->diamondCard->id, 2);
    // Still the one toast from the first click: the second one adds none.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(GiftCardShopTest, BackFromTheShopClosesItAndOpensTheLobby) {
    Open();
    int lobby = 0;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        UICtrlMsg::MM_MainUI_Open, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                                       [&lobby](const QuorelCore::Payload&) { ++lobby; }));
    // The back message travels on the CtrlDispatcher, while the lobby's opening is heard on the
    // UICtrlDispatcher, so the test covers the step from one bus to the other.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::MM_BackToMain);
    Step(0.5);
    EXPECT_EQ(Shop()->giftOnUi(), nullptr);
    // At least one opening is required; a repeated message is tolerated.
    EXPECT_GE(lobby, 1);
}

// Needs no fixture, as the model works without a screen or a server. The card list is built at the
// first read and then kept, so whoever changes giftCardBaseList must call InitGiftCardList() for
// the cards to follow.
TEST(RedeemModelTest, FlatteningWithoutAListGivesNoCardsAndSkipsGroupsWithoutGifts) {
    ProjectApp::RedeemModel model;
    EXPECT_TRUE(model.GiftCardList().empty());
    model.giftCardBaseList = QuorelCore::SerializeUtil::ToObject<
        std::shared_ptr<std::vector<ProjectApp::Protocol::DiamondTypeCardData>>>(
        R"([{"provider":"PayPal","gifts":null},{"provider":"Amazon","gifts":[{"id":7}]}])");
    EXPECT_TRUE(model.GiftCardList().empty()) << "built on first read, not again";
    model.InitGiftCardList();
    // The PayPal group with null gifts adds nothing, leaving Amazon's single gift.
    ASSERT_EQ(model.GiftCardList().size(), 1u);
    EXPECT_EQ(model.GiftCardList()[0].provider, "Amazon");
}

// --- The template pages' road ---

class MmRedeemCtrlTest : public BrixelTest::GiftShopFixture {
  protected:
    // Listens in place of the template pages, so that the tests see just what the road hands on.
    void SetUp() override {
        GiftShopFixture::SetUp();
        for (uint32_t id : {UICtrlMsg::UpdateUI_RedeemCountryList,
                            UICtrlMsg::UpdateUI_RedeemGiftList, UICtrlMsg::UpdateUI_RedeemResult}) {
            // The id is captured by value because each listener outlives its turn of the loop.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
                        [this, id](const QuorelCore::Payload& p) {
                            // The payload is copied, as the reference is only good during the call
                            // and the tests cast it later.
                            heard.push_back({id, p});
                        }));
        }
        road = Ctrl<ProjectApp::MmRedeemCtrl>("MmRedeemCtrl");
        // A fatal failure in SetUp keeps the test body from running, so the tests use road without
        // a check.
        ASSERT_NE(road, nullptr);
    }
    struct Heard {
        uint32_t id;
        QuorelCore::Payload payload;
    };
    // All three messages share one list, in the order in which they arrived.
    std::vector<Heard> heard;
    ProjectApp::MmRedeemCtrl* road = nullptr;
};

TEST_F(MmRedeemCtrlTest, RepliesReachThePagesFlattenedAndEmptyOnesDoNot) {
    Reply("S2C_gift_country", R"({"countries":[]})");
    // A group without gifts flattens to no cards, which counts as an empty list although the reply
    // does hold a group.
    Reply("S2C_gift_list", R"({"gift_list":[{"provider":"Amazon","gifts":[]}]})");
    EXPECT_TRUE(heard.empty());
    // The error text of a country reply is not looked at: its list is passed on all the same.
    Reply("S2C_gift_country", R"({"countries":["US"]})", "IGNORED");
    Reply("S2C_gift_list", TwoGroups);
    Reply("S2C_redeem", "{}");
    Reply("S2C_redeem", "{}", "REDEEM REFUSED: no");
    // Countries, cards, then one message for each redeem answer; the two empty replies left no
    // entry.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(heard[0].payload),
              (std::vector<std::string>{"US"}));
    // The pages get a flat vector of Gifts, not the server's groups, and must cast to exactly this
    // type.
    const auto gifts = std::any_cast<std::vector<ProjectApp::Protocol::Gifts>>(heard[1].payload);
    ASSERT_EQ(gifts.size(), 5u);
    EXPECT_EQ(gifts[0].provider, "Amazon");
    EXPECT_EQ(gifts[4].provider, "iTunes");
    EXPECT_TRUE(std::any_cast<bool>(heard[2].payload));
    // A redeem error reaches the pages as a plain false, without its text.
    EXPECT_FALSE(std::any_cast<bool>(heard[3].payload));
}

TEST_F(MmRedeemCtrlTest, TheCheckReadsTheUserInfosBalanceAndABlankPhoneGoesAsNull) {
    ProjectApp::Protocol::Gifts gift;
    gift.id = 4;
    gift.credit = 3400;
    info()->basic().credit = 3400;
    EXPECT_TRUE(road->RedeemBeforeCheck(gift));
    // One coin below the price fails, while the equal balance above passes.
    info()->basic().credit = 3399;
    EXPECT_FALSE(road->RedeemBeforeCheck(gift));
    // The balance is still 3399 for a price of 3400, yet both requests go out: DoRedeem does not
    // check the coins, so its caller has to ask RedeemBeforeCheck first.
    road->DoRedeem(gift, "me@mail.test", "  ");
    road->DoRedeem(gift, "me@mail.test", "0812");
    const auto redeems = SentOf("C2S_redeem");
    ASSERT_EQ(redeems.size(), 2u);
    // The whole object is compared: the phone of two blanks is sent as a null under "mobile", not
    // left out, and an additional key would fail the test.
    EXPECT_EQ(redeems[0], Json::parse(R"({"id":4,"redeem_email":"me@mail.test","mobile":null})"));
    EXPECT_EQ(redeems[1]["mobile"], "0812");
}

}  // namespace
