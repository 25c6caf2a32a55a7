#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/json/JsonFwd.h"

namespace DevServer {

// Which cells of the design tables may justify a balance change, and which way: a reward cell
// justifies a gain, a price cell a spend. Any other column of a table justifies nothing, so a
// level's target score or a row id is never paid. A constants table's value column is listed
// per row key, as its rows mix rewards, prices and settings.
class CellCatalogue {
  public:
    enum class Kind { Reward, Price };

    // The cells the client's features pay from and charge by.
    static CellCatalogue Default();

    // `rowKey` empty: every row of the table; else only the row whose key is `rowKey`.
    void Add(const std::string& table, const std::string& column, Kind kind,
             const std::string& rowKey = "");

    // The kind of the cell in `column` of `row` (an object of `table`); none when it is not listed.
    std::optional<Kind> KindOf(const std::string& table, const std::string& column,
                               const QuorelCore::Json& row) const;
    // The reward columns that apply to `row` of `table`.
    std::vector<std::string> RewardColumns(const std::string& table,
                                           const QuorelCore::Json& row) const;

  private:
    struct Entry {
        std::string column;
        Kind kind = Kind::Reward;
        std::string rowKey;
    };
    static bool Applies(const Entry& entry, const QuorelCore::Json& row);

    std::map<std::string, std::vector<Entry>> entries_;
};

}  // namespace DevServer
