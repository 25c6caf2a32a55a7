/*
 * Delivers assets out of bundles by two roads that share the state kept in AssetBundleMgr. A
 * synchronous request opens what is missing and is answered before LoadAsset returns. An
 * asynchronous one is queued under its bundle name, and a routine for that name loads the
 * dependencies, then the bundle, then serves the queue one request a frame. Both roads record the
 * dependency list before loading it and add a reference for each dependency and each served
 * request, which the manager's unloading counts down again.
 */
#include "presentation/resources/AssetBundleLoader.h"

#include <algorithm>
#include <memory>

#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

// The opened bundle of one asynchronous open. A named wait object, not a temporary: what it
// shares must outlive every resumption of the awaiting routine.
struct OpenWait {
    // Shared with the completion callback, which holds its own pointer: a completion that arrives
    // after the routine is gone still writes to live memory.
    struct State {
        // Ends the wait by itself, so an open that finishes with a null bundle does not leave the
        // routine waiting.
        bool done = false;
        std::shared_ptr<Engine::AssetBundle> bundle;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    bool KeepWaiting() const { return !state->done; }
};

// The entry name without folders and last extension: "ui.v2/main.json" gives "main". The dot is
// sought only after the last slash, so a dot in a folder name cuts nothing. The result points into
// entryName and must be copied to outlive it.
std::string_view ShortName(std::string_view entryName) {
    const std::size_t slash = entryName.rfind('/');
    std::string_view name =
        slash == std::string_view::npos ? entryName : entryName.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace

void AssetBundleLoader::LoadAsset(std::string_view abName, std::string_view assetName,
                                  ABLoadRequest request) {
    std::optional<std::string> name = mgr()->GetCheckABName(abName);
    if (!name) {
        request.OnLoaded({});
        return;
    }
    // The request may be served frames later, when the caller's string views can be dangling, so
    // it carries its own copies of both names.
    request.abName = *name;
    request.assetName = std::string(assetName);
    if (request.isSyncMode) {
        request.OnLoaded(SyncLoadAsset(*name, assetName, request.assetType));
        return;
    }
    // An entry in loadReqDic means a routine is already at work for this bundle; it will reach the
    // added request too.
    auto waiting = mgr()->loadReqDic.find(*name);
    if (waiting != mgr()->loadReqDic.end()) {
        waiting->second.push_back(std::move(request));
        return;
    }
    // Queue first, start second: OnGetAssetBundle treats a missing list as an error and gives up.
    mgr()->loadReqDic[*name].push_back(std::move(request));
    this->StartRoutine(OnGetAssetBundle(*name));
}

// Takes the name by value, as do the other routines here: the coroutine must own it across
// suspensions.
Engine::Routine AssetBundleLoader::OnGetAssetBundle(std::string abName) {
    if (mgr()->GetLoadedAssetBundle(abName) == nullptr) {
        co_await OnLoadAssetBundle(abName);
    }
    if (mgr()->GetLoadedAssetBundle(abName) == nullptr) {
        mgr()->loadReqDic.erase(abName);
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " +
                          abName);
        co_return;
    }
    if (!mgr()->loadReqDic.contains(abName)) {
        LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null " + abName);
        co_return;
    }
    // The list is read anew each time: requests that join meanwhile are served too.
    for (std::size_t i = 0;; ++i) {
        // Looked up by name and index after each suspension, because a request that joins can
        // reallocate the vector. With two requests queued and a third joining while the second
        // waits, the size is 3 when i reaches 2, so this loop serves the third as well.
        auto waiting = mgr()->loadReqDic.find(abName);
        if (waiting == mgr()->loadReqDic.end() || i >= waiting->second.size()) {
            break;
        }
        // A copy, since a reference into the vector could dangle after the wait below.
        const ABLoadRequest request = waiting->second[i];
        co_await Engine::Wait::NextFrame{};
        // Fetched again after the wait: UnloadAllLoadedAB pays no heed to waiting requests.
        // Without an item the asset is empty, which is logged and still delivered.
        AssetBundleItem* item = mgr()->GetLoadedAssetBundle(abName);
        AssetRef asset = SyncLoadAssetFormAB(item != nullptr ? item->GetAssetBundle() : nullptr,
                                             request.assetName, request.assetType);
        CheckAsset(asset, abName, request.assetName);
        if (item != nullptr) {
            // Counted before the callback runs, so a callback that releases the bundle at once
            // gives back a reference that exists.
            item->AddReferenced();
        }
        request.OnLoaded(asset);
    }
    // Kept until the queue is done, because the entry also holds InternalUnloadAB off this bundle.
    // The next asynchronous request starts a new routine.
    mgr()->loadReqDic.erase(abName);
}

Engine::Routine AssetBundleLoader::OnLoadAssetBundle(std::string abName) {
    co_await OnLoadAssetBundleDependencies(abName);
    co_await OpenAndStore(abName);
}

Engine::Routine AssetBundleLoader::OnLoadDepAssetBundle(std::string abName) {
    co_await OnLoadAssetBundleDependencies(abName);
    co_await OpenAndStore(abName);
    // The name leaves the list only after the bundle is stored. The other way round, a routine
    // looking in between would find it neither loading nor loaded and fetch it again.
    std::vector<std::string>& loading = mgr()->loadDepABReqList;
    loading.erase(std::remove(loading.begin(), loading.end(), abName), loading.end());
}

Engine::Routine AssetBundleLoader::OpenAndStore(std::string abName) {
    OpenWait open;
    Engine::AssetBundle::LoadFromFileAsync(
        mgr()->GetFullLoadPath(abName), 0,
        [state = open.state](std::shared_ptr<Engine::AssetBundle> bundle) {
            state->bundle = std::move(bundle);
            state->done = true;
        });
    co_await open;
    // Another routine or a synchronous load may have stored the bundle during the wait. Replacing
    // that item would lose the references counted on it.
    if (!mgr()->loadedABItemDic.contains(abName)) {
        mgr()->AddLoadedAssetBundle(abName, open.state->bundle);
    }
}

Engine::Routine AssetBundleLoader::OnLoadAssetBundleDependencies(std::string abName) {
    const std::vector<std::string> dependencies = mgr()->GetABAllDependencies(abName);
    if (dependencies.empty()) {
        co_return;
    }
    // Recorded before the first dependency is loaded: GetLoadedAssetBundle then reports the bundle
    // as incomplete until all of them are present, and unloading finds here what to release.
    mgr()->dependencieDic[abName] = dependencies;
    for (const std::string& dependency : dependencies) {
        const std::vector<std::string>& loading = mgr()->loadDepABReqList;
        const bool fetched = mgr()->loadReqDic.contains(dependency) ||
                             std::find(loading.begin(), loading.end(), dependency) != loading.end();
        if (!mgr()->loadedABItemDic.contains(dependency)) {
            if (fetched) {
                // Someone else is fetching it, so look once a frame until it is stored.
                // OpenAndStore stores a null bundle as well, which ends this wait too.
                while (!mgr()->loadedABItemDic.contains(dependency)) {
                    co_await Engine::Wait::EndOfFrame{};
                }
            } else {
                // Marked before the first suspension, so that other routines wait for this fetch.
                mgr()->loadDepABReqList.push_back(dependency);
                co_await OnLoadDepAssetBundle(dependency);
            }
        }
        // One reference for each dependent bundle. If A lists B and C, and B lists C, loading A
        // afresh gives C two references: one from B's load and one from A's.
        if (auto item = mgr()->loadedABItemDic.find(dependency);
            item != mgr()->loadedABItemDic.end()) {
            item->second->AddReferenced();
        }
    }
}

AssetRef AssetBundleLoader::SyncLoadAsset(std::string_view abName, std::string_view assetName,
                                          UAssetType kind) {
    std::optional<std::string> name = mgr()->GetCheckABName(abName);
    if (!name) {
        return {};
    }
    AssetBundleItem* item = SyncGetAssetBundle(*name);
    if (item == nullptr) {
        LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + *name);
        return {};
    }
    AssetRef asset = SyncLoadAssetFormAB(item->GetAssetBundle(), assetName, kind);
    CheckAsset(asset, *name, assetName);
    // Counts the load, not the result: the reference is added even when the asset came back empty.
    item->AddReferenced();
    return asset;
}

AssetBundleItem* AssetBundleLoader::SyncGetAssetBundle(const std::string& abName) {
    if (AssetBundleItem* item = mgr()->GetLoadedAssetBundle(abName)) {
        return item;
    }
    // Also reached when the bundle is stored but a recorded dependency is gone; the dependencies
    // are then loaded again and the stored item is kept.
    SyncLoadAssetBundle(abName);
    return mgr()->GetLoadedAssetBundle(abName);
}

void AssetBundleLoader::SyncLoadAssetBundle(const std::string& abName) {
    SyncLoadAssetBundleDependencies(abName);
    if (!mgr()->loadedABItemDic.contains(abName)) {
        mgr()->AddLoadedAssetBundle(abName, SyncLoadSingleAB(abName));
    }
}

void AssetBundleLoader::SyncLoadAssetBundleDependencies(const std::string& abName) {
    const std::vector<std::string> dependencies = mgr()->GetABAllDependencies(abName);
    if (dependencies.empty()) {
        return;
    }
    mgr()->dependencieDic[abName] = dependencies;
    for (const std::string& dependency : dependencies) {
        if (!mgr()->loadedABItemDic.contains(dependency)) {
            SyncLoadAssetBundle(dependency);
        }
        // The lookup cannot miss: SyncLoadAssetBundle leaves an entry for the name even when the
        // file gave no bundle.
        mgr()->loadedABItemDic.find(dependency)->second->AddReferenced();
    }
}

std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::SyncLoadSingleAB(
    std::string_view abName) const {
    return Engine::AssetBundle::LoadFromFile(mgr()->GetFullLoadPath(abName));
}

AssetRef AssetBundleLoader::SyncLoadAssetFormAB(std::string_view abName, std::string_view assetName,
                                                UAssetType kind) const {
    // Held in a local for the whole read, as the overload called next takes only a plain pointer.
    std::shared_ptr<Engine::AssetBundle> bundle = SyncLoadSingleAB(abName);
    AssetRef asset = SyncLoadAssetFormAB(bundle.get(), assetName, kind);
    CheckAsset(asset, abName, assetName);
    return asset;
}

AssetRef AssetBundleLoader::SyncLoadAssetFormAB(const Engine::AssetBundle* bundle,
                                                std::string_view assetName, UAssetType kind) {
    const std::string entryName = bundle != nullptr ? bundle->FindEntryName(assetName) : "";
    // A null bundle gives an empty entry name, so this test also guards the bundle access.
    const std::string* bytes = entryName.empty() ? nullptr : bundle->FindEntry(entryName);
    if (bytes == nullptr) {
        return {};
    }
    switch (kind) {
        case UAssetType::Generic:
        case UAssetType::Object:
        case UAssetType::TextAsset:
            // The const does not matter to AssetRef: typeid ignores it, and
            // As<Engine::TextAsset>() matches.
            return AssetRef(std::make_shared<const Engine::TextAsset>(
                Engine::TextAsset{std::string(ShortName(entryName)), entryName, *bytes}));
        // Both kinds yield the parsed template; the scene object is made from it later, in
        // AssetKind's FromRef.
        case UAssetType::Template:
        case UAssetType::SceneObject: {
            std::string error;
            std::optional<Engine::ObjectTemplate> parsed =
                Engine::ObjectTemplate::Parse(*bytes, &error);
            if (!parsed) {
                LogUtil::LogError("[AssetBundleLoader]Bad Template " + entryName + ": " + error);
                return {};
            }
            return AssetRef(std::make_shared<const Engine::ObjectTemplate>(std::move(*parsed)));
        }
        default:
            return {};
    }
}

void AssetBundleLoader::CheckAsset(const AssetRef& asset, std::string_view abName,
                                   std::string_view assetName) {
    if (!asset) {
        LogUtil::LogErrorFormat("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", abName,
                                assetName);
    }
}

}  // namespace QuorelCore
