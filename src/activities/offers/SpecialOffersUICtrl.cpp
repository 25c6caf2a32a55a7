/*
 * Opens and closes the offers panel and follows the promotion tasks between the login
 * configuration, the stored player state and the server. A refresh reports started tasks as
 * finished, rebuilds the list of tasks to show and hands it to the panel if one is open. Starting
 * or finishing a task only sends a request; the stored state changes when the server's reply
 * arrives, and that reply triggers the next refresh. The task lists are read afresh each time, and
 * missing configuration or player data counts as no tasks.
 */
#include "activities/offers/SpecialOffersUICtrl.h"

#include <algorithm>
#include <memory>

#include "activities/offers/SpecialOffersUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/MainThreadDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/MainThreadMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "money/model/MMGlobal.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/Basic.h"
#include "net/protocol/C2S_app_promo_task.h"
#include "net/protocol/S2C_app_promo_task.h"
#include "net/session/InfoModel.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

using Protocol::AppPromoTaskConfig;
using Protocol::AppPromoTaskState;

InfoModel* Info() {
    auto* modules = QuorelCore::ModuleMgr::Instance();
    return modules != nullptr ? dynamic_cast<InfoModel*>(modules->GetModel("InfoModel")) : nullptr;
}

// Returns a pointer into the live player data, not a copy. OnS2CAppPromoTaskResp writes through
// it, and TaskName2State then reads the new state.
std::vector<AppPromoTaskState>* TaskStates() {
    InfoModel* info = Info();
    if (info == nullptr || !info->infoData || !info->infoData->basic) {
        return nullptr;
    }
    return info->infoData->basic->app_promo_tasks.get();
}

bool Present(const std::optional<std::string>& text) {
    return text.has_value() && !text->empty();
}

}  // namespace

const std::vector<AppPromoTaskConfig>* SpecialOffersUICtrl::ConfiguredTasks() {
    const Protocol::Conf* conf = MMGlobal::Instance()->conf();
    return conf != nullptr ? conf->app_promo_tasks.get() : nullptr;
}

const std::vector<std::string>& SpecialOffersUICtrl::Orders() {
    // The function returns a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<std::string> none;
    const Protocol::Conf* conf = MMGlobal::Instance()->conf();
    if (conf == nullptr || !conf->client || !conf->client->task_center ||
        !conf->client->task_center->orders) {
        return none;
    }
    return *conf->client->task_center->orders;
}

bool SpecialOffersUICtrl::HasTarget(const AppPromoTaskConfig& task) {
    // Only presence is tested: an empty string still counts as a target here, unlike in Present.
    return task.pg.has_value() || task.url.has_value();
}

std::shared_ptr<QuorelCore::BaseUI> SpecialOffersUICtrl::MakeUI() {
    return CreateUI<SpecialOffersUI>();
}

uint32_t SpecialOffersUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::MM_SpecialOffersUI_Open;
}

uint32_t SpecialOffersUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::MM_SpecialOffersUI_Close;
}

void SpecialOffersUICtrl::AddListener() {
    listeners.Add<&SpecialOffersUICtrl::OnOpenUI>(uiCtrlDispatcher,
                                                  UICtrlMsg::MM_SpecialOffersUI_Open, this);
    listeners.Add<&SpecialOffersUICtrl::OnCloseUI>(uiCtrlDispatcher,
                                                   UICtrlMsg::MM_SpecialOffersUI_Close, this);
    listeners.Add<&SpecialOffersUICtrl::OnBackToMain>(ctrlDispatcher, CtrlMsg::MM_BackToMain, this);
    // Coming back to the foreground is announced on the main thread dispatcher, not on the
    // controller bus used above.
    listeners.Add<&SpecialOffersUICtrl::OnAppResume>(QuorelCore::MainThreadDispatcher::Instance(),
                                                     QuorelCore::MainThreadMsg::App_Pause_False,
                                                     this);
}

void SpecialOffersUICtrl::AddServerListener() {
    // Server replies are matched by message name, so this string must equal the protocol's name
    // for the reply.
    listeners.Add<&SpecialOffersUICtrl::OnS2CAppPromoTaskResp>(
        QuorelCore::WSNetDispatcher::Instance(), "S2C_app_promo_task", this);
}

SpecialOffersUI* SpecialOffersUICtrl::ui() const {
    auto* panel = dynamic_cast<SpecialOffersUI*>(HeldUI());
    // A panel that is closed but still held counts as absent, so callers can draw on any non-null
    // result.
    return panel != nullptr && !panel->isClose ? panel : nullptr;
}

void SpecialOffersUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // An open panel is left as it is; a held but closed one is replaced by a new panel below.
    if (ui() != nullptr) {
        return;
    }
    // Has to be stored before Open runs, because the panel's OnOpenBefore calls RefreshUI, which
    // looks the panel up through ui().
    m_ui = MakeUI();
    if (m_ui == nullptr) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_TitleBarUI_SetStatus, QuorelCore::Payload(1));
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void SpecialOffersUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (m_ui == nullptr || m_ui->isClose) {
        return;
    }
    // m_ui is emptied before Close runs, so a CloseUI call arriving during the closing returns at
    // the check above. The local keeps the panel alive until Close has returned.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
}

void SpecialOffersUICtrl::OnBackToMain(const QuorelCore::Payload& /*arg*/) {
    // The main screen is opened only in exchange for this panel; with no panel open, the message
    // is ignored.
    if (ui() == nullptr) {
        return;
    }
    // The bus pointer is copied first, so the dispatch after the close doesn't read this
    // controller's members.
    QuorelCore::UICtrlDispatcher* uiBus = uiCtrlDispatcher;
    CloseUI({});
    uiBus->Dispatch(UICtrlMsg::MM_MainUI_Open);
}

void SpecialOffersUICtrl::OnAppResume(const QuorelCore::Payload& /*arg*/) {
    // The player may be returning from a task's page, so started tasks are reported now. The list
    // is redrawn only when a reply comes.
    CheckPromoTaskFinish();
}

void SpecialOffersUICtrl::RefreshUI() {
    // The requests go out first, but their replies come later, so a task reported here can still
    // be in the list built on the next line.
    CheckPromoTaskFinish();
    InitPromoTaskData();
    if (SpecialOffersUI* panel = ui()) {
        panel->InitOfferWall();
        panel->InitPromoTasks(mShowTasks);
    }
}

void SpecialOffersUICtrl::CheckPromoTaskFinish() {
    const std::vector<AppPromoTaskConfig>* tasks = ConfiguredTasks();
    if (tasks == nullptr) {
        return;
    }
    for (const AppPromoTaskConfig& task : *tasks) {
        // Tasks in any other state are passed over, so a finished task is not reported again.
        if (Present(task.name) && HasTarget(task) &&
            TaskName2State(*task.name) == AppPromoTaskState::StartedState) {
            TaskStateChangedRequest(task, FinishAction);
        }
    }
}

void SpecialOffersUICtrl::InitPromoTaskData() {
    // The list is cleared before the configuration is checked, so a missing configuration leaves
    // it empty instead of stale.
    mShowTasks.clear();
    const std::vector<AppPromoTaskConfig>* tasks = ConfiguredTasks();
    if (tasks == nullptr) {
        return;
    }
    for (const AppPromoTaskConfig& task : *tasks) {
        if (!Present(task.name)) {
            LogUtil::LogWarning("[SpecialOffersUICtrl]A promotion task without a name is skipped");
            continue;
        }
        // The state is compared with finished only, so started tasks stay in the list until the
        // server confirms them.
        if (HasTarget(task) && TaskName2State(*task.name) != AppPromoTaskState::FinishedState) {
            mShowTasks.push_back(task);
        }
    }
}

// Searches the stored states by name. The result -1 covers two cases: no state list at all, and no
// entry with that name.
int32_t SpecialOffersUICtrl::TaskName2State(const std::string& name) const {
    const std::vector<AppPromoTaskState>* states = TaskStates();
    if (states == nullptr) {
        return -1;
    }
    const auto found = std::find_if(states->begin(), states->end(),
                                    [&name](const AppPromoTaskState& s) { return s.name == name; });
    return found != states->end() ? found->state : -1;
}

void SpecialOffersUICtrl::TaskStateChangedRequest(const AppPromoTaskConfig& task, int32_t action) {
    Protocol::C2S_app_promo_task request;
    request.data.name = task.name;
    request.data.action = action;
    // Only sends; the stored state is not touched, so a failed request leaves nothing to undo.
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

void SpecialOffersUICtrl::StartPromoTask(const AppPromoTaskConfig& task) {
    // The start is reported before the page or store opens, as that can put the app in the
    // background. It is sent even when there is no channel to open anything with.
    TaskStateChangedRequest(task, StartAction);
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    // The web address wins when both targets are set. An empty address falls through to the
    // package: with url "" and a pg set, the store page opens.
    if (Present(task.url)) {
        channel->openWebPage(*task.url);
    } else if (task.pg.has_value()) {
        channel->openAppInGooglePlayByPg(*task.pg);
    }
}

void SpecialOffersUICtrl::OnS2CAppPromoTaskResp(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_app_promo_task*>(&message);
    // A message of another type or a reply carrying an error changes nothing, so the task keeps
    // its state and a later check can report it again.
    if (reply == nullptr || !reply->err.empty()) {
        return;
    }
    if (!reply->data || !reply->data->name) {
        LogUtil::LogWarning("[SpecialOffersUICtrl]S2C_app_promo_task without its data: ignored");
        return;
    }
    // Only a confirmed finish alters what is shown; replies with other states end here without a
    // refresh.
    if (reply->data->state != AppPromoTaskState::FinishedState) {
        return;
    }
    if (std::vector<AppPromoTaskState>* states = TaskStates()) {
        for (AppPromoTaskState& state : *states) {
            if (state.name == reply->data->name) {
                // Must happen before RefreshUI. That call reports every started task again, so a
                // task left as started would be sent, answered and refreshed in an endless round.
                state.state = AppPromoTaskState::FinishedState;
            }
        }
    }
    // Runs even without a state list. With the panel closed, it still updates mShowTasks but draws
    // nothing.
    RefreshUI();
}

}  // namespace ProjectApp
