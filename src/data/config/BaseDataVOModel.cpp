/*
 * Indexes a design table's rows, answers lookups from those indexes and starts the table's load
 * through one callback shared by every table. Init records the asset path and runs the callback;
 * during the load the typed model calls IndexRows and, for tables that ask for it, BuildTextView.
 * ClearIndexes undoes both when a load fails or the table is disposed. Before a load and after a
 * clear the index pointers are null, which lookups treat as a miss.
 */
#include "data/config/BaseDataVOModel.h"

#include "core/app/AppConst.h"
#include "data/config/BaseVOField.h"
#include "data/config/VOValueText.h"
#include "util/json/JsonCodec.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore::Data {

namespace {

// Keeps the last row of each value: a later duplicate replaces the earlier one.
void Put(BaseDataVOModel::KeyDict* dict, const std::optional<std::string>& value,
         const BaseVO* row) {
    // The dictionary is null for a table that declares no such index. A row without a value is
    // left out, while an empty text is a value and is indexed.
    if (dict != nullptr && value.has_value()) {
        (*dict)[*value] = row;
    }
}

const BaseVO* Lookup(const BaseDataVOModel::KeyDict* dict, std::string_view value) {
    if (dict == nullptr) {
        return nullptr;
    }
    // The map hashes std::string only, so each lookup makes a temporary copy of the searched text.
    auto found = dict->find(std::string(value));
    return found == dict->end() ? nullptr : found->second;
}

// One row of the document as column-to-text pairs; a cell that is an array
// or object has no text and fails the load, as a text map cannot hold it.
BaseDataVOModel::TextRow TextRowOf(const Json& row, std::size_t position) {
    BaseDataVOModel::TextRow texts;
    for (const auto& [column, cell] : row.items()) {
        // The error path uses the row's place in the document: an array in column "tags" of the
        // third row is reported at "[2].tags".
        if (cell.is_structured()) {
            throw JsonError(TextFormat::Of("expected a text, got {0}", cell.type_name()),
                            TextFormat::Of("[{0}].{1}", position, column));
        }
        texts[column] = VOValueText::Of(cell);
    }
    return texts;
}

}  // namespace

void BaseDataVOModel::Init() {
    LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
    // Set before the callback runs, because the loader reads it back through AssetPath().
    m_assetPath = MakeAssetPath();
    // Without a callback the table stays empty, and Init returns normally after the error line.
    if (!s_parserStart) {
        LogUtil::LogErrorFormat("[Config]No Config Loader: {0}", VOName());
        return;
    }
    s_parserStart(*this);
}

std::string BaseDataVOModel::MakeAssetPath() const {
    if (IsLocalConfig()) {
        return std::string("Data/Config/Local_") + ConfigFileName;
    }
    return "Data/Config/Client_" + AppConst::ConfigInternalVersion;
}

bool BaseDataVOModel::HasId(int32_t id) const {
    return FindById(id) != nullptr;
}

bool BaseDataVOModel::HasKey(std::string_view key) const {
    return FindByKey(key) != nullptr;
}

bool BaseDataVOModel::HasStaticKey(std::string_view staticKey) const {
    return FindByStaticKey(staticKey) != nullptr;
}

const Json* BaseDataVOModel::GetStaticValue(std::string_view staticKey) const {
    const BaseVO* row = FindByStaticKey(staticKey);
    // Points into the row itself, so it is valid only until the table is cleared.
    return row == nullptr ? nullptr : &row->staticValue.Get();
}

const BaseVO* BaseDataVOModel::FindById(int32_t id) const {
    if (m_idDict == nullptr) {
        return nullptr;
    }
    auto found = m_idDict->find(id);
    return found == m_idDict->end() ? nullptr : found->second;
}

const BaseVO* BaseDataVOModel::FindByKey(std::string_view key) const {
    return Lookup(m_stringKeyDict.get(), key);
}

const BaseVO* BaseDataVOModel::FindByStaticKey(std::string_view staticKey) const {
    return Lookup(m_staticFieldDict.get(), staticKey);
}

const std::string* BaseDataVOModel::GetValueByFieldKey(std::string_view key,
                                                       std::string_view fieldKey) const {
    if (m_fieldStringKeyDict != nullptr) {
        auto row = m_fieldStringKeyDict->find(std::string(key));
        if (row != m_fieldStringKeyDict->end()) {
            // A column that is present but null gives null without the error line; only a missing
            // row, column or view is logged.
            if (const auto* text = row->second.find(fieldKey)) {
                return text->has_value() ? &**text : nullptr;
            }
        }
    }
    LogUtil::LogErrorFormat(
        "[Config]GetValueByFieldKey Error: {0} Without this key: {1} fieldKey: {2}", VOName(), key,
        fieldKey);
    return nullptr;
}

void BaseDataVOModel::IndexRows(std::span<BaseVO* const> rows) {
    m_idDict = std::make_unique<IdDict>();
    // A null dictionary means the table keeps no such index; an empty one means that no row had a
    // value.
    m_stringKeyDict = HasStringKey() ? std::make_unique<KeyDict>() : nullptr;
    m_staticFieldDict = HasStaticField() ? std::make_unique<KeyDict>() : nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BaseVO* row = rows[i];
        row->SetDataVOModel(this);
        // The place in the document, counted from 0, which is also the row's place in the typed
        // model's list.
        row->index = static_cast<int32_t>(i);
        (*m_idDict)[row->id] = row;
        Put(m_stringKeyDict.get(), row->key, row);
        Put(m_staticFieldDict.get(), row->staticKey, row);
    }
}

void BaseDataVOModel::BuildTextView(const Json& rows) {
    m_fieldStringKeyDict = std::make_unique<TextView>();
    m_fieldStringKeyList = std::make_unique<std::vector<std::string>>();
    const TextRow* widest = nullptr;
    for (std::size_t i = 0; rows.is_array() && i < rows.size(); ++i) {
        if (!rows[i].is_object()) {
            continue;
        }
        // Converted before the key is checked, so an array or object cell fails the load even in a
        // row that has no key and would be skipped.
        TextRow texts = TextRowOf(rows[i], i);
        const auto* key = texts.find(BaseVOField::stringKey);
        if (key == nullptr || !key->has_value()) {
            continue;
        }
        // The key text lies inside the row being moved. The map copies it into the new entry
        // before it moves the row, and moves nothing when the key is already there.
        auto [stored, added] = m_fieldStringKeyDict->try_emplace(**key, std::move(texts));
        if (!added) {
            // Lookups go by key, so a second row under one key could never be reached.
            throw JsonError(TextFormat::Of("the key \"{0}\" is used twice", stored->first),
                            TextFormat::Of("[{0}].{1}", i, BaseVOField::stringKey));
        }
        // The pointer survives later insertions, as an unordered_map never relocates its elements.
        // On a tie the earlier row stays: with widths 3, 5 and 5 the second row gives the column
        // list.
        if (widest == nullptr || stored->second.size() > widest->size()) {
            widest = &stored->second;
        }
    }
    if (widest != nullptr) {
        for (const auto& [column, text] : *widest) {
            m_fieldStringKeyList->push_back(column);
        }
    }
}

void BaseDataVOModel::ClearIndexes() {
    m_idDict.reset();
    m_stringKeyDict.reset();
    m_staticFieldDict.reset();
    m_fieldStringKeyDict.reset();
    m_fieldStringKeyList.reset();
}

void BaseDataVOModel::LogParseComplete(std::size_t count) const {
    LogUtil::LogFormat("[Config]Parse Complete: {0} - {1}, Data Count: {2}", VOName(), DescName(),
                       count);
}

}  // namespace QuorelCore::Data
