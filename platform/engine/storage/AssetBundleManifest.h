#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The manifest of a set of asset bundles: every bundle name (lower case) and the bundles each one
// depends on. Its text is JSON: {"bundles": {"name": ["dependency", ...], ...}}, in the order
// the bundles are listed. Immutable once parsed.
class AssetBundleManifest {
  public:
    using Bundle = std::pair<std::string, std::vector<std::string>>;

    // None when the text is not such a document, names a dependency that is not a listed bundle,
    // repeats a bundle or has a dependency cycle (which no load order could satisfy).
    static std::optional<AssetBundleManifest> Parse(std::string_view json);
    static std::string Write(const std::vector<Bundle>& bundles);

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(std::string_view name) const;
    // Every bundle the named one needs, directly or through others, each once, a bundle's own
    // dependencies before it; empty for an unknown name.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;

  private:
    const Bundle* Find(std::string_view name) const;
    // False when the walk from `name` meets a bundle still on its path.
    bool Collect(std::string_view name, std::vector<std::string>& path,
                 std::vector<std::string>& out) const;

    std::vector<Bundle> bundles_;
};

}  // namespace Engine
