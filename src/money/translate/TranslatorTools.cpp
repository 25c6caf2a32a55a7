#include "money/translate/TranslatorTools.h"

#include <memory>

#include "canvas/RichText.h"
#include "money/translate/Translator.h"

namespace Mm::Scripts {

namespace {

const std::string* Find(const std::shared_ptr<const Translator::Strings>& strings,
                        std::string_view key) {
    if (strings == nullptr) {
        return nullptr;
    }
    const auto found = strings->find(key);
    return found != strings->end() ? &found->second : nullptr;
}

}  // namespace

std::string TranslatorTools::GetTranslate(std::string_view key) {
    if (!Translator::DictionariesCore) {
        Translator::DictionariesCore = std::make_unique<Translator::Dictionaries>();
    }
    if (const std::string* text = Find(Translator::CurrentStrings, key)) {
        return *text;
    }
    if (const std::string* text = Find(Translator::EnStrings, key)) {
        return *text;
    }
    return std::string(key);
}

Canvas::RichText& TranslatorTools::Translate(Canvas::RichText& text, std::string_view key) {
    text.text = GetTranslate(key);
    return text;
}

Canvas::Text& TranslatorTools::Translate(Canvas::Text& text, std::string_view key) {
    text.text = GetTranslate(key);
    return text;
}

}  // namespace Mm::Scripts
