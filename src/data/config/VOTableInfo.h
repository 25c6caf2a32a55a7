#pragma once

#include <span>
#include <string_view>

#include "data/config/VOIdentifyType.h"

namespace QuorelCore::Data {

// The indexes a table keeps beside the one by id, and whether it keeps the
// text view of its rows (column-to-text maps by key).
enum class VOIndexes {
    IdOnly = 0,
    Key = 1,
    StaticKey = 2,
    KeyAndStaticKey = 3,
    KeyAndTextView = 5,
};

// The fixed facts of one design table, declared once by its model as
// `static constexpr VOTableInfo Table{...}`.
struct VOTableInfo {
    // The table's name: its registry key and its member in the document.
    std::string_view voName;
    // The source workbook, written only into log lines.
    std::string_view descName;
    VOIdentifyType identifyType;
    // The exported column names in column order; nothing reads them at run time.
    std::span<const std::string_view> headFields;
    bool hasStringKey;
    bool hasStaticField;
    bool isFieldStringKeyDict;

    constexpr VOTableInfo(std::string_view voName, std::string_view descName,
                          VOIdentifyType identifyType, std::span<const std::string_view> headFields,
                          VOIndexes indexes = VOIndexes::IdOnly)
        : voName(voName),
          descName(descName),
          identifyType(identifyType),
          headFields(headFields),
          hasStringKey((static_cast<int>(indexes) & 1) != 0),
          hasStaticField((static_cast<int>(indexes) & 2) != 0),
          isFieldStringKeyDict((static_cast<int>(indexes) & 4) != 0) {}
};

}  // namespace QuorelCore::Data
