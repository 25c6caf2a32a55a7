/*
 * Turns the authored JSON content of the registered tables into the two encoded documents that the
 * app loads. Pack drives it: Read parses each table's file and runs the table's own check on the
 * rows, the content folder is searched for leftovers, and only then are the documents written.
 * Problems are not thrown to the caller but gathered in one shared fault list, so a single run can
 * report several broken tables. An empty list is the condition for writing and also the sign of
 * success.
 */
#include "data/config/ConfigPacker.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>

#include "data/config/BaseDataVOModel.h"
#include "data/config/ConfigVOVersion.h"
#include "data/config/JsonConfigParser.h"
#include "util/json/SerializeUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp::Data {
namespace {

using QuorelCore::Json;
using QuorelCore::TextFormat;
namespace fs = std::filesystem;

// Null means missing, not a regular file, or a read error; an empty file still gives an empty
// text. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> ReadText(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// The table's rows, checked by the table; null after recording the fault.
std::optional<Json> ReadTable(const ConfigPacker::Table& table, const fs::path& contentDir,
                              std::vector<std::string>& faults) {
    const fs::path file = contentDir / (table.name + ".json");
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
        faults.push_back(
            TextFormat::Of("{0}: no readable content file {1}", table.name, file.generic_string()));
        return std::nullopt;
    }
    // Parsing, the array test and the table's check share one handler, so each failure becomes a
    // fault that starts with the table's name, and the caller can go on to the next table.
    try {
        Json rows = QuorelCore::SerializeUtil::Parse(*text);
        if (!rows.is_array()) {
            QuorelCore::JsonCodec::Fail("an array of rows", rows);
        }
        table.check(rows);
        return rows;
    } catch (const std::exception& e) {
        faults.push_back(TextFormat::Of("{0}: {1}", table.name, e.what()));
        return std::nullopt;
    }
}

// Content files that no table reads are a mistake in the content.
void CheckNoStrayContent(std::span<const ConfigPacker::Table> tables, const fs::path& contentDir,
                         std::vector<std::string>& faults) {
    std::set<std::string> names;
    for (const ConfigPacker::Table& table : tables) {
        names.insert(table.name + ".json");
    }
    std::error_code error;
    if (!fs::exists(contentDir, error)) {
        // Every table has said that its file is missing.
        return;
    }
    // If the folder cannot be opened, the iterator equals the end iterator and the loop body never
    // runs; the error code tested afterwards tells that case from an empty folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(contentDir, error)) {
        const std::string file = entry.path().filename().string();
        // Names are compared exactly, while files with another extension are ignored: for a table
        // "Item", "Item.json" is accepted, "item.json" is a fault and "Item.json.bak" passes
        // unnoticed.
        if (entry.path().extension() == ".json" && !names.contains(file)) {
            faults.push_back(TextFormat::Of("{0}: no table of that name", file));
        }
    }
    if (error) {
        faults.push_back(TextFormat::Of("{0}: cannot list the content folder: {1}",
                                        contentDir.generic_string(), error.message()));
    }
}

// Written beside the target and renamed over it, so that a document is
// either the old one or the whole new one.
bool WriteDocument(const fs::path& path, const Json& document, std::vector<std::string>& faults) {
    std::error_code error;
    // The error is not examined here, because a folder that could not be made shows up when the
    // temporary file fails to open.
    fs::create_directories(path.parent_path(), error);
    // concat adds the suffix without a separator, giving "Local_Config.bytes.tmp" in the same
    // folder, so the rename does not have to cross file systems.
    const fs::path temporary = fs::path(path).concat(".tmp");
    {
        const std::string text =
            QuorelCore::JsonConfigParser::EncodeDocument(QuorelCore::SerializeUtil::Dump(document));
        // The stream lives only in this block, so it is closed before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            faults.push_back(TextFormat::Of("{0}: cannot write", temporary.generic_string()));
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        faults.push_back(
            TextFormat::Of("{0}: cannot write: {1}", path.generic_string(), error.message()));
        return false;
    }
    return true;
}

}  // namespace

std::vector<ConfigPacker::Table> ConfigPacker::TablesOf(
    const QuorelCore::ConfigMgr::Registry& registry) {
    std::vector<Table> tables;
    for (const auto& [name, model] : registry) {
        // The cast also gives null for a null model, so both cases end in a check that throws.
        auto* table = dynamic_cast<QuorelCore::Data::BaseDataVOModel*>(model);
        if (table == nullptr) {
            // Nothing could check its rows: refuse rather than pack them unread.
            tables.push_back({name, false, [](const Json&) {
                                  throw QuorelCore::JsonError("not a design-table model");
                              }});
            continue;
        }
        // The check captures the model pointer and calls the model itself, so the returned list
        // must not be used after the registered tables are gone.
        tables.push_back({name, table->IsLocalConfig(),
                          [table](const Json& rows) { table->OnConfigParser(rows); }});
    }
    return tables;
}

ConfigPacker::Documents ConfigPacker::Read(std::span<const Table> tables,
                                           const fs::path& contentDir,
                                           std::vector<std::string>& faults) {
    Documents documents;
    for (const Table& table : tables) {
        std::optional<Json> rows = ReadTable(table, contentDir, faults);
        // A table with a fault is left out and the loop continues, which is why the documents may
        // only be used when no fault was added.
        if (rows) {
            (table.isLocal ? documents.local : documents.client)[table.name] = std::move(*rows);
        }
    }
    CheckNoStrayContent(tables, contentDir, faults);
    return documents;
}

std::vector<std::string> ConfigPacker::Pack(std::span<const Table> tables,
                                            const fs::path& contentDir,
                                            const fs::path& resourcesDir) {
    std::vector<std::string> faults;
    const Documents documents = Read(tables, contentDir, faults);
    // The client document is attempted only after the local one has been written; a write failure
    // joins the same list that is returned.
    if (faults.empty() && WriteDocument(LocalDocumentPath(resourcesDir), documents.local, faults)) {
        WriteDocument(ClientDocumentPath(resourcesDir), documents.client, faults);
    }
    return faults;
}

fs::path ConfigPacker::LocalDocumentPath(const fs::path& resourcesDir) {
    return resourcesDir / "Data/Config/Local_Config.bytes";
}

// The version is part of the name, so after a change of InternalVersion Pack writes a new file and
// leaves the earlier one in place.
fs::path ConfigPacker::ClientDocumentPath(const fs::path& resourcesDir) {
    return resourcesDir /
           (std::string("Data/Config/Client_") + ConfigVOVersion::InternalVersion + ".bytes");
}

}  // namespace ProjectApp::Data
