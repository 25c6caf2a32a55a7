/*
 * Builds a bundle folder from loose asset files in two stages. Collect reads the files into memory
 * and groups them by the bundle name that ABPakUtil derives from each path. Pack then serialises
 * the groups, adds the manifest bundle, writes everything and records a checksum and length per
 * file. The file list and the version file come last, so they are written only after all bundles
 * were. A failure ends the run with none, but files already written stay on disk.
 */
#include "presentation/resources/ABPacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "engine/storage/AssetBundle.h"
#include "engine/storage/AssetBundleManifest.h"
#include "presentation/resources/ABPakConst.h"
#include "presentation/resources/ABPakUtil.h"
#include "util/codec/MD5EncryptUtil.h"

namespace QuorelCore {

namespace fs = std::filesystem;

namespace {

using Bundles = std::map<std::string, std::vector<Engine::AssetBundle::Entry>>;

std::string Lower(std::string text) {
    // Changes ASCII letters only, so names do not depend on the locale and UTF-8 bytes pass
    // through untouched.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

bool Skipped(const fs::path& relative) {
    // Only the first path component is compared, so a deeper folder named "StreamingAssets" is
    // still packed.
    return *relative.begin() == "StreamingAssets" || relative.extension() == ".meta";
}

std::optional<std::string> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file gives an empty string, not none; none means that it could not be opened or
    // read.
    return in.bad() || !in.is_open() ? std::nullopt : std::optional<std::string>(bytes);
}

bool WriteAll(const fs::path& file, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because buffered bytes may fail to reach the disk only at this
    // point.
    out.close();
    return !error && !out.fail();
}

// Every asset of the folder filed under its bundle; false when a file cannot be read.
bool Collect(const fs::path& resourceFolder, Bundles& bundles, ABPacker::Result& result,
             std::string* error) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resourceFolder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of entries in a bundle the
    // same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(resourceFolder);
        if (Skipped(relative)) {
            continue;
        }
        // The rules work on paths without the extension: "Prefab/UI/Main.prefab" becomes
        // "Prefab/UI/Main", whose bundle is "prefab/ui.bytes" after lower-casing. A file directly
        // in the resource folder has no top folder, so it ends up in the skipped list.
        const std::string assetPath = (relative.parent_path() / relative.stem()).generic_string();
        std::optional<std::string> pak = ABPakUtil::GetABPak(assetPath);
        if (!pak) {
            result.skipped.push_back(relative.generic_string());
            continue;
        }
        std::optional<std::string> bytes = ReadAll(file);
        if (!bytes) {
            *error = "cannot read " + file.string();
            return false;
        }
        // The entry keeps its extension and letter case; only the bundle name is lower-cased, so
        // folders that differ only in case share a bundle.
        bundles[Lower(*pak)].emplace_back(relative.generic_string(), std::move(*bytes));
    }
    return true;
}

}  // namespace

std::optional<ABPacker::Result> ABPacker::Pack(const fs::path& resourceFolder,
                                               const fs::path& outputFolder,
                                               std::string_view platform, std::string_view version,
                                               std::string* error) {
    std::string ignored;
    // A null pointer is redirected to a local string, so the code below can set the message
    // without a check.
    error = error != nullptr ? error : &ignored;
    // GetABPak finds no rule until these tables are built, and every asset would be skipped.
    ABPakConst::Init();
    Result result;
    Bundles bundles;
    try {
        if (!Collect(resourceFolder, bundles, result, error)) {
            return std::nullopt;
        }
    } catch (const fs::filesystem_error& e) {
        *error = e.what();
        return std::nullopt;
    }
    const fs::path folder = outputFolder / "www" / std::string(platform);
    std::vector<Engine::AssetBundleManifest::Bundle> listed;
    std::map<std::string, std::string> written;
    for (const auto& [name, entries] : bundles) {
        written[name] = Engine::AssetBundle::Write(entries);
        listed.push_back({name, {}});
        result.bundles.push_back(name);
    }
    // Added after the loop, so the manifest bundle gets into the file list but not into the
    // manifest itself or result.bundles.
    written[std::string(platform)] = Engine::AssetBundle::Write(
        {{"AssetBundleManifest", Engine::AssetBundleManifest::Write(listed)}});
    std::string list;
    for (const auto& [name, bytes] : written) {
        if (!WriteAll(folder / name, bytes)) {
            *error = "cannot write " + (folder / name).string();
            return std::nullopt;
        }
        try {
            // The checksum is taken from the file on disk, so it must follow the write. A 120-byte
            // bundle gives a line of the form name=md5=120.
            list += name + "=" + MD5EncryptUtil::GetFileMD5(folder / name) + "=" +
                    std::to_string(bytes.size()) + "\n";
        } catch (const std::exception& e) {
            *error = e.what();
            return std::nullopt;
        }
    }
    if (!WriteAll(folder / "abfiles.txt", list) ||
        (!version.empty() &&
         !WriteAll(outputFolder / "version.txt", "assets=" + std::string(version)))) {
        *error = "cannot write the file list or the version file under " + outputFolder.string();
        return std::nullopt;
    }
    return result;
}

}  // namespace QuorelCore
