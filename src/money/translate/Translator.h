#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/storage/TextAsset.h"

namespace Mm::Scripts {

// The template pages' language table: one map of key to text per language column, and the
// columns chosen for the device's language and for English.
class Translator : public Engine::Component {
  public:
    using Strings = std::map<std::string, std::string, std::less<>>;
    using Dictionaries = std::map<std::string, std::shared_ptr<const Strings>, std::less<>>;

    static constexpr std::string_view LANG_zh = "zh";
    static constexpr std::string_view LANG_en = "en";
    static constexpr std::string_view LANG_KEY = "Key";

    // The language table, given with the scene.
    std::optional<Engine::TextAsset> LangData;
    Engine::FontPtr TranslateFont;
    std::vector<std::function<void()>> OnChangeLanguage;

    static Translator* Instance() { return s_instance.Get(); }
    static inline std::string CurrentLanguage;
    static inline std::string CurrentLanguageCountry;
    // Null until a translator is made or a lookup asks for it.
    static inline std::unique_ptr<Dictionaries> DictionariesCore;
    static inline std::shared_ptr<const Strings> CurrentStrings;
    static inline std::shared_ptr<const Strings> EnStrings;

    void Awake() override;
    void OnDestroy() override;

    // The device's language and language_country (defaults "zh" and "zh_CN").
    void InitLangCode();
    // Reads LangData into DictionariesCore; a table that does not parse is logged and leaves
    // the maps as they were.
    void InitLangDict();
    // The device's language_country, else its language, else English.
    void ChooseLang();
    bool SetLanguage(std::string_view code);

  private:
    static inline Engine::Ref<Translator> s_instance;
};

}  // namespace Mm::Scripts
