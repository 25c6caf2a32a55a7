/*
 * Keeps the daily use counts of modules and decides whether a module may still be used.
 * IsModuleEnabled weighs the table's closure and cap against the count stored in the preferences,
 * and AddModuleCurrCount asks it before counting and saving. The NewDays message empties the
 * counts. The table and preferences pointers are set in OnStartUp; before that, lookups answer as
 * if there were no rows and no counts.
 */
#include "shell/ModuleControlCtrl.h"

#include <string>

#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/ModuleControlVOModel.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/LoginModel.h"

namespace ProjectApp {

void ModuleControlCtrl::OnInit() {
    s_instance = this;
    if (moduleMgr != nullptr) {
        loginModel = dynamic_cast<LoginModel*>(moduleMgr->GetModel("LoginModel"));
    }
}

void ModuleControlCtrl::OnStartUp() {
    preferencesMgr = PreferencesMgr::Instance();
    voModel = Data::ModuleControlVOModel::Instance();
}

void ModuleControlCtrl::OnDispose() {
    // The pointer is cleared only if it is still this object's, so disposing an older instance
    // does not wipe out a newer one.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    loginModel = nullptr;
    preferencesMgr = nullptr;
    voModel = nullptr;
}

void ModuleControlCtrl::AddListener() {
    listeners.Add<&ModuleControlCtrl::OnNewDays>(ctrlDispatcher, CtrlMsg::NewDays, this);
}

bool ModuleControlCtrl::IsFirstLoginDay() const {
    // Missing login data counts as not the first day, so the ordinary cap applies.
    return loginModel != nullptr && loginModel->loginData != nullptr &&
           loginModel->loginData->login_days == 1;
}

int32_t ModuleControlCtrl::GetModuleTotalCount(std::string_view key) const {
    const Data::ModuleControlVO* row = voModel != nullptr ? voModel->GetVO(key) : nullptr;
    return row == nullptr ? InfiniteCount : row->GetDailyCap(IsFirstLoginDay());
}

bool ModuleControlCtrl::IsModuleKeepClose(std::string_view key) const {
    const Data::ModuleControlVO* row = voModel != nullptr ? voModel->GetVO(key) : nullptr;
    // A module without a table row is not closed.
    return row != nullptr && row->isClose;
}

int32_t ModuleControlCtrl::GetModuleCurrCount(std::string_view key) const {
    if (preferencesMgr == nullptr) {
        return 0;
    }
    const auto& counts = preferencesMgr->Get(PreferencesField::moduleControlDict);
    if (counts == nullptr) {
        return 0;
    }
    // find is used because operator[] would add an entry for each key merely asked about.
    const auto found = counts->find(std::string(key));
    return found != counts->end() ? found->second : 0;
}

bool ModuleControlCtrl::IsModuleEnabled(std::string_view key, bool isIgnoreControl) const {
    if (isIgnoreControl) {
        return true;
    }
    // A closure in the table outranks any count, while isIgnoreControl above outranks both.
    if (IsModuleKeepClose(key)) {
        return false;
    }
    const auto& counts = preferencesMgr != nullptr
                             ? preferencesMgr->Get(PreferencesField::moduleControlDict)
                             : nullptr;
    if (counts == nullptr || counts->find(std::string(key)) == counts->end()) {
        return true;
    }
    const int32_t cap = GetModuleTotalCount(key);
    // InfiniteCount is -1 and needs its own test, since no count is below it. With a cap of 3, a
    // count of 2 still passes and a count of 3 is refused.
    return cap == InfiniteCount || GetModuleCurrCount(key) < cap;
}

bool ModuleControlCtrl::AddModuleCurrCount(std::string_view key, bool isIgnoreControl) {
    if (!isIgnoreControl && !IsModuleEnabled(key, false)) {
        return false;
    }
    if (preferencesMgr == nullptr) {
        return false;
    }
    const auto& counts = preferencesMgr->Get(PreferencesField::moduleControlDict);
    if (counts == nullptr) {
        return false;
    }
    // A missing key starts at 0, so the first use yields 1. The map is changed in place, and Save
    // follows at once.
    const int32_t count = ++(*counts)[std::string(key)];
    preferencesMgr->Save(PreferencesField::moduleControlDict);
    // Equality picks out the use that fills the cap: with a cap of 3 the third use sends the
    // update. An infinite cap of -1 never matches a count that has just been raised from 0 or
    // more.
    if (!isIgnoreControl && count == GetModuleTotalCount(key)) {
        ctrlDispatcher->Dispatch(CtrlMsg::ModuleControl_Update,
                                 QuorelCore::Payload(std::string(key)));
    }
    return true;
}

void ModuleControlCtrl::OnNewDays(const QuorelCore::Payload& /*arg*/) {
    if (preferencesMgr == nullptr) {
        return;
    }
    if (const auto& counts = preferencesMgr->Get(PreferencesField::moduleControlDict)) {
        // Dropping the entries puts every module back to a count of 0, and saving keeps the old
        // counts from returning with the next load.
        counts->clear();
        preferencesMgr->Save(PreferencesField::moduleControlDict);
    }
}

}  // namespace ProjectApp
