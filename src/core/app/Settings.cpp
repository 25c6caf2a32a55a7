/*
 * Reads the JSON settings document into one process-wide State and hands out its values. Load
 * empties the old values, reads and parses the file, then fills the fields one at a time; an
 * unreadable or malformed document fails the load, whereas a bad field is only logged and left at
 * its default. Current loads on first use, and a failed load also counts as done, so it is not
 * repeated until Load or Reset is called.
 */
#include "core/app/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

using Json = nlohmann::json;

struct State {
    // Without a value, nothing has been loaded yet. After a failed load it holds a SettingsValues
    // with empty fields, which is how Current tells the two cases apart.
    std::optional<SettingsValues> values;
    std::filesystem::path defaultPath = "resources/Preset/Settings.json";
};

// Built on the first call, so other static initialisers may use Settings whatever the order in
// which they run.
State& Shared() {
    static State state;
    return state;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, so the byte position ParseObject reports
    // matches the file.
    std::ifstream in(path, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, hence the separate test.
    if (!in || std::filesystem::is_directory(path)) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// The parser's own message can quote the text around the fault, which may be
// the key: only the position is reported.
std::optional<Json> ParseObject(const std::filesystem::path& path, const std::string& text) {
    try {
        Json document = Json::parse(text);
        // An array or a bare value is valid JSON but has no keys for the readers below to look up.
        if (!document.is_object()) {
            LogUtil::LogErrorFormat("[Settings]Settings document is not a JSON object: {0}",
                                    path.string());
            return std::nullopt;
        }
        return document;
    } catch (const Json::parse_error& e) {
        LogUtil::LogErrorFormat("[Settings]Settings document is not valid JSON at byte {0}: {1}",
                                e.byte, path.string());
        return std::nullopt;
    }
}

// False, with a line saying why, when the key is missing or not a text.
bool ReadText(const Json& document, const char* key, std::string& out) {
    const auto it = document.find(key);
    if (it == document.end()) {
        LogUtil::LogWarningFormat("[Settings]Settings document has no {0}", key);
        return false;
    }
    if (!it->is_string()) {
        LogUtil::LogErrorFormat("[Settings]Settings value {0} is not a text", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Appends to out, which must be empty on entry. The list is taken whole or not at all: for ["a",
// 3] the first item is added, the second is refused and out ends up empty.
void ReadTextList(const Json& document, const char* key, std::vector<std::string>& out) {
    const auto it = document.find(key);
    if (it == document.end()) {
        LogUtil::LogWarningFormat("[Settings]Settings document has no {0}", key);
        return;
    }
    if (!it->is_array()) {
        LogUtil::LogErrorFormat("[Settings]Settings value {0} is not a list of texts", key);
        return;
    }
    for (const Json& item : *it) {
        if (!item.is_string()) {
            LogUtil::LogErrorFormat("[Settings]Settings value {0} is not a list of texts", key);
            out.clear();
            return;
        }
        out.push_back(item.get<std::string>());
    }
}

bool IsCipherText(const std::string& text) {
    // The ranges are spelled out because std::isalnum depends on the locale and is undefined for
    // negative char values.
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// A cipher key or vector: 16 ASCII letters and digits. Anything else is
// refused, without quoting it, and left empty.
void ReadCipherText(const Json& document, const char* key, std::string& out) {
    // Read into a local first, so a refused text never reaches out.
    std::string text;
    if (!ReadText(document, key, text)) {
        return;
    }
    if (IsCipherText(text)) {
        out = std::move(text);
    } else {
        LogUtil::LogErrorFormat("[Settings]Settings value {0} must be 16 letters and digits", key);
    }
}

// Optional and quiet when absent; a value that is not a text is refused and left empty.
void ReadOptionalText(const Json& document, const char* key, std::string& out) {
    // ReadText warns about a missing key, so absence is tested here first; a value of the wrong
    // type still gets its error line.
    if (document.contains(key)) {
        ReadText(document, key, out);
    }
}

SettingsValues ValuesOf(const Json& document, const std::filesystem::path& path) {
    SettingsValues values;
    ReadCipherText(document, "AESKey", values.AESKey);
    ReadCipherText(document, "AESIVector", values.AESIVector);
    ReadTextList(document, "WebSocketUrls", values.WebSocketUrls);
    std::string caFile;
    ReadText(document, "WebSocketCAFile", caFile);
    // A missing or empty name must leave the path empty, since joining it would yield the
    // document's folder. With the document at "resources/Preset/Settings.json", "ca.pem" becomes
    // "resources/Preset/ca.pem".
    if (!caFile.empty()) {
        const std::filesystem::path ca(caFile);
        values.WebSocketCAFile = ca.is_absolute() ? ca : path.parent_path() / ca;
    }
    // Optional, off when absent; anything but true or false is refused.
    if (const auto found = document.find("AllowCleartextServer"); found != document.end()) {
        // A number or a quoted "true" does not count, and the value then stays false, the stricter
        // setting.
        if (found->is_boolean()) {
            values.AllowCleartextServer = found->get<bool>();
        } else {
            LogUtil::LogError("[Settings]Settings value AllowCleartextServer is not true or false");
        }
    }
    ReadText(document, "Domain", values.Domain);
    ReadText(document, "CrashReportAppIDForAndroid", values.CrashReportAppIDForAndroid);
    ReadText(document, "CrashReportAppIDForiOS", values.CrashReportAppIDForiOS);
    ReadOptionalText(document, "ContactEmail", values.ContactEmail);
    ReadOptionalText(document, "ContactPhone", values.ContactPhone);
    ReadOptionalText(document, "RedeemEmail", values.RedeemEmail);
    return values;
}

}  // namespace

// The reference points into the shared state: a later Load overwrites the values behind it, and
// Reset destroys them, so callers should not keep it across either.
const SettingsValues& Settings::Current() {
    if (!Shared().values) {
        Load();
    }
    return *Shared().values;
}

bool Settings::Load() {
    return Load(DocumentPath());
}

bool Settings::Load(const std::filesystem::path& path) {
    State& state = Shared();
    // Emptied before any step can fail, so a failed reload never leaves the previous document's
    // values in force.
    state.values = SettingsValues{};
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        LogUtil::LogErrorFormat("[Settings]Settings document cannot be read: {0}", path.string());
        return false;
    }
    const std::optional<Json> document = ParseObject(path, *text);
    if (!document) {
        return false;
    }
    state.values = ValuesOf(*document, path);
    LogUtil::LogFormat("[Settings]Loaded {0}", path.string());
    return true;
}

std::filesystem::path Settings::DefaultPath() {
    return Shared().defaultPath;
}

// Takes effect at the next Load without a path; values already loaded stay as they are.
void Settings::SetDefaultPath(std::filesystem::path path) {
    Shared().defaultPath = std::move(path);
}

std::filesystem::path Settings::DocumentPath() {
    const char* named = std::getenv(EnvironmentVariable);
    if (named != nullptr && *named != '\0') {
        return named;
    }
    return DefaultPath();
}

void Settings::Reset() {
    Shared() = State{};
}

}  // namespace ProjectApp
