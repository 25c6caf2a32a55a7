#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

class BaseDataVOModel;

// One row of a design table. A table's row class derives from it and adds
// its own columns after these (VOColumns.h).
// `dataVOModel` and `index` are set by the loader and never read from a
// document; they are no columns.
struct BaseVO {
    BaseDataVOModel* dataVOModel = nullptr;
    int32_t index = 0;
    int32_t id = 0;
    std::optional<std::string> key;
    std::optional<std::string> staticKey;
    // Any JSON value the document gives (text, number, flag, array) or null.
    QuorelCore::JsonBox staticValue;

    BaseVO() = default;
    explicit BaseVO(BaseDataVOModel* model) : dataVOModel(model) {}

    void SetDataVOModel(BaseDataVOModel* model) {
        if (model != nullptr) {
            dataVOModel = model;
        }
    }
    BaseDataVOModel* GetDataVOModel() const { return dataVOModel; }

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(BaseVO, id),
        BRIXEL_JSON_FIELD(BaseVO, key),
        BRIXEL_JSON_FIELD(BaseVO, staticKey),
        BRIXEL_JSON_FIELD(BaseVO, staticValue),
    };
};

}  // namespace QuorelCore::Data
