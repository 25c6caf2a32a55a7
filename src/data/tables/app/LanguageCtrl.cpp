/*
 * Resolves user texts against the Language table. The load event sets the column in use, Find
 * tries that column and then the built-in language's, and the two Get overloads differ in what
 * they return on a miss. Lookups made before the event go straight to the built-in language.
 */
#include "data/tables/app/LanguageCtrl.h"

#include <algorithm>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "data/tables/app/LanguageVOModel.h"
#include "data/tables/app/TableModuleFactories.h"
#include "data/tables/money/CardLocalVOModel.h"

namespace ProjectApp {

using Data::LanguageVOModel;
using QuorelCore::AppConst;
using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;

void LanguageCtrl::OnInit() {
    s_instance = this;
}

void LanguageCtrl::OnDispose() {
    // Clears the pointer only if it is still this object's, so disposing an old controller after a
    // new one's OnInit leaves the new one reachable.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void LanguageCtrl::AddListener() {
    listeners.Add<&LanguageCtrl::OnLocalConfigInitComplete>(
        AppDispatcher::Instance(), AppMsg::System_LocalConfigInitComplete, this);
}

void LanguageCtrl::OnLocalConfigInitComplete(const QuorelCore::Payload&) {
    if (AppConst::IsMultiLanguage) {
        // Starts from an empty list each time, so a repeated event does not add the columns twice.
        supportLanguages.emplace();
        const std::vector<std::string>* columns = LanguageVOModel::Instance()->GetFieldKeyList();
        // Without columns the list stays set but empty, and currLanguage keeps the value it had.
        if (columns == nullptr) {
            return;
        }
        for (const std::string& column : *columns) {
            if (std::find(std::begin(m_IgnoreFields), std::end(m_IgnoreFields), column) ==
                std::end(m_IgnoreFields)) {
                supportLanguages->push_back(column);
            }
        }
    }
    currLanguage = AppConst::DefaultLanguage;
}

const std::string* LanguageCtrl::Find(std::string_view key) const {
    const LanguageVOModel* table = LanguageVOModel::Instance();
    // Before the local tables have loaded there is no current column to ask.
    if (currLanguage.has_value()) {
        // A null result counts as a miss and falls through to the built-in language.
        if (const std::string* text = table->GetValueByFieldKey(key, *currLanguage)) {
            return text;
        }
    }
    return table->GetValueByFieldKey(key, AppConst::InternalLanguage);
}

std::string LanguageCtrl::Get(std::string_view key) const {
    const std::string* text = Find(key);
    return text != nullptr ? *text : std::string(key);
}

std::string LanguageCtrl::Get(std::string_view key, std::string_view rawText) const {
    // Tested before the lookup, unlike in the one-argument Get, which consults the table even with
    // multi-language off.
    if (!AppConst::IsMultiLanguage) {
        return std::string(rawText);
    }
    const std::string* text = Find(key);
    return text != nullptr ? *text : std::string(rawText);
}

bool LanguageCtrl::IsUse() const {
    return AppConst::IsMultiLanguage;
}

double LanguageCtrl::GetValue() const {
    return Data::CardLocalVOModel::Instance()->GetRate();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeLanguageCtrl() {
    return std::make_unique<LanguageCtrl>();
}

}  // namespace ProjectApp
