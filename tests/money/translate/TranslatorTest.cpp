/*
 * Runs the translator over a small JSON table and checks which column a device locale selects and
 * which text each key then yields. Make puts a Translator component holding a table into the
 * scene. ChooseFor also sets the engine's culture name, then calls InitLangCode, InitLangDict and
 * ChooseLang in that order, so the codes and the dictionaries are there when the choice is made.
 * The chosen language and the dictionaries are static members of Translator, which is why lookups
 * through TranslatorTools need no component in hand.
 */
#include "money/translate/Translator.h"

#include <gtest/gtest.h>

#include <string>

#include "canvas/RichText.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "money/translate/TranslatorTools.h"
#include "support/EngineFixture.h"

namespace {

using Mm::Scripts::Translator;
using Mm::Scripts::TranslatorTools;

// Collect occurs twice, the second time with an id text alone. Redeem has no zh_CN text and Tips
// has nothing but English, so a lookup can miss in a column that exists.
constexpr const char* Table = R"([
  {"Key": "Collect", "en": "Collect", "id": "Ambil", "zh_CN": "领取"},
  {"Key": "Redeem", "en": "Redeem", "id": "Tukar"},
  {"Key": "Collect", "id": "Ambil!"},
  {"Key": "Tips", "en": "Tips"}
])";

class TranslatorTest : public BrixelTest::EngineFixture {
  protected:
    // The dictionaries are static, so without this reset the next test in the process would still
    // look keys up in this test's table.
    ~TranslatorTest() override {
        Translator::CurrentStrings.reset();
        Translator::EnStrings.reset();
        Translator::DictionariesCore.reset();
    }
    Translator* Make(const std::string& table) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Translator");
        Translator* translator = object->AddComponent<Translator>();
        translator->LangData = Engine::TextAsset{"Lang", "Lang", table};
        return translator;
    }
    // The device's locale as the engine reports it, then the language chosen for it.
    Translator* ChooseFor(const std::string& culture) {
        Engine::Application::SetCultureName(culture);
        Translator* translator = Make(Table);
        translator->InitLangCode();
        translator->InitLangDict();
        translator->ChooseLang();
        return translator;
    }
};

// No Translator component is made here, yet DictionariesCore is set after the first lookup, and an
// unknown key comes back unchanged.
TEST_F(TranslatorTest, WithNoLanguageChosenEveryKeyShowsItself) {
    EXPECT_EQ(TranslatorTools::GetTranslate("Collect"), "Collect");
    EXPECT_NE(Translator::DictionariesCore, nullptr);
    Engine::SceneObject* object = Engine::SceneObject::Create("Label");
    auto* text = object->AddComponent<Canvas::RichText>();
    EXPECT_EQ(TranslatorTools::Translate(*text, "Oops").text, "Oops");
}

// The culture id-ID becomes the country form id_ID. The table has no such column, so the language
// id is chosen, and the second Collect row replaces "Ambil" with "Ambil!".
TEST_F(TranslatorTest, TheTableIsReadByColumnAndALaterDuplicateWins) {
    ChooseFor("id-ID");
    EXPECT_EQ(Translator::Instance()->CurrentLanguageCountry, "id_ID");
    EXPECT_EQ(Translator::CurrentLanguage, "id");
    EXPECT_EQ(TranslatorTools::GetTranslate("Collect"), "Ambil!");
    EXPECT_EQ(TranslatorTools::GetTranslate("Redeem"), "Tukar");
    // Not in the chosen column and no English chosen: the key itself.
    EXPECT_EQ(TranslatorTools::GetTranslate("Tips"), "Tips");
    EXPECT_TRUE(Log().Has("Translator duplicate key Collect, id"));
    EXPECT_TRUE(Log().Has("Android lang: id_ID"));
    EXPECT_TRUE(Log().Has("Translator language is id"));
}

TEST_F(TranslatorTest, TheLanguageIsTheCountryFormThenTheLanguageThenEnglish) {
    struct Case {
        const char* culture;
        const char* chosen;
        const char* collect;
    };
    // zh-CN matches the column zh_CN directly. id-XX has no column id_XX and falls back to id.
    // fr-FR has neither fr_FR nor fr and ends at en.
    const Case cases[] = {
        {"zh-CN", "zh_CN", "领取"},
        {"id-XX", "id", "Ambil!"},
        {"fr-FR", "en", "Collect"},
    };
    for (const Case& c : cases) {
        ChooseFor(c.culture);
        EXPECT_EQ(Translator::CurrentLanguage, c.chosen) << c.culture;
        EXPECT_EQ(TranslatorTools::GetTranslate("Collect"), c.collect) << c.culture;
    }
    // English was chosen last, so it is the fallback of later lookups as well.
    ASSERT_NE(Translator::EnStrings, nullptr);
    EXPECT_EQ(Translator::EnStrings->at("Tips"), "Tips");
}

TEST_F(TranslatorTest, AScriptSuffixOfTheDeviceValueIsCutOff) {
    Translator* translator = Make(Table);
    // The codes are set by hand in place of InitLangCode. Table has neither a zh_CN_#Hans nor a zh
    // column, so the Chinese text is found because the value is cut back to zh_CN first.
    Translator::CurrentLanguage = "zh";
    Translator::CurrentLanguageCountry = "zh_CN_#Hans";
    translator->InitLangDict();
    translator->ChooseLang();
    EXPECT_EQ(Translator::CurrentLanguageCountry, "zh_CN");
    EXPECT_TRUE(Log().Has("langCode:zh_CN, lang:zh"));
    EXPECT_EQ(TranslatorTools::GetTranslate("Collect"), "领取");
}

// An empty culture name is logged and leaves both codes at zh and zh_CN.
TEST_F(TranslatorTest, WithoutALocaleTheDefaultsStay) {
    Engine::Application::SetCultureName("");
    Make(Table)->InitLangCode();
    EXPECT_TRUE(Log().Has("lang null"));
    EXPECT_EQ(Translator::CurrentLanguage, "zh");
    EXPECT_EQ(Translator::CurrentLanguageCountry, "zh_CN");
}

TEST_F(TranslatorTest, ATableThatDoesNotParseIsLoggedAndKeysAreShown) {
    // The first table breaks off inside an object, and the second is valid JSON but an object
    // where a list is needed. Each has its own log message, and in both cases SetLanguage returns
    // false.
    for (const char* table : {"[{\"Key\": ", "{\"Key\": \"Collect\"}"}) {
        Translator* translator = Make(table);
        translator->InitLangDict();
        EXPECT_FALSE(translator->SetLanguage("en"));
        translator->ChooseLang();
        EXPECT_EQ(TranslatorTools::GetTranslate("Collect"), "Collect");
    }
    EXPECT_TRUE(Log().HasContaining("[Translator] language table unreadable: "));
    EXPECT_TRUE(Log().Has("[Translator] language table is not a list"));
}

}  // namespace
