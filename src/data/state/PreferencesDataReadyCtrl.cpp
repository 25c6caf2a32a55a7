/*
 * Compares the login reply with the stored preferences, counts logins and game starts, and
 * announces a changed day. Preferences_InitComplete runs the check, which collects message ids in
 * msgList, and Game_Start sends them out. The calendar date and the server's login-day count are
 * tested separately, so one start can raise both day messages, one or none.
 */
#include "data/state/PreferencesDataReadyCtrl.h"

#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "data/player/CommonConst.h"
#include "data/state/PreferencesMgr.h"
#include "data/state/StateModuleFactories.h"
#include "net/session/LoginModel.h"

namespace ProjectApp {

void PreferencesDataReadyCtrl::OnInit() {
    userModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
}

void PreferencesDataReadyCtrl::AddListener() {
    listeners.Add<&PreferencesDataReadyCtrl::PreferenceDataReady>(
        ctrlDispatcher, CtrlMsg::Preferences_InitComplete, this);
    listeners.Add<&PreferencesDataReadyCtrl::SendCtrlMsg>(ctrlDispatcher, CtrlMsg::Game_Start,
                                                          this);
}

void PreferencesDataReadyCtrl::PreferenceDataReady(const QuorelCore::Payload& /*payload*/) {
    InspectionNewDay();
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::gameStartCount, prefs->gameStartCount() + 1);
}

void PreferencesDataReadyCtrl::InspectionNewDay() {
    // Needs the LoginModel found in OnInit and a login reply in it, as both are dereferenced
    // directly.
    const Protocol::S2C_reg_login_data& loginData = *userModel->loginData;
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    QuorelCore::DateTimeMgr* clock = QuorelCore::DateTimeMgr::Instance();
    const std::string today = clock->DateTimeToYYYYMMDD(clock->GetDateTime(loginData.now));
    // A second login on the stored date takes the count from 1 to 2; a different date starts it
    // again at 1.
    if (prefs->date() == today) {
        prefs->Set(PreferencesField::loginGameTodayTimes, prefs->loginGameTodayTimes() + 1);
    } else {
        prefs->Set(PreferencesField::date, today);
        msgList.push_back(CtrlMsg::NewDays);
        prefs->Set(PreferencesField::loginGameTodayTimes, 1);
        CommonConst::RaffleRedPiont = true;
    }
    // Any difference counts, a lower number too: stored 4 and received 5, or stored 5 and received
    // 1. The new count is set before the dispatch, so it is not announced while the old one is
    // still stored.
    if (loginData.login_days != prefs->lastLoginDays()) {
        prefs->Set(PreferencesField::lastLoginDays, loginData.login_days);
        msgList.push_back(CtrlMsg::ServerNewDays);
        ctrlDispatcher->Dispatch(CtrlMsg::DisposeDailyPerferences);
    }
}

void PreferencesDataReadyCtrl::SendCtrlMsg(const QuorelCore::Payload& /*payload*/) {
    // Taken first, so that a listener that sends again finds the list empty.
    std::vector<uint32_t> ids;
    ids.swap(msgList);
    for (uint32_t id : ids) {
        ctrlDispatcher->Dispatch(id);
    }
}

std::unique_ptr<QuorelCore::BaseCtrl> MakePreferencesDataReadyCtrl() {
    return std::make_unique<PreferencesDataReadyCtrl>();
}

}  // namespace ProjectApp
