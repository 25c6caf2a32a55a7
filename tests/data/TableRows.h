#pragma once

#include <string_view>

#include "data/config/BaseDataVOModel.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// Loads a table from the JSON text of its rows, as the loader hands them over.
inline void LoadRows(QuorelCore::Data::BaseDataVOModel& table, std::string_view rows) {
    table.OnConfigParser(QuorelCore::SerializeUtil::Parse(rows));
}

// The message of the configuration error a table's rows raise; empty when they load.
inline std::string LoadError(QuorelCore::Data::BaseDataVOModel& table, std::string_view rows) {
    try {
        LoadRows(table, rows);
    } catch (const QuorelCore::JsonError& e) {
        return e.what();
    }
    return {};
}

}  // namespace BrixelTest
