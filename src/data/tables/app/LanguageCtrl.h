#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The localised user texts. Every user text is written in English where it is
// used and passed through Get, which looks it up in the Language table: the
// text of the language in use, else the English text, else the key itself.
//
// A controller of the module registry: the registry's controller base calls
// OnInit, AddListener and OnDispose in its phases, and removes what AddListener added.
class LanguageCtrl : public QuorelCore::BaseCtrl {
  public:
    static LanguageCtrl* Instance() { return s_instance; }

    // Set once the local tables have loaded: the language columns available
    // (null while multi-language is off) and the column in use.
    std::optional<std::vector<std::string>> supportLanguages;
    std::optional<std::string> currLanguage;

    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

    std::string Get(std::string_view key) const;
    // As Get, but `rawText` when multi-language is off or neither column has the key.
    std::string Get(std::string_view key, std::string_view rawText) const;
    bool IsUse() const;
    // The rupiah per dollar of the exchange-rate table's third row; 14285
    // without that row.
    double GetValue() const;

    void OnLocalConfigInitComplete(const QuorelCore::Payload& payload);

  private:
    static inline LanguageCtrl* s_instance = nullptr;
    // Columns of the text view that are no languages.
    static constexpr std::string_view m_IgnoreFields[] = {"id", "key", "keyDesc"};

    // The text in the current column, else in the built-in language's.
    const std::string* Find(std::string_view key) const;
};

}  // namespace ProjectApp
