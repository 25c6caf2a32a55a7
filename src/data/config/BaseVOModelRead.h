#pragma once

#include <vector>

#include "data/config/BaseVOModel.h"
#include "util/json/JsonCodec.h"

namespace QuorelCore::Data {

template <class M, class V>
void BaseVOModel<M, V>::OnConfigParser(const Json& rows) {
    m_voList = JsonCodec::Read<std::vector<V>>(rows);
    try {
        IndexRows(RowPointers());
        if (IsFieldStringKeyDict()) {
            BuildTextView(rows);
        }
        Validate();
        InitVOStaticField();
    } catch (...) {
        Clear();
        throw;
    }
    LogParseComplete(m_voList.size());
    CustomFormatData();
}

}  // namespace QuorelCore::Data

// In the table's own source, at file scope: the one reader of the table model M with rows V.
#define BRIXEL_VO_MODEL_READER(M, V) \
    template void QuorelCore::Data::BaseVOModel<M, V>::OnConfigParser(const QuorelCore::Json&);
