// Loading the built-in client configuration document: the whole road of the
// configuration manager (read the asset, decode, parse into the map of
// tables, every client table reading and indexing its rows, completion),
// against Base64-decoding, deciphering and parsing the same bytes with the
// bare libraries (OpenSSL, nlohmann-json).

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/app/AppConst.h"
#include "core/app/Settings.h"
#include "core/startup/ConfigMgrRegister.h"
#include "core/startup/LayerSeams.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigPacker.h"
#include "data/config/ConfigVOVersion.h"
#include "data/config/JsonConfigParser.h"
#include "engine/storage/Resources.h"
#include "util/codec/EncryptConst.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace {

const std::filesystem::path kResources = BRIXEL_RESOURCES_DIR;

// Null means the file could not be opened; an empty file gives an empty string instead. Binary
// mode keeps the bytes unchanged on platforms that translate line ends.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The document's text, with the build's key in place; null when the build
// has not packed it.
const std::optional<std::string>& ClientDocument() {
    // Runs once per process. The settings must be loaded before the key and vector are taken from
    // them, and the decoders further down rely on both being set here. A missing document is
    // remembered too, so a later call does not look for it again.
    static const std::optional<std::string> text = [] {
        ProjectApp::Settings::Load(kResources / "Preset/Settings.json");
        QuorelCore::EncryptConst::SetAES_Key(ProjectApp::Settings::Current().AESKey);
        QuorelCore::EncryptConst::SetAES_IVector(ProjectApp::Settings::Current().AESIVector);
        return ReadFile(ProjectApp::Data::ConfigPacker::ClientDocumentPath(kResources));
    }();
    return text;
}

// Each benchmark calls this first: it triggers the loading above and guards the later dereferences
// of the document. SkipWithError does not leave the benchmark function, so the caller must return
// on false.
bool HasClientDocument(benchmark::State& state) {
    if (!ClientDocument()) {
        state.SkipWithError("the build has not packed the client document");
        return false;
    }
    return true;
}

void CountDocumentBytes(benchmark::State& state) {
    // Counts the Base64 text as stored, not the decoded JSON, and so gives the three benchmarks a
    // common measure. The document must be present.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ClientDocument()->size()));
}

// Base64, AES-128-CBC without padding, cut at the first zero byte, parse.
nlohmann::json BareDecode(const std::string& text, const std::string& key, const std::string& iv) {
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    // EVP_DecodeBlock counts the bytes that stand for '=' padding as output, so they are taken off
    // here. For 24 characters ending in "==" it returns 18; the last other character is at index
    // 21, 24 - 21 - 1 is 2, and 16 bytes remain, one AES block. The text must end with its
    // padding, with nothing after it.
    length -= static_cast<int>(text.size() - text.find_last_not_of('=') - 1);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    // OpenSSL must not look for its own padding scheme here; the fill stays in the output and is
    // cut off below.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::vector<unsigned char> plain(static_cast<std::size_t>(length) + 16);
    int written = 0;
    int last = 0;
    EVP_DecryptUpdate(ctx.get(), plain.data(), &written, bytes.data(), length);
    EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last);
    std::string json(reinterpret_cast<const char*>(plain.data()),
                     static_cast<std::size_t>(written + last));
    // Raw zero bytes cannot occur inside JSON text, so the first one marks the start of the fill:
    // 30 bytes of JSON in two blocks are followed by 2 zeros and cut to 30. Without a zero byte
    // the whole string is kept.
    json.resize(json.find_first_of('\0') == std::string::npos ? json.size()
                                                              : json.find_first_of('\0'));
    return nlohmann::json::parse(json);
}

void BM_LoadClientDocumentThroughConfigMgr(benchmark::State& state) {
    if (!HasClientDocument(state)) {
        return;
    }
    Engine::Resources::SetRoot(kResources);
    ProjectApp::LayerSeams::Fill();
    // This flag and the settings around it are global and are not restored, so they stay in force
    // for the benchmarks that run afterwards.
    LogUtil::IsEnableLog = false;
    QuorelCore::AppConst::ConfigInternalVersion =
        ProjectApp::Data::ConfigVOVersion::InternalVersion;
    QuorelCore::AppConst::IsConfigRollback = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Registration is repeated in each round because the Dispose below undoes it, and it is
        // kept off the clock so that only the parsing call is measured.
        ProjectApp::ConfigMgrRegister::AutoRegisterConfig();
        state.ResumeTiming();
        QuorelCore::ConfigMgr::Instance()->ParseAllClientConfig();
        state.PauseTiming();
        // Fresh, empty tables and manager for the next round.
        QuorelCore::ConfigMgr::Instance()->Dispose();
        state.ResumeTiming();
    }
    CountDocumentBytes(state);
}
BENCHMARK(BM_LoadClientDocumentThroughConfigMgr)->Unit(benchmark::kMillisecond);

void BM_DecodeClientDocumentWithTheSystemCodec(benchmark::State& state) {
    if (!HasClientDocument(state)) {
        return;
    }
    for (auto _ : state) {
        // The text is already in memory, so this times decoding and parsing alone, without the
        // file access or the work of the tables.
        benchmark::DoNotOptimize(QuorelCore::SerializeUtil::Parse(
            QuorelCore::JsonConfigParser::DecodeDocument(*ClientDocument())));
    }
    CountDocumentBytes(state);
}
BENCHMARK(BM_DecodeClientDocumentWithTheSystemCodec)->Unit(benchmark::kMillisecond);

void BM_DecodeClientDocumentWithBareLibraries(benchmark::State& state) {
    if (!HasClientDocument(state)) {
        return;
    }
    // Valid only after HasClientDocument, whose first call puts the key and vector in place.
    const std::string key = QuorelCore::EncryptConst::AES_Key();
    const std::string iv = QuorelCore::EncryptConst::AES_IVector();
    const auto expected = QuorelCore::SerializeUtil::Parse(
        QuorelCore::JsonConfigParser::DecodeDocument(*ClientDocument()));
    // Checks once, before timing, that both roads give the same document. The system's result is
    // dumped and parsed again as plain nlohmann::json, which sorts object keys, so {"b":1,"a":2}
    // and {"a":2,"b":1} compare equal.
    if (BareDecode(*ClientDocument(), key, iv).dump() !=
        nlohmann::json::parse(expected.dump()).dump()) {
        state.SkipWithError("the bare decoding does not give the document");
        return;
    }
    for (auto _ : state) {
        // Each round allocates its buffers and cipher context anew and frees the parsed tree, all
        // within the measured time.
        benchmark::DoNotOptimize(BareDecode(*ClientDocument(), key, iv));
    }
    CountDocumentBytes(state);
}
BENCHMARK(BM_DecodeClientDocumentWithBareLibraries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
