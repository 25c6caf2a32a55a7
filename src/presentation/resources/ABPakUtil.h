#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "presentation/resources/ABBuildPakType.h"

namespace QuorelCore {

// The bundle an asset path belongs to, by the pack rules of ABPakConst (built by its Init).
class ABPakUtil {
  public:
    // The path up to and including its first "/"; empty without one.
    static std::string GetAssetConstPath(std::string_view assetPath);
    // None for a top folder without a rule.
    static std::optional<ABBuildPakType> GetABBuildPakType(std::string_view topFolder);
    // The bundle name + ".bytes"; none under a folder without a rule, or for a Multi_Group path
    // with fewer than two "/".
    static std::optional<std::string> GetABPak(std::string_view assetPath);

    static std::optional<std::string> GetABOneSharedPak(std::string_view topFolder);
    static std::string GetABSingleGroupPak(std::string_view topFolder);
    static std::optional<std::string> GetABMultiGroupPak(std::string_view assetPath);
    static std::string GetABAloneObjPathPak(std::string_view assetPath);
    static std::string GetABAloneSecFolderPathPak(std::string_view assetPath);
};

}  // namespace QuorelCore
