/*
 * Drives the PP card pages through the real canvas and checks what the player sees and what leaves
 * the game. A test opens a page, presses its buttons or dispatches the message an answer would
 * raise, runs frames, and then reads the page tree, the requests sent, the toasts and the
 * statistics events. The flow covered runs from the card list to a card's task page, on through
 * the stock answer to the confirm page, and from there to the success or the out-of-stock page;
 * the history and tips pages are opened on their own. Preferences and recordings belong to the
 * fixture and build up within a test, so loops clear them and close the open pages between rounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/RichText.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/storage/Resources.h"
#include "money/pages/PpCardPagesFixture.h"
#include "money/pages/ppcard/PpCardBalanceItemTemplate.h"
#include "money/pages/ppcard/PpCardBalanceTemplate.h"
#include "money/pages/ppcard/PpCardConfirmInfoTemplate.h"
#include "money/pages/ppcard/PpCardPageTools.h"
#include "money/pages/ppcard/PpCardRedeemItemTemplate.h"
#include "money/pages/ppcard/PpCardRedeemWaitTemplate.h"
#include "money/pages/ppcard/PpCardTaskItemTemplate.h"
#include "money/pages/ppcard/PpCardTaskTemplate.h"
#include "money/pages/ppcard/PpCardTipsTemplate.h"
#include "net/protocol/S2C_redeem_history.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"

namespace {

using namespace Mm::Scripts::UI::PpCard;
using ProjectApp::MmUIToolCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::SpecCoinRecordData;

// The helpers open the task and confirm pages directly, so a test of one page need not pass the
// list, the privacy notice or an earlier answer first.
class PpCardPagesTest : public BrixelTest::PpCardPagesFixture {
  protected:
    // Goes through the controller's own entry point and runs two frames before the caller reads
    // the items.
    Engine::SceneObject* OpenList() {
        Engine::SceneObject* page = MmUIToolCtrl::OpenPpCardRedeem();
        EXPECT_NE(page, nullptr);
        RunFrames(2);
        return page;
    }
    static Engine::SceneObject* ListContent(Engine::SceneObject* list) {
        return list->FindChild("Panel/Scroll/Content");
    }
    // Children without the item component are skipped, so the result holds only card texts, in
    // child order. That order is what the list test compares with the table's.
    static std::vector<std::string> ItemTexts(Engine::SceneObject* content) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            if (auto* item = content->GetChild(i)->GetComponent<PpCardRedeemItemTemplate>()) {
                texts.push_back(item->rewardText.Get()->text);
            }
        }
        return texts;
    }
    // The task page of a card, as a list item's tap opens it.
    PpCardTaskTemplate* OpenTasks(int32_t id) {
        auto* page = PpCardPageTools::Open<PpCardTaskTemplate>(
            QuorelCore::MmTemplatePathConst::PpCardTaskPrefab);
        EXPECT_NE(page, nullptr);
        page->SetCard(Card(id));
        // The flag picks the picture: true for a card of type 0, false for the others. The text
        // beside it is derived from the card's reward.
        page->SetPicture(Card(id).type == 0, PpCardPageTools::ValueText(Card(id).reward));
        RunFrames(1);
        return page;
    }
    // The same card and picture are set as on the task page, before the first frame runs. No stock
    // answer is needed to get here, so a test starts with no request of its own sent.
    PpCardConfirmInfoTemplate* OpenConfirm(int32_t id) {
        auto* page = PpCardPageTools::Open<PpCardConfirmInfoTemplate>(
            QuorelCore::MmTemplatePathConst::PpCardConfirmInfoPrefab);
        EXPECT_NE(page, nullptr);
        page->SetCard(Card(id));
        page->SetPicture(Card(id).type == 0, PpCardPageTools::ValueText(Card(id).reward));
        RunFrames(1);
        return page;
    }
    // Writes straight into the input fields. The pages' check of the address runs when the button
    // is pressed, so typing alone raises no toast.
    static void Type(PpCardConfirmInfoTemplate* page, const std::string& first,
                     const std::string& second) {
        page->emailInput.Get()->text = first;
        page->emailConfirmInput.Get()->text = second;
    }
};

TEST_F(PpCardPagesTest, TheListShowsEveryCardNotYetRedeemedInTableOrder) {
    Engine::SceneObject* list = OpenList();
    Engine::SceneObject* content = ListContent(list);
    ASSERT_NE(content, nullptr);
    // The list writes whole amounts without decimals, "$10", whereas the task page writes the same
    // card as "$10.00".
    EXPECT_EQ(ItemTexts(content), (std::vector<std::string>{"$10", "$50", "$100", "$200"}));
    // PayPal cards show the first picture, the others the second.
    auto* paypal = content->GetChild(0)->GetComponent<PpCardRedeemItemTemplate>();
    auto* amazon = content->GetChild(1)->GetComponent<PpCardRedeemItemTemplate>();
    ASSERT_NE(paypal->ppSprite, nullptr);
    ASSERT_NE(paypal->amazonSprite, nullptr);
    EXPECT_EQ(paypal->image.Get()->sprite, paypal->ppSprite);
    EXPECT_EQ(amazon->image.Get()->sprite, amazon->amazonSprite);

    // The open list is taken down and a frame is run, so that the next OpenList builds a new page
    // from the changed ids instead of finding the old one.
    Engine::Object::Destroy(list);
    RunFrames(1);
    // The push_back edits the stored list that Get points to, with no Set after it. Card 2 is the
    // $50 one, so its text drops out and the other three keep their order.
    prefs->Get(PreferencesField::ppCardAlreadyRedeemIds)->push_back(2);
    EXPECT_EQ(ItemTexts(ListContent(OpenList())),
              (std::vector<std::string>{"$10", "$100", "$200"}));
}

TEST_F(PpCardPagesTest, AListPayloadThatIsNotACardListLeavesTheListAsItWas) {
    Engine::SceneObject* list = OpenList();
    // Two kinds of wrong payload are tried: one that holds nothing and one that holds a number.
    for (QuorelCore::Payload bad : {QuorelCore::Payload(), QuorelCore::Payload(int32_t{3})}) {
        // Cleared in each round, or the line logged for the first payload would also satisfy the
        // check for the second.
        Log().Clear();
        Dispatch(UICtrlMsg::UpdateUI_PpCardEnableList, bad);
        RunFrames(1);
        EXPECT_TRUE(Log().HasContaining("[PpCardRedeemTemplate] card list payload"));
        EXPECT_EQ(ListContent(list)->ChildCount(), 4u);
    }
    // An empty list clears it.
    Dispatch(UICtrlMsg::UpdateUI_PpCardEnableList, std::vector<ProjectApp::Data::PpCardVO>{});
    RunFrames(1);
    // A card list with no entries is a valid payload, unlike a payload without a value. The type
    // decides whether the page is rebuilt, not the count.
    EXPECT_EQ(ListContent(list)->ChildCount(), 0u);
}

TEST_F(PpCardPagesTest, APlayerWhoHasNotAgreedSeesThePrivacyNoticeUntilAgreeing) {
    prefs->Set(PreferencesField::isAgreePrivacy, false);
    Engine::SceneObject* item = ListContent(OpenList())->GetChild(0);
    // The path "." presses the object itself, because the list item carries the button on its own
    // root.
    Press(item, ".");
    RunFrames(1);
    EXPECT_NE(Page("PrivacyNoticePrefab"), nullptr);
    EXPECT_EQ(Page("PpCardTaskPrefab"), nullptr);
    Press(Page("PrivacyNoticePrefab"), "Content/PrivacyPolicyBtn");
    // The policy button opens the link and leaves the notice up, which is why the next press can
    // still find the left button.
    EXPECT_EQ(web,
              (std::vector<std::string>{ProjectApp::Data::AppCommonVOStatic::PrivacyPolicyLink}));
    // The left button only closes: the next tap asks again.
    Press(Page("PrivacyNoticePrefab"), "Content/LeftBtn");
    RunFrames(1);
    EXPECT_EQ(Page("PrivacyNoticePrefab"), nullptr);
    // The same item is tapped again to show that closing with the left button stored no agreement.
    Press(item, ".");
    RunFrames(1);
    ASSERT_NE(Page("PrivacyNoticePrefab"), nullptr);
    EXPECT_EQ(Page("PpCardTaskPrefab"), nullptr);
    Press(Page("PrivacyNoticePrefab"), "Content/RightBtn");
    RunFrames(1);
    // Agreeing stores the flag and closes the notice. The task page is looked for only after
    // another tap on the item.
    EXPECT_TRUE(prefs->Get(PreferencesField::isAgreePrivacy));
    EXPECT_EQ(Page("PrivacyNoticePrefab"), nullptr);
    Press(item, ".");
    RunFrames(1);
    auto* tasks = PageOf<PpCardTaskTemplate>("PpCardTaskPrefab");
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->card->id, 1);
    EXPECT_EQ(tasks->face.valueText.Get()->text, "$10.00");
    EXPECT_EQ(tasks->face.cashOutLabel.Get()->text, "CASH OUT");
}

TEST_F(PpCardPagesTest, TheTaskPageShowsTheThreeConditionsWithTheirProgress) {
    // Card 2 needs level 50 and 200 videos, so both values fall short on purpose. The video row
    // takes its progress from propUseCount.
    prefs->Set(PreferencesField::level, 20);
    prefs->Set(PreferencesField::propUseCount, 7);
    PpCardTaskTemplate* page = OpenTasks(2);
    ASSERT_EQ(page->rows.size(), 3u);
    // Progress is not capped at the goal: nine login days against a goal of seven read "9/7" and
    // count as met, while 20/50 and 7/200 do not.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Active 9/7 days", true}, {"Reach 20/50 levels", false}, {"Watch 7/200 Videos", false}};
    for (std::size_t i = 0; i < 3; ++i) {
        PpCardTaskItemTemplate* row = page->rows[i].Get();
        EXPECT_EQ(row->descText.Get()->text, expected[i].first);
        EXPECT_EQ(row->completeStatus, expected[i].second);
        // The status image is active exactly when the condition is met. The red frame stays off on
        // all rows, met or not, until a cash-out is tried.
        EXPECT_EQ(row->statusImg.Get()->ActiveSelf(), expected[i].second);
        EXPECT_FALSE(row->redFrame.Get()->GetSceneObject()->ActiveSelf());
    }
    // The button's label depends on the kind of card: this Amazon card says "EXCHANGE", where the
    // PayPal card 1 says "CASH OUT".
    EXPECT_EQ(page->face.cashOutLabel.Get()->text, "EXCHANGE");
    EXPECT_EQ(page->descText.Get()->text, "Delivered in 72 hrs");
}

TEST_F(PpCardPagesTest, CashingOutWithAConditionUnmetFlashesItsRowThenOpensTheTips) {
    // Card 1 asks for level 20 and 100 videos. Level 5 fails and 100 of 100 passes, so the second
    // row is the only one that should flash.
    prefs->Set(PreferencesField::level, 5);
    prefs->Set(PreferencesField::propUseCount, 100);
    PpCardTaskTemplate* page = OpenTasks(1);
    PpCardTaskItemTemplate* second = page->rows[1].Get();
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    // The conditions are checked before the counter is asked, so a failed condition costs no
    // request.
    EXPECT_TRUE(SentOf("C2S_get_counter").empty());
    // The frame is already on within the press itself; no frame has run since.
    EXPECT_TRUE(second->redFrame.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(page->rows[0].Get()->IsFlashing());
    // The flash is still running 0.7 s after the press and over at 0.9 s. The tips page must not
    // show up before the flash ends, so it is checked on both sides of that moment.
    RunFor(0.7);
    EXPECT_TRUE(second->IsFlashing());
    EXPECT_EQ(Page("PpCardTipsPrefab"), nullptr);
    RunFor(0.2);
    EXPECT_FALSE(second->IsFlashing());
    EXPECT_FALSE(second->redFrame.Get()->GetSceneObject()->ActiveSelf());
    // Four fades back and forth end at the frame's own alpha.
    EXPECT_FLOAT_EQ(second->redFrame.Get()->color.a, 1.0f);
    auto* tips = PageOf<PpCardTipsTemplate>("PpCardTipsPrefab");
    ASSERT_NE(tips, nullptr);
    // The tips open on top of the task page, which stays up so that the player returns to it.
    EXPECT_NE(Page("PpCardTaskPrefab"), nullptr);
}

TEST_F(PpCardPagesTest, CashingOutWithEveryConditionMetAsksTheDailyCounter) {
    MeetCardOne();
    // Exactly the card's value: a balance equal to the price is enough. The confirm page test
    // covers 9.99, which is not.
    SetBalance(10.0f);
    PpCardTaskTemplate* page = OpenTasks(1);
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    const std::vector<QuorelCore::Json> asked = SentOf("C2S_get_counter");
    // An assert and not an expect, because the next line indexes the first request.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].at("data").at("name"), "redeem_limit_1_ALL");
    for (const auto& ref : page->rows) {
        EXPECT_FALSE(ref.Get()->IsFlashing());
    }
}

TEST_F(PpCardPagesTest, TheTaskPageGoesOnByTheInventoryAnswerAndCloses) {
    // Each round opens a new task page, since either answer closes it.
    for (bool inStock : {true, false}) {
        SCOPED_TRACE(inStock);
        statistics.clear();
        PpCardTaskTemplate* page = OpenTasks(2);
        // The page acts on the message alone. No button was pressed and no condition of card 2 was
        // arranged, so only the flag decides where it goes.
        Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus, inStock);
        RunFrames(1);
        EXPECT_EQ(Page("PpCardTaskPrefab"), nullptr);
        (void)page;
        if (inStock) {
            auto* confirm = PageOf<PpCardConfirmInfoTemplate>("PpCardConfirmInfoPrefab");
            ASSERT_NE(confirm, nullptr);
            // The task page hands its card and picture on to the confirm page, so the values
            // checked here were never set by the test.
            EXPECT_EQ(confirm->card->id, 2);
            EXPECT_EQ(confirm->face.valueText.Get()->text, "$50.00");
            EXPECT_EQ(confirm->face.image.Get()->sprite, confirm->face.amazonSprite);
            // Moving on with stock is not an outcome yet, so no event is recorded.
            EXPECT_TRUE(statistics.empty());
        } else {
            EXPECT_NE(Page("PpCardRedeemWaitPrefab"), nullptr);
            // The event carries the card's value, 50, and the suffix "no_order_check". The confirm
            // page reports the same lack of stock with another suffix, which tells the two stages
            // apart.
            EXPECT_EQ(statistics,
                      (std::vector<std::string>{"pp_card_redeem_fail:50_no_order_check"}));
        }
        // Clears the root, so that the pages of this round cannot satisfy or break the checks of
        // the next.
        MmUIToolCtrl::Instance()->OnCloseAllMmPage({});
        RunFrames(1);
    }
}

TEST_F(PpCardPagesTest, AnInventoryAnswerWithoutAFlagLeavesTheTaskPageOpen) {
    OpenTasks(1);
    // A text is not read as a flag, whatever it says. Treating it as false would wrongly send the
    // player to the out-of-stock page.
    Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus, std::string("yes"));
    RunFrames(1);
    EXPECT_TRUE(Log().HasContaining("[PpCardTaskTemplate] inventory status payload"));
    // Comparing the whole list of pages also shows that neither the confirm page nor the wait page
    // was opened.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"PpCardTaskPrefab(Clone)"}));
}

TEST_F(PpCardPagesTest, TheEmailCheckNamesTheFirstFault) {
    struct Case {
        const char* first;
        const char* second;
        std::string_view toast;
    };
    // The order of checks shows in the pairs: first a blank first entry, then the form of the
    // address, then equality. "player" typed twice matches itself and still fails on form. Spaces
    // and tabs around an entry are ignored, a space inside is not, and letter case counts when the
    // two are compared.
    const Case cases[] = {
        {"", "a@b.co", PpCardConfirmInfoTemplate::InputEmailPlease},
        {"   ", "", PpCardConfirmInfoTemplate::InputEmailPlease},
        {"player", "player", PpCardConfirmInfoTemplate::EmailInputError},
        {"a@b", "a@b", PpCardConfirmInfoTemplate::EmailInputError},
        {"a b@c.com", "a b@c.com", PpCardConfirmInfoTemplate::EmailInputError},
        {"one@mail.com", "two@mail.com", PpCardConfirmInfoTemplate::InconsistentEmails},
        {"Player@Mail.com", "player@mail.com", PpCardConfirmInfoTemplate::InconsistentEmails},
        {"one@mail.com", "", PpCardConfirmInfoTemplate::InconsistentEmails},
        {"first.last+pp@mail.example.com", "first.last+pp@mail.example.com", ""},
        {"  Player@Mail.COM ", "Player@Mail.COM\t", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(PpCardConfirmInfoTemplate::EmailCheckError(c.first, c.second), c.toast);
    }
}

TEST_F(PpCardPagesTest, TheConfirmButtonIsUsableAgainWheneverNoAnswerWillCome) {
    // Meets the card's own conditions first, so that the address and the balance are all that can
    // stop the steps below.
    MeetCardOne();
    PpCardConfirmInfoTemplate* page = OpenConfirm(1);
    Canvas::Button* button = page->cashOutBtn.Get();
    EXPECT_EQ(page->cashOutBtnLabel.Get()->text, "Redeem");
    EXPECT_EQ(page->emailLabel.Get()->text, "Please enter your email address");

    // A typing fault: its toast, and the button back at once.
    Type(page, "player", "player");
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    EXPECT_EQ(toasts, (std::vector<std::string>{"Email input error"}));
    EXPECT_TRUE(button->interactable);

    // Too little cash: the rules' toast, no request, and the button back.
    SetBalance(9.99f);
    Type(page, "player@mail.com", "player@mail.com");
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    // (the rules' toast is in the player's language)
    EXPECT_EQ(toasts.size(), 2u);
    // The balance is judged on the client, before the counter is asked.
    EXPECT_TRUE(SentOf("C2S_get_counter").empty());
    EXPECT_TRUE(button->interactable);

    // The counter query goes out: the button waits for its answer.
    SetBalance(10.0f);
    // The entries are still in place from the step before. Raising the balance to 10 is the only
    // change, and now the request goes out.
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    EXPECT_EQ(SentOf("C2S_get_counter").size(), 1u);
    EXPECT_FALSE(button->interactable);
    // Shown again, the page's button is usable.
    page->GetSceneObject()->SetActive(false);
    // The query above got no answer, which would leave the button disabled. Switching the page off
    // and on runs its enable step, and that must restore the button.
    page->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(button->interactable);
}

TEST_F(PpCardPagesTest, AnInStockAnswerRedeemsTheCardToTheTrimmedAddress) {
    MeetCardOne();
    SetBalance(10.0f);
    PpCardConfirmInfoTemplate* page = OpenConfirm(1);
    // The two entries differ only in the spaces around the first. They count as equal, and the
    // trimmed form is what must reach the request.
    Type(page, "  player@mail.com ", "player@mail.com");
    Press(page->GetSceneObject(), "Content/CashOutBtn");
    // In stock, the confirm page sends the redeem request, where the task page would open the next
    // page.
    Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus, true);
    RunFrames(1);
    const std::vector<QuorelCore::Json> redeems = SentOf("C2S_redeem_spec_coin");
    ASSERT_EQ(redeems.size(), 1u);
    EXPECT_EQ(redeems[0].at("data").at("redeem_email"), "player@mail.com");
    EXPECT_EQ(redeems[0].at("data").at("redeem_type"), "PP");
    // The page waits for the redeem answer.
    EXPECT_NE(Page("PpCardConfirmInfoPrefab"), nullptr);
    // Stock was only the first of two answers. The button stays disabled until the redeem status
    // arrives, so the card is not requested twice.
    EXPECT_FALSE(page->cashOutBtn.Get()->interactable);
}

TEST_F(PpCardPagesTest, TheConfirmPageClosesOnEachFinalAnswerWithItsEvent) {
    struct Case {
        uint32_t id;
        bool flag;
        const char* next;
        const char* event;
    };
    // A true stock answer is missing here because it leads to the redeem request and does not end
    // the page. The 10 in each event is card 1's value.
    const Case cases[] = {
        {UICtrlMsg::UpdateUI_PpCardInventoryStatus, false, "PpCardRedeemWaitPrefab(Clone)",
         "pp_card_redeem_fail:10_no_order_input_email"},
        {UICtrlMsg::UpdateUI_PpCardRedeemStatus, true, "PpCardRedeemSuccessPrefab(Clone)",
         "pp_card_redeem_success:10"},
        {UICtrlMsg::UpdateUI_PpCardRedeemStatus, false, "PpCardRedeemWaitPrefab(Clone)",
         "pp_card_redeem_fail:10_server_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        statistics.clear();
        OpenConfirm(1);
        // No address is typed and no button pressed: the page acts on these answers whatever its
        // fields hold.
        Dispatch(c.id, c.flag);
        RunFrames(1);
        // The list must hold the next page alone, which shows both that it opened and that the
        // confirm page closed.
        EXPECT_EQ(Pages(), (std::vector<std::string>{c.next}));
        EXPECT_EQ(statistics, (std::vector<std::string>{c.event}));
        MmUIToolCtrl::Instance()->OnCloseAllMmPage({});
        RunFrames(1);
    }
    // Answers without a flag change nothing.
    OpenConfirm(1);
    statistics.clear();
    // The number 1 is not taken for true, and the message after it carries no payload at all.
    // Neither may close the page, record an event or send a redeem.
    Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemStatus, int32_t{1});
    Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus);
    RunFrames(1);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"PpCardConfirmInfoPrefab(Clone)"}));
    EXPECT_TRUE(statistics.empty());
    EXPECT_TRUE(SentOf("C2S_redeem_spec_coin").empty());
}

TEST_F(PpCardPagesTest, TheOutOfStockPageCountsDownToTheServersNextMidnight) {
    using namespace std::chrono;
    // Rounding down to whole days gives a midnight in UTC, from which each case is a fixed offset.
    const auto day = QuorelCore::DateTime(floor<days>(system_clock::now()).time_since_epoch());
    // The text is the next midnight less the given time, with part seconds dropped. At 23:59:30
    // that leaves 30 seconds; at 23:59:59.5 half a second is left, which reads as zero.
    const std::pair<QuorelCore::DateTime, const char*> cases[] = {
        {day + hours(23) + minutes(59) + seconds(30), "00:00:30"},
        {day + hours(12), "12:00:00"},
        {day + seconds(1), "23:59:59"},
        {day + hours(23) + minutes(59) + seconds(59) + milliseconds(500), "00:00:00"},
    };
    for (const auto& [now, text] : cases) {
        EXPECT_EQ(PpCardRedeemWaitTemplate::TimeLeftText(now), text);
    }
    ASSERT_NE(MmUIToolCtrl::OpenTemplate(QuorelCore::MmTemplatePathConst::PpCardRedeemWaitPrefab),
              nullptr);
    RunFrames(2);
    auto* page = PageOf<PpCardRedeemWaitTemplate>("PpCardRedeemWaitPrefab");
    // The page counts from the server's time, not the device's clock, so the expected text is
    // computed from the same source.
    EXPECT_EQ(page->timeText.Get()->text,
              PpCardRedeemWaitTemplate::TimeLeftText(
                  QuorelCore::DateTimeMgr::Instance()->GetServerCurrDateTime()));
    EXPECT_EQ(page->descText.Get()->text,
              "This gift is out of stock today, please come earlier tomorrow!");
}

TEST_F(PpCardPagesTest, AHistoryRowReadsTheRecordsStatusAndGift) {
    // Known codes run from -2 to 2. A code outside them, such as 5 or -3, reads as "processing"
    // like 0.
    const std::pair<int32_t, const char*> statuses[] = {
        {-2, "failed"}, {-1, "violation"}, {0, "processing"}, {1, "succeed"},
        {2, "pending"}, {5, "processing"}, {-3, "processing"}};
    for (const auto& [status, text] : statuses) {
        EXPECT_EQ(PpCardBalanceItemTemplate::getStatusStr(status), text) << status;
    }
    // The row is created on its own from its prefab, so SetData is tested without the history page
    // or its message.
    Engine::SceneObject* object =
        Engine::Resources::Instantiate("Prefab/PpCard/PpCardBalanceItemPrefab", Root());
    auto* row = object->GetComponent<PpCardBalanceItemTemplate>();
    SpecCoinRecordData record;
    record.time = 1'766'800'000;
    record.status = 1;
    record.amount = 10;
    record.currency = "$";
    record.redeem_type = "AWS";
    row->SetData(record);
    EXPECT_EQ(row->timeText.Get()->text, QuorelCore::DateTimeMgr::TimestampToString(1'766'800'000));
    // The text joins the currency, the amount and the gift's name: "$", 10 and "AWS" shown as
    // "Amazon".
    EXPECT_EQ(row->giftText.Get()->text, "$10 Amazon");
    EXPECT_EQ(row->statusText.Get()->text, "succeed");
    record.redeem_type = "PP";
    record.amount = 12.5;
    // The currency is optional and without it the text starts at the amount. 12.5 keeps its
    // decimal, while the 10 above has none.
    record.currency.reset();
    // The same row is filled a second time, so the new text must replace the old.
    row->SetData(record);
    EXPECT_EQ(row->giftText.Get()->text, "12.5 Paypal");
}

TEST_F(PpCardPagesTest, TheHistoryPageAsksForTheRecordsAndListsThemInTheServersOrder) {
    ASSERT_NE(MmUIToolCtrl::OpenTemplate(QuorelCore::MmTemplatePathConst::PpCardBalancePrefab),
              nullptr);
    RunFrames(1);
    // Opening the page is enough to send the query; nothing was pressed.
    EXPECT_EQ(SentOf("C2S_redeem_history").size(), 1u);
    auto* page = PageOf<PpCardBalanceTemplate>("PpCardBalancePrefab");
    ASSERT_NE(page, nullptr);
    Engine::SceneObject* rows = page->content.Get();
    // The statuses 2 and -2 are in neither rising order nor reverse need of sorting: the rows must
    // simply follow the vector.
    std::vector<SpecCoinRecordData> records(2);
    records[0].status = 2;
    records[1].status = -2;
    Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemHistory, records);
    RunFrames(1);
    ASSERT_EQ(rows->ChildCount(), 2u);
    const auto status = [rows](std::size_t i) {
        return rows->GetChild(i)->GetComponent<PpCardBalanceItemTemplate>()->statusText.Get()->text;
    };
    EXPECT_EQ(status(0), "pending");
    EXPECT_EQ(status(1), "failed");
    // An empty list or a wrong payload keeps the rows, each with its log line.
    Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemHistory, std::vector<SpecCoinRecordData>{});
    // A payload without a value and a list without records are told apart in the log, yet both
    // keep the two rows. The card list behaves differently: there an empty list clears the page.
    Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemHistory);
    RunFrames(1);
    EXPECT_EQ(rows->ChildCount(), 2u);
    EXPECT_TRUE(Log().HasContaining("[PpCardBalanceTemplate] no history records"));
    EXPECT_TRUE(Log().HasContaining("[PpCardBalanceTemplate] history payload is missing"));
    EXPECT_EQ(page->timeHeader.Get()->text, "Time");
}

TEST_F(PpCardPagesTest, TheTipsPageShowsTheStepsAndBlinksItsHand) {
    MmUIToolCtrl::OpenTemplate(QuorelCore::MmTemplatePathConst::PpCardTipsPrefab);
    auto* page = PageOf<PpCardTipsTemplate>("PpCardTipsPrefab");
    ASSERT_NE(page, nullptr);
    // The card is set right after opening and before the first frame, so the steps checked below
    // are those of card 3.
    page->SetCard(Card(3));
    RunFrames(1);
    Engine::SceneObject* tips = page->tipsContent.Get();
    ASSERT_EQ(tips->ChildCount(), 3u);
    // The goal, 100 for card 3, is put in colour tags inside the text, so the raw string with its
    // markup is compared.
    EXPECT_EQ(tips->GetChild(1)->GetComponent<Canvas::Text>()->text,
              "Reach <color=#ff0000>100</color> levels");
    EXPECT_EQ(page->pictureContent.Get()->ChildCount(), 3u);
    Engine::SceneObject* hand = page->handImg.Get();
    std::vector<bool> shown;
    // Shifts the sampling away from the moments when the hand switches. Sampling then every 0.3 s
    // sees it change each time; sampling on the switch itself could land on either side.
    RunFor(0.15);  // between ticks
    for (int i = 0; i < 4; ++i) {
        RunFor(0.3);
        shown.push_back(hand->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    Press(page->GetSceneObject(), "Content/OkBtn");
    RunFrames(1);
    EXPECT_EQ(Page("PpCardTipsPrefab"), nullptr);
}

}  // namespace
