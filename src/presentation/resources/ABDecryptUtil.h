#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/AssetBundle.h"
#include "engine/storage/AssetBundleManifest.h"
#include "engine/time/Routine.h"
#include "presentation/resources/ABDecryptMap.h"

namespace QuorelCore {

// The prefixed bundle files under the shipped "Pak/" folder: each starts with a filler prefix
// that the plain bundle reader does not expect, and is opened at the prefix's length. The
// default prefix is as long as DefaultEncryptKey in UTF-8; the texture map bundle has a prefix
// of MapPrefixBytes. Dormant in this system: nothing calls it.
class ABDecryptUtil {
  public:
    static constexpr std::string_view DefaultEncryptKey = "Brixel.PrefixedAssetBundle";
    static constexpr std::uint64_t MapPrefixBytes = 16;
    static constexpr std::string_view MapAssetName = "assets/etexturemap.bytes";

    // The streaming-assets folder + "Pak/"; the map bundle and the manifest bundle in it.
    static std::string outputPath();
    static std::string mapJsonPath();
    static std::string manifestPath();

    // The texture map out of the map bundle; none (logged) when it cannot be read.
    static std::optional<ABDecryptMap> GetABDecryptMap();
    // Reads "file://" + outputPath + "ETextureMap.bytes" as UTF-8 JSON and passes the map (none
    // when unreadable) to the callback.
    static Engine::Routine m_GetABDecryptMap(
        std::function<void(std::optional<ABDecryptMap>)> callback);
    static std::optional<Engine::AssetBundleManifest> LoadAssetBundleManifest();
    static std::shared_ptr<Engine::AssetBundle> LoadOffsetAssetBundle(std::string_view abName);
    static std::shared_ptr<Engine::AssetBundle> LoadOffsetAssetBundle(std::string_view abName,
                                                                      std::string_view encryptKey);
    static std::shared_ptr<Engine::AssetBundle> LoadOffsetAssetBundleByPath(
        const std::string& abPath, std::string_view encryptKey);
    static std::shared_ptr<Engine::AssetBundle> LoadOffsetAssetBundleByPath(
        const std::string& abPath, std::uint64_t offset);
};

}  // namespace QuorelCore
