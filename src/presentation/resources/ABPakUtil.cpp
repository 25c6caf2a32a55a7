/*
 * Derives a bundle name from an asset path. GetABPak cuts off the top folder, looks up its pack
 * type, lets the helper of that type build the name and appends the extension. Both lookups read
 * the tables of ABPakConst, so its Init must run first. Letter case is kept here; ABPacker lowers
 * it afterwards.
 */
#include "presentation/resources/ABPakUtil.h"

#include "core/app/AppConst.h"
#include "presentation/resources/ABPakConst.h"

namespace QuorelCore {

std::string ABPakUtil::GetAssetConstPath(std::string_view assetPath) {
    const std::size_t slash = assetPath.find('/');
    // The slash stays on, to match the table keys: "Audio/Bgm/Menu" gives "Audio/".
    return slash == std::string_view::npos ? std::string()
                                           : std::string(assetPath.substr(0, slash + 1));
}

std::optional<ABBuildPakType> ABPakUtil::GetABBuildPakType(std::string_view topFolder) {
    auto found = ABPakConst::PakTypeDic.find(std::string(topFolder));
    if (found == ABPakConst::PakTypeDic.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> ABPakUtil::GetABOneSharedPak(std::string_view topFolder) {
    auto found = ABPakConst::OneSharedPakDic.find(std::string(topFolder));
    if (found == ABPakConst::OneSharedPakDic.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string ABPakUtil::GetABSingleGroupPak(std::string_view topFolder) {
    std::string_view name = topFolder;
    // The folder name is repeated as the file name: "DynamicFont/" gives
    // "DynamicFont/DynamicFont".
    if (name.ends_with('/')) {
        name.remove_suffix(1);
    }
    return std::string(topFolder) + std::string(name);
}

std::optional<std::string> ABPakUtil::GetABMultiGroupPak(std::string_view assetPath) {
    const std::size_t first = assetPath.find('/');
    // Without a first slash the search is not repeated: npos + 1 would wrap to 0 and start over.
    const std::size_t second =
        first == std::string_view::npos ? first : assetPath.find('/', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    // Everything below the second level shares a bundle: "Prefab/UI/Main" and "Prefab/UI/Sub/Icon"
    // both give "Prefab/UI", while "Prefab/Main" has no second slash and gives none.
    return std::string(assetPath.substr(0, second));
}

// The whole path is the name, so assets share a bundle only when their paths differ in nothing but
// the extension, which ABPacker strips.
std::string ABPakUtil::GetABAloneObjPathPak(std::string_view assetPath) {
    return std::string(assetPath);
}

std::string ABPakUtil::GetABAloneSecFolderPathPak(std::string_view assetPath) {
    return std::string(assetPath);
}

std::optional<std::string> ABPakUtil::GetABPak(std::string_view assetPath) {
    const std::string topFolder = GetAssetConstPath(assetPath);
    const std::optional<ABBuildPakType> type = GetABBuildPakType(topFolder);
    if (!type) {
        return std::nullopt;
    }
    std::optional<std::string> pak;
    // There is no default case: a new pack type needs its own case, or its assets get none.
    switch (*type) {
        case ABBuildPakType::OneShared:
            pak = GetABOneSharedPak(topFolder);
            break;
        case ABBuildPakType::Single_Group:
            pak = GetABSingleGroupPak(topFolder);
            break;
        case ABBuildPakType::Multi_Group:
            pak = GetABMultiGroupPak(assetPath);
            break;
        case ABBuildPakType::Alone_ObjPath:
            pak = GetABAloneObjPathPak(assetPath);
            break;
        case ABBuildPakType::Alone_SecFolderPath:
            pak = GetABAloneSecFolderPathPak(assetPath);
            break;
    }
    if (!pak) {
        return std::nullopt;
    }
    return *pak + AppConst::ABExtName;
}

}  // namespace QuorelCore
