/*
 * Opens prefixed bundles by turning a name and key into a path and a byte offset, each overload
 * narrowing to the last one, which calls the engine. The texture map can be had at once through a
 * bundle or later through a web load and callback; both ways end in ABDecryptMap::FromJson. The
 * manifest bundle is opened without an offset. Failures come back as null or none, not as
 * exceptions of this code.
 */
#include "presentation/resources/ABDecryptUtil.h"

#include <utility>

#include "engine/storage/WebLoader.h"
#include "presentation/resources/PathUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

// The answer of the web loader. A named wait object, not a temporary: what it shares must outlive
// every resumption of the awaiting routine.
struct LoadWait {
    struct State {
        bool done = false;
        Engine::WebLoadResult result;
    };
    // The loader's callback holds its own reference, so a late answer still has a valid place to
    // write to.
    std::shared_ptr<State> state = std::make_shared<State>();
    bool KeepWaiting() const { return !state->done; }
};

}  // namespace

std::string ABDecryptUtil::outputPath() {
    return PathUtil::StreamingAssetsPath() + "Pak/";
}

std::string ABDecryptUtil::mapJsonPath() {
    return outputPath() + "ETextureMap.bytes";
}

std::string ABDecryptUtil::manifestPath() {
    return outputPath() + "Pak";
}

std::optional<ABDecryptMap> ABDecryptUtil::GetABDecryptMap() {
    std::shared_ptr<Engine::AssetBundle> bundle =
        LoadOffsetAssetBundleByPath(mapJsonPath(), MapPrefixBytes);
    const std::string* text = bundle != nullptr ? bundle->FindEntry(MapAssetName) : nullptr;
    std::optional<ABDecryptMap> map =
        text != nullptr ? ABDecryptMap::FromJson(*text) : std::nullopt;
    // The map owns copies of its strings by now, so the bundle can go.
    if (bundle != nullptr) {
        bundle->Unload(false);
    }
    if (!map) {
        LogUtil::LogError("[ABDecryptUtil]GetABDecryptMap Error: " + mapJsonPath());
    }
    return map;
}

Engine::Routine ABDecryptUtil::m_GetABDecryptMap(
    std::function<void(std::optional<ABDecryptMap>)> callback) {
    LoadWait load;
    Engine::WebLoader::Load("file://" + outputPath() + "ETextureMap.bytes",
                            [state = load.state](const Engine::WebLoadResult& result) {
                                // The result is stored before the flag, since the flag alone ends
                                // the wait.
                                state->result = result;
                                state->done = true;
                            });
    co_await load;
    std::optional<ABDecryptMap> map;
    // A load error leaves the map empty just as unreadable JSON does, so one check below covers
    // both.
    if (load.state->result.error.empty()) {
        map = ABDecryptMap::FromJson(load.state->result.bytes);
    }
    if (!map) {
        LogUtil::LogError("[ABDecryptUtil]m_GetABDecryptMap Error: " + outputPath() +
                          "ETextureMap.bytes " + load.state->result.error);
    }
    // Runs after a failure too, with none, so that the caller is not left waiting.
    if (callback) {
        callback(std::move(map));
    }
}

std::optional<Engine::AssetBundleManifest> ABDecryptUtil::LoadAssetBundleManifest() {
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(manifestPath());
    const std::string* text =
        bundle != nullptr ? bundle->FindEntry("AssetBundleManifest") : nullptr;
    return text != nullptr ? Engine::AssetBundleManifest::Parse(*text) : std::nullopt;
}

std::shared_ptr<Engine::AssetBundle> ABDecryptUtil::LoadOffsetAssetBundle(std::string_view abName) {
    return LoadOffsetAssetBundle(abName, DefaultEncryptKey);
}

std::shared_ptr<Engine::AssetBundle> ABDecryptUtil::LoadOffsetAssetBundle(
    std::string_view abName, std::string_view encryptKey) {
    return LoadOffsetAssetBundleByPath(outputPath() + std::string(abName), encryptKey);
}

std::shared_ptr<Engine::AssetBundle> ABDecryptUtil::LoadOffsetAssetBundleByPath(
    const std::string& abPath, std::string_view encryptKey) {
    // The key's UTF-8 bytes are the prefix length: std::string_view holds them as they are.
    return LoadOffsetAssetBundleByPath(abPath, static_cast<std::uint64_t>(encryptKey.size()));
}

std::shared_ptr<Engine::AssetBundle> ABDecryptUtil::LoadOffsetAssetBundleByPath(
    const std::string& abPath, std::uint64_t offset) {
    return Engine::AssetBundle::LoadFromFile(abPath, offset);
}

}  // namespace QuorelCore
