/*
 * Reads settings text into a map of sections and writes it back as text. The buffer and file
 * entries both end in InitFormString, which clears the map and passes each trimmed line to
 * ParseLine. The current section and the latest comment live in that loop and are carried from
 * line to line, so the order of lines matters. Lookups never create anything; a section comes into
 * being when a key is first set in it.
 */
#include "data/config/IniDataParser.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "util/text/TextFormat.h"
#include "util/text/Utf16.h"

namespace QuorelCore {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\n";

bool IsComment(std::string_view line) {
    return line.starts_with("//") || line.starts_with('#') || line.starts_with(';');
}

bool IsHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The cause is taken from errno, so call this straight after the failed operation, before another
// call can overwrite it.
[[noreturn]] void ThrowFileError(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += kLineEnd;
}

void AppendSection(std::string& out, const IniDataSection& section) {
    for (const auto& [key, data] : section.datas) {
        // Parsed keys carry an empty, not absent, comment when no comment line came before them,
        // so both cases must be tested to avoid writing blank lines.
        if (data.comment && !data.comment->empty()) {
            AppendLine(out, *data.comment);
        }
        // An absent value is written as "key=", which reads back as a present but empty value.
        AppendLine(out, key + "=" + data.value.value_or(""));
    }
}

}  // namespace

void IniDataParser::InitFormBuffer(std::span<const uint8_t> buffer, const TextEncoding& encoding) {
    InitFormString(encoding.GetString(buffer));
}

void IniDataParser::InitFormFile(const fs::path& path, const TextEncoding& encoding) {
    if (!fs::exists(path)) {
        // The missing parent folders are not created, so such a path ends in the error below. The
        // stream closes with this block, before the file is opened for reading.
        std::ofstream create(path, std::ios::binary);
        if (!create) {
            ThrowFileError("cannot create the settings file", path);
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ThrowFileError("cannot open the settings file", path);
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    if (in.bad()) {
        ThrowFileError("cannot read the settings file", path);
    }
    in.close();
    InitFormBuffer(bytes, encoding);
}

void IniDataParser::InitFormString(std::string_view text) {
    m_ConfigData.clear();
    std::string section;
    std::string comment;
    try {
        std::size_t number = 1;
        std::size_t start = 0;
        while (true) {
            std::size_t end = text.find('\n', start);
            ParseLine(Utf16::Trim(text.substr(start, end - start)), number++, section, comment);
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("initialize is error : ") + e.what());
    }
}

void IniDataParser::ParseLine(std::string_view line, std::size_t number, std::string& section,
                              std::string& comment) {
    if (line.empty()) {
        return;
    }
    if (IsComment(line)) {
        comment = std::string(line);
        return;
    }
    if (IsHeader(line)) {
        // "[net]" has 5 characters, so 3 are taken from index 1, giving "net"; "[]" gives "" and
        // returns to the unnamed section. A header alone stores nothing, so a section without keys
        // is absent from GetString.
        section = std::string(line.substr(1, line.size() - 2));
        return;
    }
    // The first '=' splits the line, so "url=a=b" has the key "url" and the value "a=b", and "k="
    // stores an empty value for which Has is true.
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        throw std::runtime_error(TextFormat::Of("{0} 行填写错误, {1}", number, HintString));
    }
    Set(section, Utf16::Trim(line.substr(0, equals)),
        std::string(Utf16::Trim(line.substr(equals + 1))), comment);
}

void IniDataParser::Set(std::string_view section, std::string_view key,
                        std::optional<std::string> value, std::optional<std::string> comment) {
    auto found = m_ConfigData.find(section);
    if (found == m_ConfigData.end()) {
        found =
            m_ConfigData.emplace(std::string(section), IniDataSection(std::string(section))).first;
    }
    found->second.Set(key, std::move(value), std::move(comment));
}

// The pointer stays valid while other sections are added, since std::map does not move its
// elements, but not after this section is cleared or the text is parsed again.
IniDataSection* IniDataParser::GetSection(std::string_view section) {
    auto found = m_ConfigData.find(section);
    return found == m_ConfigData.end() ? nullptr : &found->second;
}

const IniDataValue* IniDataParser::GetValue(std::optional<std::string_view> section,
                                            std::string_view key) const {
    auto found = m_ConfigData.find(section.value_or(""));
    return found == m_ConfigData.end() ? nullptr : found->second.Get(key);
}

// Null covers three cases alike: no such section, no such key, or a key whose record has no value.
std::optional<std::string> IniDataParser::Get(std::optional<std::string_view> section,
                                              std::string_view key) const {
    const IniDataValue* data = GetValue(section, key);
    return data ? data->value : std::nullopt;
}

// Removing the last key leaves the empty section in the map, so GetString still writes its header;
// ClearSection removes both.
void IniDataParser::Remove(std::string_view section, std::string_view key) {
    if (IniDataSection* found = GetSection(section)) {
        found->Remove(key);
    }
}

void IniDataParser::ClearSection(std::string_view section) {
    auto found = m_ConfigData.find(section);
    if (found != m_ConfigData.end()) {
        m_ConfigData.erase(found);
    }
}

std::string IniDataParser::GetString() const {
    std::string out;
    // The map is ordered by name, and "" sorts before every other name.
    for (const auto& [name, section] : m_ConfigData) {
        if (!name.empty()) {
            AppendLine(out, "[" + name + "]");
        }
        AppendSection(out, section);
    }
    return out;
}

}  // namespace QuorelCore
