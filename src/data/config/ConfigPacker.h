#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/config/ConfigMgr.h"
#include "util/json/JsonCodec.h"

namespace ProjectApp::Data {

// Builds the two built-in configuration documents from the authored table
// content: one "<VOName>.json" per table holding the JSON array of its rows.
// Every table's rows go through the table's own reading and checks first, so
// content the app would refuse at start-up is refused here. Uses
// EncryptConst's key and vector.
class ConfigPacker {
  public:
    // What the packer needs of one table.
    struct Table {
        std::string name;
        bool isLocal = false;
        // Reads the rows as the table does at load; throws JsonError naming
        // the row and column of the first fault.
        std::function<void(const QuorelCore::Json& rows)> check;
    };

    // The registered tables, in registration order.
    static std::vector<Table> TablesOf(const QuorelCore::ConfigMgr::Registry& registry);

    // The two documents' plain trees, table name to rows.
    struct Documents {
        QuorelCore::Json local = QuorelCore::Json::object();
        QuorelCore::Json client = QuorelCore::Json::object();
    };

    // Reads and checks every table's content; one text per fault goes to
    // `faults` (the documents are incomplete then).
    static Documents Read(std::span<const Table> tables, const std::filesystem::path& contentDir,
                          std::vector<std::string>& faults);

    // Reads and checks every table's content, then writes
    // "Data/Config/Local_Config.bytes" and "Data/Config/Client_" + version +
    // ".bytes" under `resourcesDir`. Returns one text per fault (missing,
    // unreadable or malformed content, a row a table refuses, a content file
    // of no table); nothing is written unless there is none.
    static std::vector<std::string> Pack(std::span<const Table> tables,
                                         const std::filesystem::path& contentDir,
                                         const std::filesystem::path& resourcesDir);

    static std::filesystem::path LocalDocumentPath(const std::filesystem::path& resourcesDir);
    static std::filesystem::path ClientDocumentPath(const std::filesystem::path& resourcesDir);
};

}  // namespace ProjectApp::Data
