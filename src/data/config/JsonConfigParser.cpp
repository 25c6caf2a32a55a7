/*
 * Loads the rows of one design table. The first table of a category reads and decodes the whole
 * document, which is kept in a static slot for that category; later tables reuse it until it is
 * released. Loading starts in the constructor: a source is picked, its text is parsed into a map
 * by table name, and the callback runs, able to fetch its rows through TableArray. A client table
 * whose chosen source fails goes on to the fallback. Failures found here are notified, then thrown
 * as ConfigParseException.
 */
#include "data/config/JsonConfigParser.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "data/config/ConfigLoadHooks.h"
#include "data/config/PathConst.h"
#include "engine/storage/TextAsset.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> ReadFileText(const std::string& path) {
    std::error_code error;
    // IsFile is true for a folder as well, and on some platforms a stream can open one, so folders
    // are turned away before the read.
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// A decoded document: an object of table name -> rows. Whether each member
// is an array is the business of the table that reads it.
std::unordered_map<std::string, Json> TablesOf(Json document) {
    if (!document.is_object()) {
        JsonCodec::Fail("an object", document);
    }
    std::unordered_map<std::string, Json> tables;
    tables.reserve(document.size());
    // The document was taken by value and is discarded afterwards, so the rows can be moved out of
    // it instead of copied.
    for (auto& [name, rows] : document.items()) {
        tables.insert_or_assign(name, std::move(rows));
    }
    return tables;
}

}  // namespace

// editorAssetPath copies the parameter before assetPath moves from it, which needs the members to
// be declared in that order. It keeps the built-in path, while assetPath may later be changed to a
// server file.
JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName, bool isLocal,
                                   Callback onConfigParser)
    : editorAssetPath(assetPath),
      assetPath(std::move(assetPath)),
      configName(std::move(configName)),
      isLocal(isLocal),
      onConfigParser(std::move(onConfigParser)) {
    Load();
}

void JsonConfigParser::Load() {
    if (isLocal) {
        LoadLocal();
    } else {
        LoadClient();
    }
}

void JsonConfigParser::LoadLocal() {
    // A filled slot means that an earlier table has already loaded the document, so only this
    // table's callback is left to run.
    if (s_LocalConfigData) {
        RunCallback();
        return;
    }
    LoadBuiltInAsset();
}

void JsonConfigParser::LoadClient() {
    if (s_ClientConfigData) {
        RunCallback();
        return;
    }
    // Whatever goes wrong on the chosen road, the first table's own loading
    // included, leads to the fallback; a configuration failure has been
    // reported by then.
    try {
        if (LoadChosenClientDocument()) {
            return;
        }
    } catch (const std::exception&) {
    }
    LoadFallbackClientDocument();
}

bool JsonConfigParser::LoadChosenClientDocument() {
    // With this switch the stored version's file is used if it exists, and the built-in document
    // otherwise, so the branch returns true or throws. Without it, a missing version or file
    // returns false and leaves the choice to the fallback.
    if (AppConst::IsConfigAdvanceInit) {
        const std::optional<std::string> version = GetAgoServerConfigVersion();
        const std::optional<std::string> path = GetServerConfigPath(version);
        if (version && path && IsFile(*path)) {
            assetPath = *path;
            IOLoadFile(assetPath);
        } else {
            assetPath = editorAssetPath;
            LoadBuiltInAsset();
        }
        return true;
    }
    if (!AppConst::ConfigServerVersion.empty()) {
        // The result has a value here, because GetServerConfigPath gives null only for an absent
        // version.
        assetPath = *GetServerConfigPath(AppConst::ConfigServerVersion);
        if (IsFile(assetPath)) {
            IOLoadFile(assetPath);
            return true;
        }
    }
    return false;
}

void JsonConfigParser::LoadFallbackClientDocument() {
    // assetPath may still name the server file that failed; it must be put back, since ReadConfig
    // compares it with editorAssetPath to choose the decoding.
    if (AppConst::IsConfigRollback) {
        assetPath = editorAssetPath;
        LogUtil::Log("[JsonConfigParser]Read Rollback Config");
        LoadBuiltInAsset();
        return;
    }
    LogUtil::LogError("[JsonConfigParser]Error: No Read Config!");
    NotificationErrorMsg();
    throw ConfigParseException("No Read Config!");
}

void JsonConfigParser::LoadBuiltInAsset() {
    std::optional<std::string> text;
    if (ConfigLoadHooks::LoadTextAsset != nullptr) {
        // The lambda writes to a local variable that is tested right after the call, so the hook
        // has to invoke it before returning. A null hook, a null asset and a late call all count
        // as no text.
        ConfigLoadHooks::LoadTextAsset(
            assetPath,
            [&text](const Engine::TextAsset* asset) {
                if (asset != nullptr) {
                    text = asset->text;
                }
            },
            IsSyncLoadMode);
    }
    if (!text) {
        // The loader has logged the missing asset; without a document the
        // category cannot load.
        Fail(TextFormat::Of("No text asset at {0}", assetPath));
    }
    OnLoaded(*text);
}

void JsonConfigParser::IOLoadFile(const std::string& path) {
    const std::optional<std::string> text = ReadFileText(path);
    if (!text) {
        Fail(TextFormat::Of("Could not read {0}", path));
    }
    OnLoaded(*text);
}

void JsonConfigParser::IOLoadConfig() {
    assetPath = "Assets/_Res/Resources/" + assetPath + ".bytes";
    IOLoadFile(assetPath);
}

void JsonConfigParser::OnLoaded(const std::string& text) {
    // ReadConfig throws on failure, so the callback runs only on a document that was parsed.
    ReadConfig(text);
    RunCallback();
}

void JsonConfigParser::ReadConfig(const std::string& text) {
    std::unique_ptr<ConfigData>& data = CategoryData();
    // The slot is replaced before parsing. After a failed parse it therefore holds an entry
    // without a table map, which later tables of the category find and TableArray rejects.
    data = std::make_unique<ConfigData>();
    data->assetPath = assetPath;
    try {
        // The path selects the format: local documents and the built-in client one go through
        // DecodeDocument, while a client document read from any other path goes through
        // JsonEncryptUtil with AppConst::ConfigHash.
        if (isLocal || assetPath == editorAssetPath) {
            data->allConfigDict = TablesOf(SerializeUtil::Parse(DecodeDocument(text)));
        } else {
            std::optional<Json> document =
                JsonEncryptUtil::ReadFormText<Json>(assetPath, text, AppConst::ConfigHash);
            if (!document) {
                throw JsonError("the file deciphered to an empty text");
            }
            data->allConfigDict = TablesOf(std::move(*document));
        }
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

// The callback is dropped once it has run to its end: a first client table
// that failed on the server file runs it again on the fallback document.
void JsonConfigParser::RunCallback() {
    if (onConfigParser) {
        onConfigParser(*this);
        onConfigParser = nullptr;
    }
}

// Only this table's callback is dropped; the shared document stays for the other tables.
void JsonConfigParser::Dispose() {
    onConfigParser = nullptr;
}

std::unique_ptr<JsonConfigParser::ConfigData>& JsonConfigParser::CategoryData() const {
    return isLocal ? s_LocalConfigData : s_ClientConfigData;
}

// The reference points into the category's shared document, so it must not be kept after that
// document is released or replaced.
const Json& JsonConfigParser::TableArray() {
    const std::unique_ptr<ConfigData>& data = CategoryData();
    if (!data || !data->allConfigDict) {
        Fail("No configuration document");
    }
    const auto found = data->allConfigDict->find(configName);
    if (found == data->allConfigDict->end()) {
        Fail(TextFormat::Of("No table {0} in {1}", configName, data->assetPath));
    }
    if (!found->second.is_array()) {
        // JsonCodec builds the message and throws JsonError; catching it here turns it into the
        // same reported ConfigParseException as the other failures.
        try {
            JsonCodec::Fail("an array", found->second);
        } catch (const JsonError& e) {
            Fail(e.what());
        }
    }
    return found->second;
}

void JsonConfigParser::Fail(std::string_view failure) {
    NotificationErrorMsg();
    LogUtil::LogErrorFormat("[JsonConfigParser]{0} Error: {1}", configName, failure);
    throw ConfigParseException(std::string(failure));
}

void JsonConfigParser::NotificationErrorMsg() {
    // The flag is set before the hook and the dispatch, so a failure raised while they run does
    // not notify again. Fail still logs and throws each time.
    if (hasReportedError) {
        return;
    }
    hasReportedError = true;
    if (ConfigLoadHooks::ReportConfigParseError != nullptr) {
        ConfigLoadHooks::ReportConfigParseError();
    }
    AppDispatcher::Instance()->Dispatch(AppMsg::System_ConfigInitError);
}

std::string JsonConfigParser::EncodeDocument(std::string_view json) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(json));
}

// Undoes EncodeDocument in reverse order: Base64 back to bytes first, then the decryption to JSON
// text.
std::string JsonConfigParser::DecodeDocument(std::string_view text) {
    return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(text));
}

std::optional<std::string> JsonConfigParser::GetAgoServerConfigVersion() {
    if (!PrefsUtil::HasKey(PrefsKeys::LoginCtrl_wssGameConfigLocalHash)) {
        return std::nullopt;
    }
    const std::string hash = PrefsUtil::ReadString(PrefsKeys::LoginCtrl_wssGameConfigLocalHash);
    // An empty stored hash counts as none; otherwise the bare prefix would pass for a version.
    // With the hash "ab12" the result is "Wab12".
    if (hash.empty()) {
        return std::nullopt;
    }
    return PathConst::WssGameConfigFilePrefix + hash;
}

std::optional<std::string> JsonConfigParser::GetServerConfigPath(
    const std::optional<std::string>& version) {
    if (!version) {
        return std::nullopt;
    }
    // An unset hook counts as false and selects the obsolete folder. The folder text must end with
    // its own separator, since the version is appended directly: "Wab12" adds "Wab12.bytes".
    const bool isAppWssUrl =
        ConfigLoadHooks::IsAppWssUrl != nullptr && ConfigLoadHooks::IsAppWssUrl();
    const std::string folder =
        isAppWssUrl ? PathConst::WssConfigDir() : PathConst::ObsoleteConfigDir();
    return folder + *version + ".bytes";
}

void JsonConfigParser::ReleaseLocalConfigJson() {
    ReleaseConfigJson(s_LocalConfigData, "Local");
}

void JsonConfigParser::ReleaseClientConfigJson() {
    ReleaseConfigJson(s_ClientConfigData, "Client");
}

void JsonConfigParser::ReleaseConfigJson(std::unique_ptr<ConfigData>& data,
                                         std::string_view category) {
    // A slot that is empty or was left by a failed parse logs an empty path and a count of 0. The
    // logging must come before the reset, which frees the data it reads; the next table of the
    // category then loads the document anew.
    const bool hasMap = data && data->allConfigDict;
    LogUtil::LogFormat("[JsonConfigParser]{0}ConfigJson AssetPath: {1}", category,
                       hasMap ? data->assetPath : std::string());
    LogUtil::LogFormat("[JsonConfigParser]{0}ConfigJson Raw Count: {1}", category,
                       hasMap ? data->allConfigDict->size() : std::size_t{0});
    data.reset();
}

}  // namespace QuorelCore
