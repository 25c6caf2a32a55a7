/*
 * Loads everything the server hands out into one `ServerContent`: three JSON files from the server
 * folder, then the design tables run through the packer. Each step reports failure through `fault`
 * and ends the load, so a caller gets either the whole content or none. The packed set's hash, zip
 * and document all derive from a single JSON text and so describe the same set.
 */
#include "devserver/ServerContent.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "core/app/AppConst.h"
#include "core/startup/ConfigMgrRegister.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigPacker.h"
#include "data/config/ConfigVOVersion.h"
#include "data/config/JsonConfigParser.h"
#include "util/codec/ZlibHelper.h"
#include "util/json/SerializeUtil.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

// A file that cannot be opened, does not parse or holds something other than an object, such as an
// array, gives null with the path in `fault`. Parser exceptions end here and do not reach the
// caller.
std::optional<Json> ReadObject(const std::filesystem::path& path, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = "cannot read " + path.string();
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        Json json = QuorelCore::SerializeUtil::Parse(text);
        if (json.is_object()) {
            return json;
        }
        fault = path.string() + ": not a JSON object";
    } catch (const std::exception& e) {
        fault = path.string() + ": " + e.what();
    }
    return std::nullopt;
}

// The client set through the packer, which checks every table as the client
// would read it.
bool PackSet(const std::filesystem::path& content, ServerContent& out, std::string& fault) {
    QuorelCore::AppConst::ConfigInternalVersion =
        ProjectApp::Data::ConfigVOVersion::InternalVersion;
    // The config manager is shared by the whole process, so the tables are registered only when
    // none are there yet; a second load reuses them.
    if (QuorelCore::ConfigMgr::Instance()->ConfigVOModels().empty()) {
        ProjectApp::ConfigMgrRegister::AutoRegisterConfig();
    }
    const auto tables = ProjectApp::Data::ConfigPacker::TablesOf(
        QuorelCore::ConfigMgr::Instance()->ConfigVOModels());
    std::vector<std::string> faults;
    auto documents = ProjectApp::Data::ConfigPacker::Read(tables, content, faults);
    if (!faults.empty()) {
        // Only the first fault is passed on, even when the packer found several.
        fault = faults.front();
        return false;
    }
    // The server's tables are the client's plus the local ones, with the local rows winning where
    // a name is in both. The set below is dumped from the client part alone, so local rows do not
    // reach it.
    out.tables = documents.client;
    for (auto& [name, rows] : documents.local.items()) {
        out.tables[name] = rows;
    }
    out.setJson = QuorelCore::SerializeUtil::Dump(documents.client);
    out.setHash = ServerContent::Md5Hex(out.setJson);
    out.setZip = QuorelCore::ZlibHelper::CompressString(out.setJson, 9).value_or("");
    out.setDocument = QuorelCore::JsonConfigParser::EncodeDocument(out.setJson);
    return true;
}

}  // namespace

std::optional<ServerContent> ServerContent::Load(const std::filesystem::path& content,
                                                 const std::filesystem::path& serverContent,
                                                 std::string& fault) {
    ServerContent loaded;
    std::optional<Json> newPlayer = ReadObject(serverContent / "NewPlayer.json", fault);
    // Each file is read only if the one before it succeeded, so `fault` names the first that
    // failed and testing `gifts` alone covers all three.
    std::optional<Json> conf =
        newPlayer ? ReadObject(serverContent / "Conf.json", fault) : std::nullopt;
    std::optional<Json> gifts =
        conf ? ReadObject(serverContent / "GiftCatalogue.json", fault) : std::nullopt;
    if (!gifts) {
        return std::nullopt;
    }
    loaded.gifts = std::move(*gifts);
    loaded.newPlayer = std::move(*newPlayer);
    loaded.conf = std::move(*conf);
    // Hashes the dumped text, not the file's bytes, so changing only the whitespace in Conf.json
    // leaves the hash as it was.
    loaded.confHash = Md5Hex(QuorelCore::SerializeUtil::Dump(loaded.conf));
    if (!PackSet(content, loaded, fault)) {
        return std::nullopt;
    }
    return loaded;
}

std::string ServerContent::Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3f becomes "3f"; MD5's 16 bytes give 32 digits.
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 15];
    }
    return hex;
}

}  // namespace DevServer
