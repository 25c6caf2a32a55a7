// The cash road's template pieces: the balance button, the under-$100 page, the cash reward
// popup with its free and video roads and its one payment of the amount it showed, and the gift
// balance dialog with its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiftPagesFixture.h"
#include "core/app/AppConst.h"
#include "core/msg/UICtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "money/cash/GpCardCtrl.h"
#include "money/pages/GiftBalanceItemTemplate.h"
#include "money/pages/GiftBalanceTemplate.h"
#include "money/pages/GiftCardRewardTemplate.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "util/text/TextFormat.h"

namespace {

using ProjectApp::GiftCardRewardTemplate;
using ProjectApp::GpCardCtrl;
using ProjectApp::MmUIToolCtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

// Adds three things to the page fixture: a cash balance the tests can set, a shortcut to the
// reward popup, and a record of the source named by each success message.
class GiftCardPagesTest : public BrixelTest::GiftPagesFixture {
  protected:
    void SetUp() override {
        GiftPagesFixture::SetUp();
        // SetCash writes through this pointer, so a player without a cash record gets an empty one
        // first.
        if (!info()->basic().SPEC_COIN) {
            info()->basic().SPEC_COIN = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>();
        }
        Hear(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource,
             [this](const QuorelCore::Payload& payload) {
                 const auto* source = std::any_cast<std::string>(&payload);
                 successSources.push_back(source != nullptr ? *source : "<none>");
             });
    }
    // Changes the stored balance without telling any screen. A page already open needs the credit
    // message as well, as the balance button's test shows.
    void SetCash(double dollars) { info()->basic().SPEC_COIN->PP = dollars; }
    Engine::SceneObject* OpenReward(std::string_view placement, float customReward = -1) {
        Engine::SceneObject* page = MmUIToolCtrl::OpenPpCardRewardPage(placement, customReward);
        EXPECT_NE(page, nullptr);
        Step(0.1);
        return page;
    }
    static GiftCardRewardTemplate* Reward(Engine::SceneObject* page) {
        return page->GetComponent<GiftCardRewardTemplate>();
    }
    // Holds the cash requests recorded since sent was last cleared, so a test that loops has to
    // clear it to count per round.
    std::vector<Json> CashRequests() const { return SentOf("C2S_update_spec_coin"); }
    static bool CollectEnabled(Engine::SceneObject* page) {
        return Part(page, "Content/CollectBtn")->GetComponent<Canvas::Button>()->Enabled();
    }

    std::vector<std::string> successSources;
};

TEST_F(GiftCardPagesTest, TheBalanceButtonShowsTheCashInRupiahAndFollowsEveryChange) {
    // At 14285 rupiah to the dollar, 1.25 gives 17856.25, shown without its fraction and with a
    // dot between thousands: Rp17.856. Likewise 100 gives Rp1.428.500.
    SetCash(1.25);
    Engine::SceneObject* page = Open("Prefab/GpCard/GiftCardRedeemPrefab");
    EXPECT_EQ(TextOf(page, "Content/GiftCard/Balance"), "Rp17.856");
    // The stored balance changes before the message goes out, so the page finds the same 100 in
    // either place.
    SetCash(100);
    ToScreens(UICtrlMsg::UpdateUI_GiftCardUpdateCredit, QuorelCore::Payload(100.0f));
    Step(0.1);
    EXPECT_EQ(TextOf(page, "Content/GiftCard/Balance"), "Rp1.428.500");
}

// Below $100 the page stays with its toast; from $100 on, exactly, the PP-card list opens.
TEST_F(GiftCardPagesTest, TheUnderHundredPageLeadsOnOnlyFromAHundredDollars) {
    struct Case {
        double cash;
        bool leadsOn;
    };
    // 99.99 and 100 sit on the two sides of the limit, while 0 and 250 check the ranges beyond it.
    for (const Case c : {Case{0, false}, Case{99.99, false}, Case{100, true}, Case{250, true}}) {
        SCOPED_TRACE(c.cash);
        SetCash(c.cash);
        // Toasts and log lines pile up across rounds, so they are emptied here for each case to be
        // judged on its own.
        native.toasts.clear();
        Log().Clear();
        Engine::SceneObject* page = Open("Prefab/GpCard/GiftCardRedeemPrefab");
        Press(page, "Content/RedeemBtn");
        // A logged failure to load the list's template counts as opened too: what matters is that
        // the press asked for that page.
        const bool opened = Page("PpCardRedeemPrefab") != nullptr ||
                            Log().Has("prefab load fail Prefab/PpCard/PpCardRedeemPrefab");
        EXPECT_EQ(opened, c.leadsOn);
        EXPECT_EQ(Page("GiftCardRedeemPrefab") == nullptr, c.leadsOn);
        EXPECT_EQ(native.toasts,
                  c.leadsOn ? std::vector<std::string>{}
                            : std::vector<std::string>{"At least $100 to redeem, come on!"});
        // Clones of one template share one name, so a page left over from this round would be
        // found by the next round's lookups.
        ToScreens(UICtrlMsg::UpdateUI_CloseAllMmPage);
        Step(0.1);
    }
}

// The first three cash rewards ever are free: no video mark, and the collect pays at once.
TEST_F(GiftCardPagesTest, AFreeRewardPaysTheShownAmountOnceAndFliesAway) {
    // Two rewards already taken make this the third, the last free one. Collecting it moves the
    // count to 3, where the video road begins.
    GpCardCtrl::SetRewardCount(2);
    Engine::SceneObject* page = OpenReward("level_pass");
    GiftCardRewardTemplate* reward = Reward(page);
    ASSERT_NE(reward, nullptr);
    // Read before nextReward is changed below, so the request can be compared with the amount the
    // player saw.
    const float shown = reward->ShownReward();
    EXPECT_EQ(TextOf(page, "Content/Reward"), QuorelCore::TextFormat::Of("+${0}", shown));
    EXPECT_FALSE(Part(page, "Content/CollectBtn/Video")->ActiveSelf());
    EXPECT_EQ(TextOf(page, "Content/CollectBtn/Label"), "Collect");
    // Another draw meanwhile does not change what the popup pays.
    GpCardCtrl::nextReward = shown + 0.5f;

    Press(page, "Content/CollectBtn");
    ASSERT_EQ(CashRequests().size(), 1u);
    EXPECT_FLOAT_EQ(CashRequests()[0]["change"].get<float>(), shown);
    EXPECT_EQ(CashRequests()[0]["from"], "level_pass");
    EXPECT_EQ(successSources, std::vector<std::string>{"level_pass"});
    EXPECT_FALSE(CollectEnabled(page));
    EXPECT_EQ(GpCardCtrl::RewardCount(), 3);

    // Two ways to a second payment are tried once the first has gone out: a late success from a
    // video, and another press of the button.
    reward->VideoAdCallback(true);
    Part(page, "Content/CollectBtn")->GetComponent<Canvas::Button>()->Press();
    Step(0.1);
    EXPECT_EQ(CashRequests().size(), 1u) << "one collect pays once";

    ASSERT_NE(Root()->FindChild("GiftCardCollectEffect(Clone)"), nullptr);
    // Press itself steps 0.1 s and the repeat attempt another 0.1, so this brings the time since
    // the collect to about 0.9 s: past the popup's 0.75 but short of the effect's 1.25. The 0.6 s
    // step below then reaches about 1.5.
    Step(0.7);
    EXPECT_EQ(Page("GiftCardRewardPrefab"), nullptr) << "closed at 0.75 s";
    ASSERT_NE(Root()->FindChild("GiftCardCollectEffect(Clone)"), nullptr);
    Step(0.6);
    EXPECT_EQ(Root()->FindChild("GiftCardCollectEffect(Clone)"), nullptr) << "gone at 1.25 s";
}

// From the fourth cash reward on a video is needed: unearned, nothing is paid and the popup
// stays for another try; earned, the reward is paid.
TEST_F(GiftCardPagesTest, ALaterRewardNeedsAnEarnedVideo) {
    // Three rewards already taken make this the fourth, the first to need a video.
    GpCardCtrl::SetRewardCount(3);
    Engine::SceneObject* page = OpenReward("spin");
    const float shown = Reward(page)->ShownReward();
    EXPECT_TRUE(Part(page, "Content/CollectBtn/Video")->ActiveSelf());

    // The flag is static and would outlive the test, so it is put back as soon as the failed try
    // has run its course.
    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = false;
    Press(page, "Content/CollectBtn");
    Step(6.0);
    QuorelCore::AppConst::ChannelTest_isPreLoadVideoAdSuccess = true;
    EXPECT_TRUE(CashRequests().empty());
    EXPECT_NE(std::find(native.toasts.begin(), native.toasts.end(),
                        Lang("Video is loading, Please try again.")),
              native.toasts.end());
    // The popup must survive the failed try with its button enabled, since the second try below
    // uses the same page pointer.
    ASSERT_NE(Page("GiftCardRewardPrefab"), nullptr);
    EXPECT_TRUE(CollectEnabled(page));

    Press(page, "Content/CollectBtn");
    Step(6.0);
    ASSERT_EQ(CashRequests().size(), 1u);
    EXPECT_FLOAT_EQ(CashRequests()[0]["change"].get<float>(), shown);
    EXPECT_EQ(successSources, std::vector<std::string>{"spin"});
}

// A fixed amount, 0 included, is shown and paid as it is, with an empty source.
TEST_F(GiftCardPagesTest, ACustomRewardIsShownAndPaidAsGiven) {
    // Starting from zero keeps both rounds on the free road, so one press pays without a video
    // even if the first round adds to the count.
    GpCardCtrl::SetRewardCount(0);
    for (float amount : {0.0f, 0.35f}) {
        SCOPED_TRACE(amount);
        // Without this the second round would find the first round's request too, and the count of
        // one would fail.
        sent.clear();
        Engine::SceneObject* page = OpenReward("offer", amount);
        EXPECT_EQ(TextOf(page, "Content/Reward"), amount == 0 ? "+$0" : "+$0.35");
        Press(page, "Content/CollectBtn");
        ASSERT_EQ(CashRequests().size(), 1u);
        const Json request = CashRequests()[0];
        EXPECT_FLOAT_EQ(request["change"].get<float>(), amount);
        EXPECT_EQ(request["conf_pos"][2], "staticValue");
        // The placement given to OpenReward must not be sent as the source when the amount was
        // fixed by the caller.
        EXPECT_NE(request["from"], "offer");
        // Long enough for the popup to close and its effect to go before the next round opens the
        // same template.
        Step(1.5);
    }
}

TEST_F(GiftCardPagesTest, GiftStatusesReadAsTheirWords) {
    // The codes from -2 to 2 are the known ones. 7 and -3 lie just outside or well beyond them and
    // must fall back to "processing", the word for 0.
    const std::pair<int32_t, const char*> cases[] = {
        {-2, "failed"}, {-1, "violation"}, {0, "processing"}, {1, "succeed"},
        {2, "pending"}, {7, "processing"}, {-3, "processing"}};
    for (const auto& [status, text] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(ProjectApp::GiftBalanceItemTemplate::getStatusStr(status), text);
    }
}

TEST_F(GiftCardPagesTest, TheBalanceDialogAsksForGiftsAndShowsARowPerRecord) {
    Engine::SceneObject* dialog = Open("Prefab/Settings/Balance/GiftBalancePrefab");
    // Opening the dialog must send one request, and it asks for the gifts field alone.
    ASSERT_EQ(SentOf("C2S_info").size(), 1u);
    EXPECT_EQ(SentOf("C2S_info")[0]["fields"], Json::array({"gifts"}));
    // The two records cover an unknown status beside a known one, and a whole amount beside a
    // fractional one: 10 must read USD10, without decimals.
    Reply("S2C_info", R"({"gifts":[
        {"id":"a","time":1766800000,"status":7,"provider":"Amazon","currency":"USD","amount":10},
        {"id":"b","time":1766800000,"status":-2,"provider":"iTunes","currency":"USD","amount":12.5}]})");
    Engine::SceneObject* rows = Part(dialog, "Content/List/Viewport/Content");
    ASSERT_EQ(rows->ChildCount(), 2u);
    EXPECT_EQ(TextOf(rows->GetChild(0), "Gift"), "USD10 Amazon");
    EXPECT_EQ(TextOf(rows->GetChild(0), "Status"), "processing");
    EXPECT_EQ(TextOf(rows->GetChild(1), "Gift"), "USD12.5 iTunes");
    EXPECT_EQ(TextOf(rows->GetChild(1), "Status"), "failed");
    EXPECT_EQ(TextOf(rows->GetChild(0), "Time"),
              QuorelCore::DateTimeMgr::TimestampToString(1766800000));

    // Missing, wrong and empty lists keep the rows.
    for (const QuorelCore::Payload& payload :
         {QuorelCore::Payload(), QuorelCore::Payload(3),
          QuorelCore::Payload(std::vector<ProjectApp::Protocol::GiftRecordData>{})}) {
        // Cleared for each payload, so the complaint found below belongs to this one and not to
        // the round before.
        Log().Clear();
        ToScreens(UICtrlMsg::UpdateUI_GiftBalance, payload);
        Step(0.1);
        EXPECT_TRUE(Log().Has(std::string(ProjectApp::GiftBalanceTemplate::BadGiftRecords)));
        EXPECT_EQ(rows->ChildCount(), 2u);
    }
    Press(dialog, "Content/OkBtn");
    EXPECT_EQ(Page("GiftBalancePrefab"), nullptr);
}

TEST_F(GiftCardPagesTest, ScatterPointsKeepTheirDistanceWhenTheyCan) {
    // GetNextEndPos adds each point it returns to this list and keeps clear of those already
    // there, so the same list has to go into all four calls.
    std::vector<Engine::Vector3> used;
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 point = GiftCardRewardTemplate::GetNextEndPos(used);
        const float length = std::sqrt(point.x * point.x + point.y * point.y);
        // The points lie in a ring between 240 and 1600 from the centre; the 0.01 allows for
        // rounding in the square root.
        EXPECT_GE(length, 240.0f - 0.01f);
        EXPECT_LE(length, 1600.0f + 0.01f);
    }
    ASSERT_EQ(used.size(), 4u);
    // Starting j after i compares each pair once, six pairs for four points.
    for (std::size_t i = 0; i < used.size(); ++i) {
        for (std::size_t j = i + 1; j < used.size(); ++j) {
            const float dx = used[i].x - used[j].x;
            const float dy = used[i].y - used[j].y;
            EXPECT_GE(std::sqrt(dx * dx + dy * dy), 500.0f) << i << " " << j;
        }
    }
}

}  // namespace
