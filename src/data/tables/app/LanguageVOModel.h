#pragma once

#include <string>
#include <string_view>

#include "data/config/BaseVOModel.h"
#include "data/config/VOColumns.h"

namespace ProjectApp::Data {

// The language columns before and after the default language's, whose column
// in the documents is "@in" (the value of AppConst::DefaultLanguage).
// clang-format off
#define BRIXEL_LANGUAGE_COLUMNS_BEFORE_IN(X) \
    X(std::string, en)                       \
    X(std::string, zh)                       \
    X(std::string, zh_CN)                    \
    X(std::string, es)                       \
    X(std::string, fr)                       \
    X(std::string, ja)                       \
    X(std::string, de)                       \
    X(std::string, ru)                       \
    X(std::string, pt)
#define BRIXEL_LANGUAGE_COLUMNS_AFTER_IN(X) \
    X(std::string, hi_IN)                   \
    X(std::string, vn)                      \
    X(std::string, tr)                      \
    X(std::string, ar)                      \
    X(std::string, pl)                      \
    X(std::string, th)                      \
    X(std::string, kr)                      \
    X(std::string, uk)                      \
    X(std::string, ro)
// clang-format on

// One user text: the English source text as its key, and its translations.
struct LanguageVO : QuorelCore::Data::BaseVO {
    using BaseVO::BaseVO;
    using Self = LanguageVO;
    BRIXEL_LANGUAGE_COLUMNS_BEFORE_IN(BRIXEL_VO_MEMBER)
    std::string in;
    BRIXEL_LANGUAGE_COLUMNS_AFTER_IN(BRIXEL_VO_MEMBER)

    // `in` stands under "@in" in the documents, as the lookups ask for it.
    static constexpr auto JsonFields = QuorelCore::Concat(
        BaseVO::JsonFields,
        QuorelCore::FieldList{BRIXEL_LANGUAGE_COLUMNS_BEFORE_IN(BRIXEL_VO_JSON_FIELD)
                                  QuorelCore::JsonField{"@in", &LanguageVO::in},
                              BRIXEL_LANGUAGE_COLUMNS_AFTER_IN(BRIXEL_VO_JSON_FIELD)});
};

struct LanguageVOField : QuorelCore::Data::BaseVOField {
    BRIXEL_LANGUAGE_COLUMNS_BEFORE_IN(BRIXEL_VO_COLUMN_NAME)
    static constexpr const char* in = "@in";
    BRIXEL_LANGUAGE_COLUMNS_AFTER_IN(BRIXEL_VO_COLUMN_NAME)
};

class LanguageVOModel : public QuorelCore::Data::BaseVOModel<LanguageVOModel, LanguageVO> {
  public:
    static constexpr std::string_view Head[] = {
        "id", "key", BRIXEL_LANGUAGE_COLUMNS_BEFORE_IN(BRIXEL_VO_HEAD) "@in",
        BRIXEL_LANGUAGE_COLUMNS_AFTER_IN(BRIXEL_VO_HEAD)};
    static constexpr QuorelCore::Data::VOTableInfo Table{
        "Language", "通用配置表/本地配置表/D_多语言表_L(动态多语言).xlsx",
        QuorelCore::Data::VOIdentifyType::Local, Head, QuorelCore::Data::VOIndexes::KeyAndTextView};

    // Every row has its key and an English text to fall back on; keys are
    // unique, which the text view holds to already.
    void Validate() const override;
};

}  // namespace ProjectApp::Data
