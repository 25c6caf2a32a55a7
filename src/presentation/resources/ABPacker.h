#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// Packs a resource folder into the files the bundle road and the asset updater read: one bundle
// file per bundle name of the pack rules (ABPakConst, lower case) under
// outputFolder/www/<platform>/, the manifest bundle named after the platform beside them, and
// the file list "abfiles.txt" with name=md5=length of each. With a version, outputFolder holds
// the version file "version.txt" ("assets=" + version). The shipped raw files ("StreamingAssets")
// and ".meta" files are left out. The pack rules record no links between assets, so the
// manifest lists no dependencies.
class ABPacker {
  public:
    struct Result {
        // The bundle files written, in name order.
        std::vector<std::string> bundles;
        // Assets under a folder without a pack rule, relative to the resource folder.
        std::vector<std::string> skipped;
    };

    // None, with `error` set, when the folder cannot be read or a file cannot be written.
    static std::optional<Result> Pack(const std::filesystem::path& resourceFolder,
                                      const std::filesystem::path& outputFolder,
                                      std::string_view platform, std::string_view version,
                                      std::string* error);
};

}  // namespace QuorelCore
