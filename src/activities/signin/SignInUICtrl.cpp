/*
 * Decides when the sign-in window may appear and owns it while it is open. Requests arrive over
 * the UI bus, and the server's new day over the control bus. The claim flag and the current day
 * are read from the preferences, and the model repairs or restarts the records around them.
 * Closing the window can lead straight on to the timed cash screen.
 */
#include "activities/signin/SignInUICtrl.h"

#include "activities/signin/SignInModel.h"
#include "activities/signin/SignInUI.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesField.h"
#include "data/state/PreferencesMgr.h"
#include "money/model/MMGlobal.h"
#include "native/common/CommonGlobal.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

// The cast is unchecked and relies on MakeUI creating nothing but SignInUI; a null window stays
// null.
SignInUI* SignInUICtrl::ui() const {
    return static_cast<SignInUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> SignInUICtrl::MakeUI() {
    return CreateUI<SignInUI>();
}

void SignInUICtrl::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SignInModel*>(moduleMgr->GetModel("SignInModel"));
    }
}

void SignInUICtrl::AddListener() {
    listeners.Add<&SignInUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::SignChangeState, this);
    listeners.Add<&SignInUICtrl::OnOpenUI>(uiCtrlDispatcher, UICtrlMsg::MM_SignInUI_Open, this);
    listeners.Add<&SignInUICtrl::OnCloseUI>(uiCtrlDispatcher, UICtrlMsg::MM_SignInUI_Close, this);
    listeners.Add<&SignInUICtrl::OnNewDaysByServer>(ctrlDispatcher, CtrlMsg::ServerNewDays, this);
}

bool SignInUICtrl::IsCanGetSignReward() const {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr) {
        return false;
    }
    LogUtil::LogFormat(OpeningTestLog, prefs->isFinishSignCurDay(), prefs->curSignDay());
    const CommonGlobal* global = CommonGlobal::Instance();
    // Day 7 still qualifies; a curSignDay of 8 means that the calendar is used up.
    return !prefs->isFinishSignCurDay() && prefs->curSignDay() <= SignInModel::Days &&
           global != nullptr && global->GiftSwitch();
}

void SignInUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A second request while the window is open is ignored, but a held window that has already
    // closed is replaced.
    if (!IsCanGetSignReward() || (m_ui != nullptr && !m_ui->isClose)) {
        return;
    }
    if (model != nullptr) {
        // Done before the window is made, so that its first drawing finds a record for each day.
        model->CompleteSignDates();
    }
    m_ui = MakeUI();
    // Held in a local: a refused open lets m_ui go inside the call.
    std::shared_ptr<QuorelCore::BaseUI> screen = m_ui;
    screen->Open(arg);
}

void SignInUICtrl::CloseUI(const QuorelCore::Payload& /*arg*/) {
    if (m_ui == nullptr || m_ui->isClose) {
        return;
    }
    // Moving the pointer out empties m_ui before Close runs, so a nested CloseUI returns at once,
    // while the local keeps the window alive until this method ends.
    std::shared_ptr<QuorelCore::BaseUI> screen = std::move(m_ui);
    screen->Close();
    OpenTimedCashAfterClose();
}

// The timed cash screen opens once, after the first sign-in window of its period.
void SignInUICtrl::OpenTimedCashAfterClose() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr || prefs->isOpenModel() || !MMGlobal::IsLessTargetTime() ||
        prefs->isOpenThisModel() != 1 || !MMGlobal::GiftSwitch()) {
        return;
    }
    // Set and saved before the dispatch, so a later close finds the flag and does not open the
    // screen again.
    prefs->Set(PreferencesField::isOpenModel, true);
    prefs->ImmediateSendSave();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PaypalByTimerUI_Open);
}

void SignInUICtrl::OnNewDaysByServer(const QuorelCore::Payload& /*arg*/) {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (prefs == nullptr || model == nullptr) {
        return;
    }
    prefs->Set(PreferencesField::isFinishSignCurDay, false);
    prefs->ImmediateSendSave();
    // The order matters: a finished calendar is emptied first, then InitSignDates fills the empty
    // list. The other way round, a restart would end this call with no records.
    model->CheckSignFinishAll();
    model->InitSignDates();
}

}  // namespace ProjectApp
