#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "data/config/IVOModel.h"
#include "util/json/JsonFwd.h"

namespace QuorelCore {

// The registry of the design tables and the loader of their two categories:
// the Local tables from the built-in local document inside the manager Init
// phase, the others from the client document in one call from the start-up
// scene. Each category's completion message goes out from inside that call.
// The registry holds the tables' singletons without owning them. Main thread only.
class ConfigMgr : public BaseMgr<ConfigMgr> {
  public:
    using Registry = std::vector<std::pair<std::string, Data::IVOModel*>>;

    // Installs LoadTable as the way every design table loads.
    void New() override;
    // ParseAllLocalConfig, and ParseAllClientConfig too with the advance switch.
    void Init() override;
    // Every table's Dispose in registration order, then the registry is emptied.
    void Dispose() override;

    // The first registration of a name wins; a second is ignored.
    void AddConfigVOModel(std::string name, Data::IVOModel* model);

    // Start a category, once each: the flag is set before any table loads. A
    // table that fails has reported it; the category then ends at that table
    // and its completion message is not sent.
    void ParseAllLocalConfig();
    void ParseAllClientConfig();

    // Loads one table: its parser finds the category's document and hands the
    // table's rows to `read`, which fills the table (an exception from it is a
    // configuration failure); then the table is counted as loaded. A failure
    // throws ConfigParseException, after it has been reported.
    static void LoadTable(std::string assetPath, std::string name, bool isLocal,
                          const std::function<void(const Json& rows)>& read);

    // A table of that category has loaded.
    void OnOnceLocalConfigComplete();
    void OnOnceClientConfigComplete();

    bool IsParsedLocalConfig() const { return isParsedLocalConfig; }
    bool IsParsedClientConfig() const { return isParsedClientConfig; }

    // "W" + the hash of the last stored server configuration; null without one.
    static std::optional<std::string> GetAgoServerConfigVersion();

    // The registered tables, in registration order.
    const Registry& ConfigVOModels() const { return configVOModelDict; }
    Data::IVOModel* GetConfigVOModel(std::string_view name) const;

  private:
    // Init of each table in order, until one fails.
    static void InitAll(const std::vector<Data::IVOModel*>& models, bool logNames);
    void OnAllLocalConfigComplete();
    void OnAllClientConfigComplete();
    void DisposeAllConfig();

    Registry configVOModelDict;
    std::vector<Data::IVOModel*> localConfigs;
    std::vector<Data::IVOModel*> clientConfigs;
    int32_t completeLocalConfigCount = 0;
    int32_t completeClientConfigCount = 0;
    bool isParsedLocalConfig = false;
    bool isParsedClientConfig = false;
};

}  // namespace QuorelCore
