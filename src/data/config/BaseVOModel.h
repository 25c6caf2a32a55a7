#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mgr/RetiredObjects.h"
#include "data/config/BaseDataVOModel.h"
#include "data/config/VOTableInfo.h"
#include "engine/app/Random.h"

namespace QuorelCore::Data {

// One design table with rows of type V, a lazily created singleton per model
// class M. M declares its facts as `static constexpr VOTableInfo Table{...}`
// and may override Validate, InitVOStaticField, CustomFormatData and
// CustomDispose. Rows stay in document order, duplicates included; lookups
// give null (or false) for a miss and are answered once the table has loaded.
template <class M, class V>
class BaseVOModel : public BaseDataVOModel {
  public:
    static M* Instance() {
        if (s_instance == nullptr) {
            s_instance = std::make_unique<M>();
        }
        return s_instance.get();
    }

    std::string_view DescName() const override { return M::Table.descName; }
    std::string_view VOName() const override { return M::Table.voName; }
    VOIdentifyType IdentifyType() const override { return M::Table.identifyType; }
    std::span<const std::string_view> HeadFields() const override { return M::Table.headFields; }
    bool HasStringKey() const override { return M::Table.hasStringKey; }
    bool HasStaticField() const override { return M::Table.hasStaticField; }
    bool IsFieldStringKeyDict() const override { return M::Table.isFieldStringKeyDict; }

    // Reading rows is JSON work: it is defined in BaseVOModelRead.h, and each table's own source
    // instantiates it (BRIXEL_VO_MODEL_READER), so that a source that only uses a table does not
    // compile a JSON reader of its rows.
    void OnConfigParser(const Json& rows) override;

    // The singleton is replaced by a fresh, empty model on its next use. The
    // disposed model stays alive, empty, for anyone still holding it, until nothing of its run
    // can reach it.
    void Dispose() override {
        CustomDispose();
        if (s_instance.get() == this) {
            RetiredObjects::Keep(std::move(s_instance));
        }
        Clear();
    }

    V MakeVO() { return V(this); }

    const V* GetVO(int32_t id) const { return Row(FindById(id)); }
    const V* GetVO(std::string_view key) const { return Row(FindByKey(key)); }
    const V* GetVOByStaticKey(std::string_view staticKey) const {
        return Row(FindByStaticKey(staticKey));
    }
    const V* GetVOByIndex(int32_t index) const {
        return HasIndex(index) ? &m_voList[static_cast<std::size_t>(index)] : nullptr;
    }
    const V* GetRandomVO() const {
        return m_voList.empty() ? nullptr : GetVOByIndex(Engine::Random::Range(0, GetCount()));
    }
    const std::vector<V>& GetVOList() const { return m_voList; }
    int32_t GetCount() const { return static_cast<int32_t>(m_voList.size()); }
    bool HasIndex(int32_t index) const { return index >= 0 && index < GetCount(); }

    // Null on an empty table, where the index and id accessors give -1 and 0.
    const V* GetFirstVO() const { return m_voList.empty() ? nullptr : &m_voList.front(); }
    const V* GetLastVO() const { return m_voList.empty() ? nullptr : &m_voList.back(); }
    int32_t GetFirstVOIndex() const { return m_voList.empty() ? -1 : m_voList.front().index; }
    int32_t GetLastVOIndex() const { return m_voList.empty() ? -1 : m_voList.back().index; }
    int32_t GetFirstVOId() const { return m_voList.empty() ? 0 : m_voList.front().id; }
    int32_t GetLastVOId() const { return m_voList.empty() ? 0 : m_voList.back().id; }

  private:
    static inline std::unique_ptr<M> s_instance;

    static const V* Row(const BaseVO* row) { return static_cast<const V*>(row); }

    std::vector<BaseVO*> RowPointers() {
        std::vector<BaseVO*> rows;
        rows.reserve(m_voList.size());
        for (V& row : m_voList) {
            rows.push_back(&row);
        }
        return rows;
    }

    void Clear() {
        m_voList.clear();
        ClearIndexes();
    }

    std::vector<V> m_voList;
};

}  // namespace QuorelCore::Data
