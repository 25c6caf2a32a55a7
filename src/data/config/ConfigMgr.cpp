/*
 * Registers the design tables and loads them in two categories, local and client. New installs the
 * callback through which a table's Init reaches LoadTable, so it must run before any table is
 * initialized. Each loaded table raises its category's count, and the one that brings the count to
 * the list's size triggers the completion step, which drops the category's document and dispatches
 * its message.
 */
#include "data/config/ConfigMgr.h"

#include <algorithm>
#include <typeinfo>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "data/config/BaseDataVOModel.h"
#include "data/config/JsonConfigParser.h"
#include "engine/scene/TypeName.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {
namespace {

bool IsLocal(const Data::IVOModel* model) {
    return model->GetIdentifyType() == Data::VOIdentifyType::Local;
}

}  // namespace

void ConfigMgr::New() {
    // The callback serves every table, so it takes path, name and category from the model it is
    // given. Capturing the model by reference is enough because the load ends before the callback
    // returns.
    Data::BaseDataVOModel::SetParserStart([](Data::BaseDataVOModel& model) {
        LoadTable(model.AssetPath(), std::string(model.VOName()), model.IsLocalConfig(),
                  [&model](const Json& rows) { model.OnConfigParser(rows); });
    });
}

void ConfigMgr::Init() {
    BaseMgr<ConfigMgr>::Init();
    // Both categories are collected from the registry at this point, so models must be registered
    // before Init.
    ParseAllLocalConfig();
    if (AppConst::IsConfigAdvanceInit) {
        ParseAllClientConfig();
    }
}

void ConfigMgr::Dispose() {
    BaseMgr<ConfigMgr>::Dispose();
    // Must precede the clearing, since it walks the registry to reach the models. The registry
    // holds plain pointers, so clearing it destroys no model.
    DisposeAllConfig();
    configVOModelDict.clear();
    configVOModelDict.shrink_to_fit();
}

void ConfigMgr::AddConfigVOModel(std::string name, Data::IVOModel* model) {
    // The first model under a name stays; a null model or a repeated name is ignored silently.
    if (model == nullptr || GetConfigVOModel(name) != nullptr) {
        return;
    }
    configVOModelDict.emplace_back(std::move(name), model);
}

Data::IVOModel* ConfigMgr::GetConfigVOModel(std::string_view name) const {
    const auto found = std::find_if(configVOModelDict.begin(), configVOModelDict.end(),
                                    [name](const auto& entry) { return entry.first == name; });
    return found == configVOModelDict.end() ? nullptr : found->second;
}

void ConfigMgr::ParseAllLocalConfig() {
    // Set before any table is read, so it tells that parsing has begun, not that it succeeded.
    isParsedLocalConfig = true;
    for (const auto& [name, model] : configVOModelDict) {
        if (IsLocal(model)) {
            localConfigs.push_back(model);
        }
    }
    LogUtil::LogFormat("[ConfigMgr]Local Config Total Count:{0}", localConfigs.size());
    // Completion is otherwise triggered by a loaded table, so an empty category has to report it
    // here.
    if (localConfigs.empty()) {
        OnAllLocalConfigComplete();
        return;
    }
    InitAll(localConfigs, false);
}

void ConfigMgr::ParseAllClientConfig() {
    isParsedClientConfig = true;
    for (const auto& [name, model] : configVOModelDict) {
        if (!IsLocal(model)) {
            clientConfigs.push_back(model);
        }
    }
    if (AppConst::IsConfigAdvanceInit) {
        // Read for its log lines only; the parser looks it up again.
        GetAgoServerConfigVersion();
    }
    LogUtil::LogFormat(
        "[ConfigMgr]ClientConfigInternalVersion: {0} | ClientConfigServerVersion: {1}",
        AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion);
    LogUtil::LogFormat("[ConfigMgr]Client Config Total Count:{0}", clientConfigs.size());
    if (clientConfigs.empty()) {
        OnAllClientConfigComplete();
        return;
    }
    InitAll(clientConfigs, true);
}

void ConfigMgr::InitAll(const std::vector<Data::IVOModel*>& models, bool logNames) {
    // Loading is synchronous: each Init runs its table's whole load, and the
    // last one the category's completion.
    for (Data::IVOModel* model : models) {
        if (logNames) {
            // The dereference makes typeid give the concrete model class instead of the interface.
            LogUtil::LogFormat("[ConfigMgr]model.name:{0}", Engine::ShortTypeName(typeid(*model)));
        }
        try {
            model->Init();
        } catch (const ConfigParseException&) {
            // One failed table ends its category: the tables after it are not loaded, the count
            // stays below the list's size and the completion message is not sent. The caller
            // carries on, so after a local failure Init can still go on to the client tables.
            return;
        }
    }
}

void ConfigMgr::LoadTable(std::string assetPath, std::string name, bool isLocal,
                          const std::function<void(const Json& rows)>& read) {
    JsonConfigParser parser(std::move(assetPath), std::move(name), isLocal,
                            [&read, isLocal](JsonConfigParser& loaded) {
                                // Counting comes after the read, so an exception from it leaves
                                // the table uncounted.
                                loaded.ParseConfig(read);
                                if (isLocal) {
                                    Instance()->OnOnceLocalConfigComplete();
                                } else {
                                    Instance()->OnOnceClientConfigComplete();
                                }
                            });
}

void ConfigMgr::OnOnceLocalConfigComplete() {
    ++completeLocalConfigCount;
    // Works because the list is filled before the first load. With three tables the counts 1 and 2
    // pass by and 3 completes; a list still growing would match too early.
    if (completeLocalConfigCount == static_cast<int32_t>(localConfigs.size())) {
        OnAllLocalConfigComplete();
    }
}

void ConfigMgr::OnOnceClientConfigComplete() {
    ++completeClientConfigCount;
    if (completeClientConfigCount == static_cast<int32_t>(clientConfigs.size())) {
        OnAllClientConfigComplete();
    }
}

void ConfigMgr::OnAllLocalConfigComplete() {
    for (Data::IVOModel* model : localConfigs) {
        model->ReleaseAsset();
    }
    JsonConfigParser::ReleaseLocalConfigJson();
    LogUtil::Log("[ConfigMgr]Local Config Parse End");
    AppDispatcher::Instance()->Dispatch(AppMsg::System_LocalConfigInitComplete);
}

void ConfigMgr::OnAllClientConfigComplete() {
    for (Data::IVOModel* model : clientConfigs) {
        model->ReleaseAsset();
    }
    JsonConfigParser::ReleaseClientConfigJson();
    LogUtil::Log("[ConfigMgr]Client Config Parse End");
    // Modules read their data before the message goes out, so this step is already done when its
    // listeners run.
    ModuleMgr::Instance()->AllModuleReadData();
    AppDispatcher::Instance()->Dispatch(AppMsg::System_ConfigInitComplete);
}

void ConfigMgr::DisposeAllConfig() {
    for (const auto& [name, model] : configVOModelDict) {
        model->Dispose();
    }
}

std::optional<std::string> ConfigMgr::GetAgoServerConfigVersion() {
    return JsonConfigParser::GetAgoServerConfigVersion();
}

}  // namespace QuorelCore
