#pragma once


#include "data/config/BaseVO.h"
#include "data/config/BaseVOField.h"
#include "util/json/JsonFields.h"

// A table lists its own columns once, as
//   #define BRIXEL_EXAMPLE_COLUMNS(X) X(int32_t, score) X(std::vector<int32_t>, countArr)
// and expands the list into its row class (members, zero by default, and the
// JSON field list after the base row's), its column-name class and its
// exported head:
//   struct ExampleVO : BaseVO { using BaseVO::BaseVO; BRIXEL_VO_COLUMNS(ExampleVO, BaseVO,
//   BRIXEL_EXAMPLE_COLUMNS) }; struct ExampleVOField : BaseVOField {
//   BRIXEL_EXAMPLE_COLUMNS(BRIXEL_VO_COLUMN_NAME) }; static constexpr std::string_view Head[] =
//   {"id", BRIXEL_EXAMPLE_COLUMNS(BRIXEL_VO_HEAD)};
// The column's name in the documents is the member's name.
#define BRIXEL_VO_MEMBER(type, name) type name{};
#define BRIXEL_VO_JSON_FIELD(type, name) BRIXEL_JSON_FIELD(Self, name),
#define BRIXEL_VO_COLUMN_NAME(type, name) static constexpr const char* name = #name;
#define BRIXEL_VO_HEAD(type, name) #name,

#define BRIXEL_VO_COLUMNS(Row, Base, COLUMNS)              \
    using Self = Row;                                      \
    COLUMNS(BRIXEL_VO_MEMBER)                              \
    static constexpr auto JsonFields = QuorelCore::Concat( \
        Base::JsonFields, QuorelCore::FieldList{COLUMNS(BRIXEL_VO_JSON_FIELD)});
