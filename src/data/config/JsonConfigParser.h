#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "util/json/JsonCodec.h"

namespace QuorelCore {

// A configuration failure that has been reported already (the error line and
// AppMsg::System_ConfigInitError): the table's load ends with it, and so does
// the loading of its category.
class ConfigParseException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads one table's rows out of its category's configuration document. The
// first table of a category decodes the document; the others read the kept
// one until the category completes and drops it. Loading is synchronous: the
// constructor runs the whole load, the callback included. Main thread only.
class JsonConfigParser {
  public:
    using Callback = std::function<void(JsonConfigParser&)>;

    // One decoded document.
    struct ConfigData {
        // The path it was read from.
        std::string assetPath;
        // Table name -> that table's JSON array; null until the whole
        // document has decoded.
        std::optional<std::unordered_map<std::string, Json>> allConfigDict;
    };

    // All text assets are loaded synchronously.
    static constexpr bool IsSyncLoadMode = true;

    // Starts the load at once: the callback runs before the constructor
    // returns, unless the load fails, which throws ConfigParseException.
    JsonConfigParser(std::string assetPath, std::string configName, bool isLocal,
                     Callback onConfigParser);
    JsonConfigParser(const JsonConfigParser&) = delete;
    JsonConfigParser& operator=(const JsonConfigParser&) = delete;

    // Hands the table's JSON array of rows to `read` (the table's own reading
    // into its row type). No document, no array of this table's name, or an
    // exception from `read` (JsonError for a row that does not fit the row
    // type): the failure is reported and ConfigParseException thrown.
    template <class Reader>
    void ParseConfig(Reader&& read);

    // The encoding of the built-in documents: Base64 of the AES ciphertext
    // (EncryptConst's key and vector) of the zero-padded JSON text. Decoding
    // throws FormatException or CryptographicException on text that is not one.
    static std::string EncodeDocument(std::string_view json);
    static std::string DecodeDocument(std::string_view text);

    // "W" + the hash of the last stored server configuration; null without one.
    static std::optional<std::string> GetAgoServerConfigVersion();
    // Where the server configuration of that version is stored; null for none.
    static std::optional<std::string> GetServerConfigPath(
        const std::optional<std::string>& version);

    // Drop a category's document, logging what it held.
    static void ReleaseLocalConfigJson();
    static void ReleaseClientConfigJson();

    // The decoded documents while their category loads; null otherwise.
    static const ConfigData* LocalConfigData() { return s_LocalConfigData.get(); }
    static const ConfigData* ClientConfigData() { return s_ClientConfigData.get(); }

    // Reports a configuration error: the channel state becomes
    // ConfigParseError and AppMsg::System_ConfigInitError goes out. A parser
    // reports at most once, whatever else fails after.
    void NotificationErrorMsg();

    // Drops the callback.
    void Dispose();
    // Reads "Assets/_Res/Resources/" + assetPath + ".bytes" from the working
    // folder and continues as after any read. Nothing calls it at present.
    void IOLoadConfig();

    const std::string& EditorAssetPath() const { return editorAssetPath; }
    const std::string& AssetPath() const { return assetPath; }
    const std::string& ConfigName() const { return configName; }
    bool IsLocal() const { return isLocal; }

  private:
    void Load();
    void LoadLocal();
    void LoadClient();
    // The server file or, with the advance switch, the built-in document;
    // false when neither road applies.
    bool LoadChosenClientDocument();
    void LoadFallbackClientDocument();
    void LoadBuiltInAsset();
    void IOLoadFile(const std::string& path);
    void OnLoaded(const std::string& text);
    void ReadConfig(const std::string& text);
    void RunCallback();

    // The kept document of this parser's category, created on demand.
    std::unique_ptr<ConfigData>& CategoryData() const;
    const Json& TableArray();
    [[noreturn]] void Fail(std::string_view failure);

    static void ReleaseConfigJson(std::unique_ptr<ConfigData>& data, std::string_view name);

    static inline std::unique_ptr<ConfigData> s_LocalConfigData;
    static inline std::unique_ptr<ConfigData> s_ClientConfigData;

    std::string editorAssetPath;
    std::string assetPath;
    std::string configName;
    bool isLocal;
    Callback onConfigParser;
    bool hasReportedError = false;
};

template <class Reader>
void JsonConfigParser::ParseConfig(Reader&& read) {
    const Json& rows = TableArray();
    try {
        read(rows);
    } catch (const std::exception& e) {
        // Rows come from outside: whatever the table fails on, its load fails.
        Fail(e.what());
    }
}

}  // namespace QuorelCore
