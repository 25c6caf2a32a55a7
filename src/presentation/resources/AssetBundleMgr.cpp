/*
 * Keeps the table of loaded bundles, the dependency lists recorded for them and the queues of
 * waiting requests, which AssetBundleLoader fills and reads directly. InitAssetBundle must run
 * first, since names are checked against the manifest it reads. Unloading takes one reference off
 * a bundle; when it may go, it is removed from the table and one reference is taken off each
 * recorded dependency in turn, so a release can run down a whole chain.
 */
#include "presentation/resources/AssetBundleMgr.h"

#include <algorithm>

#include "engine/storage/AssetBundle.h"
#include "presentation/resources/PathUtil.h"
#include "util/log/LogUtil.h"
#include "util/scene/PlatformUtil.h"

namespace QuorelCore {

namespace {

// Changes only ASCII letters, whatever the locale: "UI/Main" becomes "ui/main", and other bytes
// stay as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void AssetBundleMgr::InitAssetBundle(const Action& onComplete) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    // Set before the manifest is read, because GetFullLoadPath builds on it. The callback runs
    // before this returns, whether or not the manifest was read.
    m_abLoadPath = PathUtil::PlatformDataPath();
    InitAssetBundleManifest();
    if (onComplete) {
        onComplete();
    }
}

bool AssetBundleMgr::InitAssetBundleManifest() {
    const std::string path = GetFullLoadPath(PlatformUtil::CurrPlatformName().value_or(""));
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(path);
    const std::string* text =
        bundle != nullptr ? bundle->FindEntry("AssetBundleManifest") : nullptr;
    // Parsed before the unload below, while the entry's text still belongs to an open bundle.
    m_abManifest = text != nullptr ? Engine::AssetBundleManifest::Parse(*text) : std::nullopt;
    if (bundle != nullptr) {
        bundle->Unload(false);
    }
    if (!m_abManifest) {
        LogUtil::LogError("[AssetBundleMgr]Init AssetBundleManifest Error: " + path);
        return false;
    }
    for (const std::string& name : m_abManifest->GetAllAssetBundles()) {
        m_abPakList.push_back(Lower(name));
    }
    return true;
}

void AssetBundleMgr::AddStaticAssetBundle(std::string_view abPath) {
    staticAssetBundleList.emplace_back(abPath);
}

bool AssetBundleMgr::IsStaticAssetBundle(std::string_view abName) const {
    const std::string lower = Lower(abName);
    return std::any_of(staticAssetBundleList.begin(), staticAssetBundleList.end(),
                       [&lower](const std::string& name) { return Lower(name) == lower; });
}

std::optional<std::string> AssetBundleMgr::GetCheckABName(std::string_view abName) const {
    std::string lower = Lower(abName);
    if (Contains(m_abPakList, lower)) {
        return lower;
    }
    LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + std::string(abName));
    return std::nullopt;
}

// Plain joining without a separator, so m_abLoadPath must end with one: "data/" and "ui" give
// "data/ui".
std::string AssetBundleMgr::GetFullLoadPath(std::string_view abName) const {
    return m_abLoadPath + std::string(abName);
}

std::vector<std::string> AssetBundleMgr::GetABAllDependencies(std::string_view abName) const {
    return m_abManifest ? m_abManifest->GetAllDependencies(abName) : std::vector<std::string>();
}

AssetBundleItem* AssetBundleMgr::GetLoadedAssetBundle(std::string_view abName) const {
    auto item = loadedABItemDic.find(abName);
    if (item == loadedABItemDic.end()) {
        return nullptr;
    }
    // Checks this bundle's own list only, and only for presence: a dependency stored with a null
    // bundle counts as loaded. A bundle without a record has nothing to wait for.
    if (auto dependencies = dependencieDic.find(abName); dependencies != dependencieDic.end()) {
        for (const std::string& dependency : dependencies->second) {
            if (!loadedABItemDic.contains(dependency)) {
                return nullptr;
            }
        }
    }
    return item->second.get();
}

// Replaces an entry of the same name together with its count, so callers look for one first. A
// null bundle is accepted. The static flag is worked out now; names put on the static list later
// do not alter the value passed here.
AssetBundleItem* AssetBundleMgr::AddLoadedAssetBundle(const std::string& abName,
                                                      std::shared_ptr<Engine::AssetBundle> bundle) {
    auto item =
        std::make_shared<AssetBundleItem>(abName, std::move(bundle), IsStaticAssetBundle(abName));
    loadedABItemDic[abName] = item;
    return item.get();
}

void AssetBundleMgr::UnloadAsset(std::string_view abName, bool isThorough) {
    if (std::optional<std::string> name = GetCheckABName(abName)) {
        InternalUnloadAB(*name, isThorough);
    }
}

void AssetBundleMgr::InternalUnloadAB(std::string_view abName, bool isThorough) {
    AssetBundleItem* item = GetLoadedAssetBundle(abName);
    if (item == nullptr) {
        return;
    }
    item->RemoveReferenced();
    // With requests still waiting the bundle stays, even at no references; UnloadNullReferenceAB
    // can collect it later.
    if (item->CanUnload() && !loadReqDic.contains(abName)) {
        UnloadAB(loadedABItemDic.find(abName)->second, isThorough);
    }
}

// Does not ask CanUnload or look at waiting requests; that is up to the caller. The argument may
// refer to the very map slot erased here, hence the copy.
void AssetBundleMgr::UnloadAB(const ItemPtr& item, bool isThorough) {
    // The item may be the last holder of itself: keep it while it is unloaded.
    const ItemPtr keep = item;
    keep->Unload(isThorough);
    loadedABItemDic.erase(keep->abName);
    UnloadABAllDependencies(keep->abName, isThorough);
}

void AssetBundleMgr::UnloadABAllDependencies(std::string_view abName, bool isThorough) {
    auto recorded = dependencieDic.find(abName);
    if (recorded == dependencieDic.end()) {
        return;
    }
    // Taken out of the map before the loop, because the calls below come back here and erase other
    // records. Say A lists B and C, B lists C, and C holds one reference from each: releasing B
    // unloads it and takes C to one, then A's own release takes C to zero.
    const std::vector<std::string> dependencies = std::move(recorded->second);
    dependencieDic.erase(recorded);
    for (const std::string& dependency : dependencies) {
        InternalUnloadAB(dependency, isThorough);
    }
}

// Collects first and unloads afterwards, since UnloadAB erases from the map being walked. One
// candidate with waiting requests puts off the whole pass.
void AssetBundleMgr::UnloadNullReferenceAB() {
    for (const auto& [name, item] : loadedABItemDic) {
        if (item->CanUnload()) {
            unloadABItems.push_back(item);
        }
    }
    const bool waited =
        std::any_of(unloadABItems.begin(), unloadABItems.end(),
                    [this](const ItemPtr& item) { return loadReqDic.contains(item->abName); });
    if (!waited) {
        for (const ItemPtr& item : unloadABItems) {
            // An earlier unload in this loop may have taken this item along as a dependency; the
            // comparison skips it, and any newer item of the same name.
            auto loaded = loadedABItemDic.find(item->abName);
            if (loaded != loadedABItemDic.end() && loaded->second == item) {
                UnloadAB(item, true);
            }
        }
    }
    unloadABItems.clear();
}

// Walks a copy of the table, as each unload can erase several entries. References and the static
// flag are not asked about.
void AssetBundleMgr::UnloadAllLoadedAB() {
    for (const ItemPtr& item : GetLoadedABsInfo()) {
        auto loaded = loadedABItemDic.find(item->abName);
        if (loaded != loadedABItemDic.end() && loaded->second == item) {
            UnloadAB(item, true);
        }
    }
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

std::vector<AssetBundleMgr::ItemPtr> AssetBundleMgr::GetLoadedABsInfo() const {
    std::vector<ItemPtr> items;
    for (const auto& [name, item] : loadedABItemDic) {
        items.push_back(item);
    }
    return items;
}

void AssetBundleMgr::Dispose() {
    BaseMgr<AssetBundleMgr>::Dispose();
    // Runs before the tables are cleared, because it needs the loaded items and their dependency
    // records.
    UnloadAllLoadedAB();
    m_abManifest.reset();
    m_abPakList.clear();
    dependencieDic.clear();
    loadedABItemDic.clear();
    loadReqDic.clear();
    loadDepABReqList.clear();
    staticAssetBundleList.clear();
    unloadABItems.clear();
}

}  // namespace QuorelCore
