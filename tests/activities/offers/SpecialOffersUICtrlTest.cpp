/*
 * Drives the special offers panel through the message buses and checks it from outside: the items
 * in its lists, the native calls it makes and the requests it sends. The fixture sets up the login
 * configuration, the player's task states and both controllers, and each test then opens the
 * panel, clicks items or feeds in server replies as JSON. The native calls share one vector, so
 * their order is checked along with their arguments. A test that needs another configuration or
 * task state changes the shared objects before it acts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/ActivityScreens.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_coin.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_offerItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_promoItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialOffers.h"
#include "activities/offers/SpecialChestModel.h"
#include "activities/offers/SpecialChestUICtrl.h"
#include "activities/offers/SpecialOffersUI.h"
#include "activities/offers/SpecialOffersUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PlayerFixture.h"
#include "money/model/MMGlobal.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using ProjectApp::Protocol::AppPromoTaskConfig;
using ProjectApp::Protocol::AppPromoTaskState;

// The native calls the panel makes, as "kind:argument".
class PanelChannel : public QuorelCore::BaseChannel {
  public:
    // Keeps a reference only, so the vector must outlive every call made through the channel.
    explicit PanelChannel(std::vector<std::string>& calls) : m_calls(calls) {}
    void openFyber() override { m_calls.push_back("fyber"); }
    void openIronsource() override { m_calls.push_back("ironsource"); }
    void openTayjor() override { m_calls.push_back("tapjoy"); }
    void openWebPage(std::string_view url) override {
        m_calls.push_back("web:" + std::string(url));
    }
    void openAppInGooglePlayByPg(std::string_view pg) override {
        m_calls.push_back("store:" + std::string(pg));
    }

  private:
    std::vector<std::string>& m_calls;
};

// Title and content are built from the name, so a test can tell which task an item shows: "garden"
// gives "title of garden", a task without a name "title of ?".
AppPromoTaskConfig Task(std::optional<std::string> name, std::optional<std::string> pg,
                        std::optional<std::string> url, int32_t reward = 100) {
    AppPromoTaskConfig task;
    task.name = std::move(name);
    task.pg = std::move(pg);
    task.url = std::move(url);
    // Reads task.name because the parameter has already been moved from.
    task.title = "title of " + task.name.value_or("?");
    task.content = "content of " + task.name.value_or("?");
    task.reward = reward;
    return task;
}

// A logged-in player on the screen manager with the game's own packages; the login
// configuration lists the offer walls and five promotion tasks (two shown: "garden" opens a
// store page, "quiz" a web page; "nowhere" has no target, one has no name, "done" is finished).
class SpecialOffersUICtrlTest : public BrixelTest::PlayerFixture {
  protected:
    // The members declared further down are already constructed when this body runs, so the
    // channel can bind to the call list here.
    SpecialOffersUICtrlTest() {
        BrixelTest::StartActivityScreens();
        QuorelCore::Channel::Init(std::make_unique<PanelChannel>(calls));
        auto conf = std::make_shared<ProjectApp::Protocol::Conf>();
        conf->client = std::make_shared<ProjectApp::Protocol::ConfClient>();
        conf->client->task_center = std::make_shared<ProjectApp::Protocol::TaskCenter>();
        *conf->client->task_center->orders = {"Tapjoy", "app_promo_tasks", "Unknown", "Fyber"};
        // "quiz" carries both a package and a web address, so that a click shows which of the two
        // is used.
        conf->app_promo_tasks =
            std::make_shared<std::vector<AppPromoTaskConfig>>(std::vector<AppPromoTaskConfig>{
                Task("garden", "com.example.garden", std::nullopt, 3000),
                Task("quiz", "com.example.quiz", "https://localhost/quiz"),
                Task("nowhere", std::nullopt, std::nullopt),
                Task(std::nullopt, "com.x", std::nullopt),
                Task("done", "com.example.done", std::nullopt)});
        conf->share_links = std::make_shared<ProjectApp::Protocol::ShareLinks>();
        conf->share_links->more = "https://localhost/icons/";
        // The configuration stays shared with the login data, so a test can still alter it before
        // opening the panel.
        loginModel->loginData->conf = conf;
        prefs = StartPreferences();
        auto* modules = QuorelCore::ModuleMgr::Instance();
        modules->AddModel("SpecialChestModel", std::make_unique<ProjectApp::SpecialChestModel>());
        // The raw pointer is taken before the unique_ptr moves into the module manager, which owns
        // the controller from then on; the same goes for the offers controller below.
        auto chestPtr = std::make_unique<ProjectApp::SpecialChestUICtrl>();
        chest = chestPtr.get();
        modules->AddUICtrl("SpecialChestUICtrl", std::move(chestPtr));
        auto offersPtr = std::make_unique<ProjectApp::SpecialOffersUICtrl>();
        offers = offersPtr.get();
        modules->AddUICtrl("SpecialOffersUICtrl", std::move(offersPtr));
        // Runs only after the model and both controllers are registered.
        modules->Init();
        ProjectApp::MMGlobal::Instance()->Init(prefs);
        // Tests append to this same vector, so its back() is the state they added last.
        infoModel->basic().app_promo_tasks = std::make_shared<std::vector<AppPromoTaskState>>(
            std::vector<AppPromoTaskState>{State("done", 2)});
        // Every status is kept rather than just the last, so a repeated send shows as a second
        // entry. The cast throws if the payload holds anything but an int.
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::MM_TitleBarUI_SetStatus,
            QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                [this](const QuorelCore::Payload& p) {
                    titleStatus.push_back(std::any_cast<int>(p));
                }));
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::MM_MainUI_Open, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                                           [this](const QuorelCore::Payload&) { ++lobbyOpened; }));
    }

    // In these tests state 1 is a started task and 2 a finished one; a task without an entry has
    // not been started.
    static AppPromoTaskState State(std::string name, int32_t state) {
        AppPromoTaskState s;
        s.name = std::move(name);
        s.state = state;
        return s;
    }
    static void Open() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_SpecialOffersUI_Open);
    }
    // Null while the panel is closed, so tests assert on it before reaching into its lists.
    UI::MM506_SpecialOffersPanel::com_specialOffers* Panel() const {
        ProjectApp::SpecialOffersUI* ui = offers->ui();
        return ui != nullptr ? ui->ui : nullptr;
    }
    // A child of another type stays in the result as null, so size and positions match the list's
    // children.
    template <class Item>
    std::vector<Item*> Items(Toolkit::List* list) const {
        std::vector<Item*> items;
        for (int i = 0; i < list->NumChildren(); ++i) {
            items.push_back(dynamic_cast<Item*>(list->GetChildAt(i)));
        }
        return items;
    }
    // Reads the list anew on each call, which lets a test compare the titles before and after a
    // reply. The panel must be open.
    std::vector<std::string> PromoTitles() const {
        std::vector<std::string> titles;
        for (auto* item : Items<UI::MM506_SpecialOffersPanel::com_promoItem>(Panel()->list_promo)) {
            titles.push_back(item->text_title->Text());
        }
        return titles;
    }
    // The promotion-task requests sent, as "name:action".
    std::vector<std::string> TaskRequests() const {
        std::vector<std::string> found;
        // Requests add up over the whole test, so each later expectation repeats the earlier ones.
        for (const QuorelCore::Json& request : SentOf("C2S_app_promo_task")) {
            found.push_back(request["data"]["name"].get<std::string>() + ":" +
                            std::to_string(request["data"]["action"].get<int>()));
        }
        return found;
    }
    // The data goes in as raw JSON, so "null" gives a null data field, while err is placed between
    // quotes. The batch is handled before returning, so a test can check the effect on its next
    // line.
    static void Reply(const std::string& data, const std::string& err = "") {
        QuorelCore::WSNetMgr::Instance()->ReceiveProtoMsg(
            R"({"type":"S2C_app_promo_task","err":")" + err + R"(","data":)" + data + "}");
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    // Acts out the player's return to the app, then runs two frames before the caller looks at the
    // requests.
    void Resume() {
        QuorelCore::MainThreadDispatcher::Instance()->Dispatch(
            QuorelCore::MainThreadMsg::App_Pause_False);
        RunFrames(2);
    }

    // None of these three pointers owns its object.
    ProjectApp::PreferencesMgr* prefs = nullptr;
    ProjectApp::SpecialChestUICtrl* chest = nullptr;
    ProjectApp::SpecialOffersUICtrl* offers = nullptr;
    std::vector<std::string> calls;
    std::vector<int> titleStatus;
    int lobbyOpened = 0;
};

TEST_F(SpecialOffersUICtrlTest, OpeningSetsTheTitleBarAndLendsTheChestsUntilItCloses) {
    Open();
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(std::vector<int>{1}, titleStatus);
    EXPECT_NE(nullptr, chest->ui) << "the chest buttons are lent while open";
    Open();
    EXPECT_EQ(std::vector<int>{1}, titleStatus) << "a second open does nothing";

    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackToMain);
    EXPECT_EQ(nullptr, offers->ui());
    EXPECT_EQ(nullptr, chest->ui);
    EXPECT_EQ(1, lobbyOpened);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_BackToMain);
    EXPECT_EQ(1, lobbyOpened) << "a closed panel leaves the way back to others";
}

// Of the four order entries only "Tapjoy" and "Fyber" become wall items; "app_promo_tasks" and
// "Unknown" add none.
TEST_F(SpecialOffersUICtrlTest, OnlyTheKnownOfferWallsShowInTheirOrder) {
    Open();
    ASSERT_NE(nullptr, Panel());
    const auto walls = Items<UI::MM506_SpecialOffersPanel::com_offerItem>(Panel()->list_offer);
    // An assertion, since the lines below index both items.
    ASSERT_EQ(2u, walls.size());
    EXPECT_EQ("TOPJOY", walls[0]->text_title->Text());
    EXPECT_EQ("FYBER", walls[1]->text_title->Text());
    EXPECT_EQ("+9999", walls[0]->btn_get->text_coin->Text());
    walls[0]->DispatchEvent(Toolkit::EventType::Click);
    walls[1]->DispatchEvent(Toolkit::EventType::Click);
    EXPECT_EQ((std::vector<std::string>{"tapjoy", "fyber"}), calls);
}

TEST_F(SpecialOffersUICtrlTest, APromotionTaskGoesFromStartToRemoval) {
    Open();
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ((std::vector<std::string>{"title of garden", "title of quiz"}), PromoTitles())
        << "no target, no name or finished: not shown";
    EXPECT_TRUE(Panel()->list_promo->Visible());
    EXPECT_TRUE(Panel()->text_tasks->Visible());
    // These pointers are used only before the reply that removes an item; after it the titles are
    // read afresh.
    auto items = Items<UI::MM506_SpecialOffersPanel::com_promoItem>(Panel()->list_promo);
    EXPECT_EQ("3000", items[0]->text_reward->Text());
    EXPECT_EQ("content of garden", items[0]->text_desc->Text());

    items[0]->DispatchEvent(Toolkit::EventType::Click);
    items[1]->DispatchEvent(Toolkit::EventType::Click);
    // Action 1 reports a start and action 2 a finish.
    EXPECT_EQ((std::vector<std::string>{"garden:1", "quiz:1"}), TaskRequests());
    EXPECT_EQ((std::vector<std::string>{"store:com.example.garden", "web:https://localhost/quiz"}),
              calls)
        << "a web address wins over the store page";

    // The server reports the start through the player's info; the return to the app finishes.
    infoModel->basic().app_promo_tasks->push_back(State("garden", 1));
    // Only "garden" has state 1 in the player's info, so "quiz" is not reported although it was
    // clicked too.
    Resume();
    EXPECT_EQ((std::vector<std::string>{"garden:1", "quiz:1", "garden:2"}), TaskRequests());

    // Each reply fails on one point alone: the first has the finishing state but an error, the
    // second no error but state 1.
    Reply(R"({"state":2,"name":"quiz"})", "refused");
    Reply(R"({"state":1,"name":"garden"})");
    EXPECT_EQ(2u, PromoTitles().size()) << "an error or a state other than 2 changes nothing";

    // An accepted finish does two things: it takes the item off the list and raises the stored
    // state from 1 to 2.
    Reply(R"({"state":2,"name":"garden"})");
    EXPECT_EQ(std::vector<std::string>{"title of quiz"}, PromoTitles());
    EXPECT_EQ(2, infoModel->basic().app_promo_tasks->back().state);
    Resume();
    EXPECT_EQ(3u, TaskRequests().size()) << "a finished task is not reported again";
}

// The five tasks are still configured; only the "app_promo_tasks" order entry is gone, so that
// entry decides whether the list shows.
TEST_F(SpecialOffersUICtrlTest, WithoutTheOrderEntryTheListHidesButItsHeadingShows) {
    *loginModel->loginData->conf->client->task_center->orders = {"Fyber"};
    Open();
    ASSERT_NE(nullptr, Panel());
    EXPECT_FALSE(Panel()->list_promo->Visible());
    EXPECT_TRUE(Panel()->text_tasks->Visible());
}

// The panel stays closed here, so the player's info alone shows the effect. "garden" is started,
// which gives a wrongly applied state 2 something to change.
TEST_F(SpecialOffersUICtrlTest, ATaskReplyWithoutDataChangesNothing) {
    infoModel->basic().app_promo_tasks->push_back(State("garden", 1));
    Reply("null");
    // Has the finishing state but names no task, so it must not fall to "garden".
    Reply(R"({"state":2})");
    EXPECT_EQ(1, infoModel->basic().app_promo_tasks->back().state);
}

}  // namespace
