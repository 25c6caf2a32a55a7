#include "money/translate/Translator.h"

#include "engine/app/Application.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace Mm::Scripts {

using QuorelCore::Json;

void Translator::Awake() {
    s_instance = this;
    DictionariesCore = std::make_unique<Dictionaries>();
}

void Translator::OnDestroy() {
    if (s_instance.Get() == this) {
        s_instance = Engine::Ref<Translator>();
    }
}

void Translator::InitLangCode() {
    CurrentLanguage = std::string(LANG_zh);
    CurrentLanguageCountry = "zh_CN";
    // The device's locale, as "language-COUNTRY".
    const std::string culture = Engine::Application::CultureName();
    if (culture.empty()) {
        LogUtil::Log("lang null");
    } else {
        const std::size_t dash = culture.find_first_of("-_");
        const std::string language = culture.substr(0, dash);
        const std::string country = dash == std::string::npos ? "" : culture.substr(dash + 1);
        CurrentLanguage = language;
        CurrentLanguageCountry = language + "_" + country;
    }
    LogUtil::Log("Android lang: " + CurrentLanguageCountry);
}

void Translator::InitLangDict() {
    if (!DictionariesCore) {
        DictionariesCore = std::make_unique<Dictionaries>();
    }
    Json table;
    try {
        table = QuorelCore::SerializeUtil::Parse(LangData ? LangData->text : std::string());
    } catch (const std::exception& e) {
        LogUtil::LogError("[Translator] language table unreadable: " + LogUtil::ExceptionText(e));
        return;
    }
    if (!table.is_array()) {
        LogUtil::LogError("[Translator] language table is not a list");
        return;
    }
    std::map<std::string, Strings, std::less<>> columns;
    for (const Json& row : table) {
        const auto key = row.is_object() ? row.find(LANG_KEY) : row.end();
        if (!row.is_object() || key == row.end() || !key->is_string()) {
            continue;
        }
        for (const auto& [column, text] : row.items()) {
            if (column == LANG_KEY || !text.is_string()) {
                continue;
            }
            Strings& strings = columns[column];
            const std::string& name = key->get_ref<const std::string&>();
            if (strings.contains(name)) {
                LogUtil::LogWarningFormat("Translator duplicate key {0}, {1}", name, column);
            }
            strings[name] = text.get<std::string>();
        }
    }
    for (auto& [column, strings] : columns) {
        (*DictionariesCore)[column] = std::make_shared<const Strings>(std::move(strings));
    }
}

void Translator::ChooseLang() {
    // A device value such as "zh_CN_#Hans" is cut before the "_" ahead of the "#".
    const std::size_t hash = CurrentLanguageCountry.find('#');
    if (hash != std::string::npos && hash >= 2) {
        CurrentLanguageCountry = CurrentLanguageCountry.substr(0, hash - 1);
    }
    LogUtil::LogFormat("langCode:{0}, lang:{1}", CurrentLanguageCountry, CurrentLanguage);
    if (SetLanguage(CurrentLanguageCountry) || SetLanguage(CurrentLanguage)) {
        return;
    }
    if (SetLanguage(LANG_en)) {
        EnStrings = CurrentStrings;
    }
}

bool Translator::SetLanguage(std::string_view code) {
    if (!DictionariesCore) {
        return false;
    }
    const auto found = DictionariesCore->find(code);
    if (found == DictionariesCore->end()) {
        return false;
    }
    CurrentStrings = found->second;
    CurrentLanguage = std::string(code);
    LogUtil::Log("Translator language is " + CurrentLanguage);
    return true;
}

}  // namespace Mm::Scripts
