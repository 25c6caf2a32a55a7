/*
 * Parses a JSON manifest into a list of bundles with their dependencies and answers dependency
 * queries from it. Parse checks the whole graph up front, running Collect from each bundle to find
 * cycles, so GetAllDependencies can later use the same walk without looking at its result. Bundles
 * stay in document order, because the JSON type used keeps the order of its keys.
 */
#include "engine/storage/AssetBundleManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // below.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("bundles") ||
        !document["bundles"].is_object()) {
        return std::nullopt;
    }
    AssetBundleManifest manifest;
    std::set<std::string> names;
    for (const auto& [name, dependencies] : document["bundles"].items()) {
        // Names that differ only in case, such as "UI" and "ui", count as one bundle listed twice.
        if (name.empty() || !dependencies.is_array() || !names.insert(Lower(name)).second) {
            return std::nullopt;
        }
        Bundle bundle{Lower(name), {}};
        for (const auto& dependency : dependencies) {
            if (!dependency.is_string()) {
                return std::nullopt;
            }
            bundle.second.push_back(Lower(dependency.get<std::string>()));
        }
        manifest.bundles_.push_back(std::move(bundle));
    }
    // Waits until all names are known, since a bundle may depend on one listed after it.
    for (const Bundle& bundle : manifest.bundles_) {
        for (const std::string& dependency : bundle.second) {
            if (!names.contains(dependency)) {
                return std::nullopt;
            }
        }
        std::vector<std::string> path;
        std::vector<std::string> out;
        if (!manifest.Collect(bundle.first, path, out)) {
            return std::nullopt;
        }
    }
    return manifest;
}

// Names and dependencies are written as given, without lower-casing or checks; for a repeated name
// the last list replaces the earlier one.
std::string AssetBundleManifest::Write(const std::vector<Bundle>& bundles) {
    nlohmann::ordered_json listed = nlohmann::ordered_json::object();
    for (const auto& [name, dependencies] : bundles) {
        listed[name] = dependencies;
    }
    return nlohmann::ordered_json{{"bundles", listed}}.dump();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const Bundle& bundle : bundles_) {
        names.push_back(bundle.first);
    }
    return names;
}

// Compares exactly against the lower-case stored names, so callers must pass lower case: "UI"
// finds nothing where "ui" does.
const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view name) const {
    for (const Bundle& bundle : bundles_) {
        if (bundle.first == name) {
            return &bundle;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
    const Bundle* bundle = Find(name);
    return bundle != nullptr ? bundle->second : std::vector<std::string>();
}

// Depth-first walk: `path` holds the bundles being expanded, `out` the finished ones, each added
// after its own dependencies. If a needs b and c, and both need d, `out` becomes d, b, c. The
// starting bundle itself is not added.
bool AssetBundleManifest::Collect(std::string_view name, std::vector<std::string>& path,
                                  std::vector<std::string>& out) const {
    const Bundle* bundle = Find(name);
    if (bundle == nullptr) {
        return true;
    }
    path.push_back(bundle->first);
    for (const std::string& dependency : bundle->second) {
        // Meeting a bundle still on the path closes a cycle: with a needing b and b needing a, the
        // walk is at path a, b when it meets a. A bundle that depends on itself is caught the same
        // way.
        if (Contains(path, dependency)) {
            return false;
        }
        // A bundle already collected was walked whole, cycles included.
        if (Contains(out, dependency)) {
            continue;
        }
        if (!Collect(dependency, path, out)) {
            return false;
        }
        out.push_back(dependency);
    }
    // Taken off so that a sibling branch may reach this bundle again without it looking like a
    // cycle.
    path.pop_back();
    return true;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
    std::vector<std::string> path;
    std::vector<std::string> out;
    Collect(name, path, out);
    return out;
}

}  // namespace Engine
