#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/config/IniDataSection.h"
#include "util/text/TextEncoding.h"

namespace QuorelCore {

// Sectioned key=value settings text with comment lines ("#", ";" or "//").
// Keys outside any section live in the section "".
class IniDataParser {
  public:
    static constexpr std::string_view HintString =
        "注释使用 # ; //  数据格式为 key=value, 不支持回车";
    using Sections = std::map<std::string, IniDataSection, std::less<>>;

    IniDataParser() = default;
    IniDataParser(std::span<const uint8_t> buffer, const TextEncoding& encoding) {
        InitFormBuffer(buffer, encoding);
    }
    IniDataParser(const std::filesystem::path& path, const TextEncoding& encoding) {
        InitFormFile(path, encoding);
    }
    explicit IniDataParser(std::string_view text) { InitFormString(text); }

    // Decodes all the bytes (an invalid sequence reads as U+FFFD) and parses them.
    void InitFormBuffer(std::span<const uint8_t> buffer, const TextEncoding& encoding);
    // Creates an empty file when there is none. File errors reach the caller as
    // std::filesystem::filesystem_error.
    void InitFormFile(const std::filesystem::path& path, const TextEncoding& encoding);
    // Clears every section and parses the text. A line that is neither blank,
    // comment, header nor key=value stops the parse with std::runtime_error
    // ("initialize is error : " …); the keys before it stay.
    void InitFormString(std::string_view text);

    void Set(std::string_view section, std::string_view key, std::optional<std::string> value,
             std::optional<std::string> comment);
    void Set(std::string_view section, std::string_view key, std::optional<std::string> value) {
        Set(section, key, std::move(value), std::nullopt);
    }
    void Set(std::string_view key, std::optional<std::string> value) {
        Set("", key, std::move(value), std::nullopt);
    }

    const Sections& GetData() const { return m_ConfigData; }
    IniDataSection* GetSection(std::string_view section = "");

    // An absent section means "".
    std::optional<std::string> Get(std::string_view key) const { return Get("", key); }
    std::optional<std::string> Get(std::optional<std::string_view> section,
                                   std::string_view key) const;
    const IniDataValue* GetValue(std::string_view key) const { return GetValue("", key); }
    const IniDataValue* GetValue(std::optional<std::string_view> section,
                                 std::string_view key) const;
    bool Has(std::string_view key) const { return Has("", key); }
    bool Has(std::optional<std::string_view> section, std::string_view key) const {
        return Get(section, key).has_value();
    }

    void Remove(std::string_view key) { Remove("", key); }
    void Remove(std::string_view section, std::string_view key);
    void ClearSection(std::string_view section = "");
    void ClearData() { m_ConfigData.clear(); }

    // The section "" first, without a header, then the others in name order;
    // each key's comment line (when not empty) before its key=value line.
    std::string GetString() const;

  private:
    void ParseLine(std::string_view line, std::size_t number, std::string& section,
                   std::string& comment);

    Sections m_ConfigData;
};

}  // namespace QuorelCore
