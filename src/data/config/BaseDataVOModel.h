#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/config/BaseVO.h"
#include "data/config/IVOModel.h"
#include "util/json/JsonFwd.h"
#include "util/text/OrderedMap.h"

namespace QuorelCore::Data {

// The part of every design table that does not depend on its row type: the
// table's facts, the indexes (by id, key and static key, each keeping the last
// row of a value), the text view of rows as column-to-text maps, and the start
// of loading. Rows are owned by the typed model (BaseVOModel); the indexes
// point into its row list, which never changes while the table is loaded.
class BaseDataVOModel : public IVOModel {
  public:
    using IdDict = std::unordered_map<int32_t, const BaseVO*>;
    using KeyDict = std::unordered_map<std::string, const BaseVO*>;
    // One row of the text view: column name to its text (null where the
    // document wrote null), in the order the document gives the columns.
    using TextRow = OrderedMap<std::optional<std::string>>;
    using TextView = std::unordered_map<std::string, TextRow>;
    // Finds a table's document and hands its rows to OnConfigParser. The
    // configuration loader installs it; the model knows nothing of documents.
    using ParserStart = std::function<void(BaseDataVOModel& model)>;

    static constexpr const char* ConfigFileName = "Config";
    static constexpr const char* DefaultConfigVersion = "00000000000000";

    BaseDataVOModel() = default;
    BaseDataVOModel(const BaseDataVOModel&) = delete;
    BaseDataVOModel& operator=(const BaseDataVOModel&) = delete;

    // Logs "[Config]Parse: ...", records the document's asset path and starts
    // the loader on this table.
    void Init() override;
    VOIdentifyType GetIdentifyType() const override { return IdentifyType(); }
    // The resource manager unloads nothing: the documents come from the
    // built-in folder and are dropped by the loader once their category is done.
    void ReleaseAsset() override {}

    virtual std::string_view DescName() const = 0;
    std::string_view FileName() const { return ConfigFileName; }
    virtual std::string_view VOName() const = 0;
    virtual VOIdentifyType IdentifyType() const = 0;
    virtual std::span<const std::string_view> HeadFields() const = 0;
    virtual bool HasStringKey() const = 0;
    virtual bool HasStaticField() const = 0;
    virtual bool IsFieldStringKeyDict() const { return false; }

    bool IsLocalConfig() const { return IdentifyType() == VOIdentifyType::Local; }
    const std::string& AssetPath() const { return m_assetPath; }
    // "Data/Config/Local_Config" for a Local table, else "Data/Config/Client_" +
    // the built-in configuration version.
    std::string MakeAssetPath() const;

    // Fills the table from its JSON array of rows, in document order: rows,
    // indexes, text view, the invariants (Validate), the constants class, the
    // "Parse Complete" log line and CustomFormatData. A row that does not fit
    // the row type, or a broken invariant, throws JsonError and leaves the
    // table empty; the loader reports it as a configuration error. Reporting
    // completion to the configuration manager is the loader's.
    virtual void OnConfigParser(const Json& rows) = 0;
    // The invariants the system relies on in a loaded table; throws JsonError
    // naming the row and column ("[3].weightArr: ...") when one is broken.
    virtual void Validate() const {}

    bool HasId(int32_t id) const;
    bool HasKey(std::string_view key) const;
    bool HasStaticKey(std::string_view staticKey) const;
    // The row's staticValue itself; null when the table has no such row.
    const Json* GetStaticValue(std::string_view staticKey) const;

    // The index maps themselves; null where the table keeps no such index.
    const IdDict* GetIdDict() const { return m_idDict.get(); }
    const KeyDict* GetStringKeyDict() const { return m_stringKeyDict.get(); }
    const KeyDict* GetStaticFieldDict() const { return m_staticFieldDict.get(); }

    // The text of a column in the text-view row with that key; null, after an
    // error line, when the row, the column or the text view is missing.
    const std::string* GetValueByFieldKey(std::string_view key, std::string_view fieldKey) const;
    // The column names of the widest keyed row of the text view.
    const std::vector<std::string>* GetFieldKeyList() const { return m_fieldStringKeyList.get(); }

    static void SetParserStart(ParserStart start) { s_parserStart = std::move(start); }

  protected:
    const BaseVO* FindById(int32_t id) const;
    const BaseVO* FindByKey(std::string_view key) const;
    const BaseVO* FindByStaticKey(std::string_view staticKey) const;

    // Binds the rows to this table and indexes them.
    void IndexRows(std::span<BaseVO* const> rows);
    void BuildTextView(const Json& rows);
    void ClearIndexes();
    void LogParseComplete(std::size_t count) const;

    virtual void InitVOStaticField() {}
    virtual void CustomFormatData() {}
    virtual void CustomDispose() {}

  private:
    static inline ParserStart s_parserStart;

    std::string m_assetPath;
    std::unique_ptr<IdDict> m_idDict;
    std::unique_ptr<KeyDict> m_stringKeyDict;
    std::unique_ptr<KeyDict> m_staticFieldDict;
    std::unique_ptr<TextView> m_fieldStringKeyDict;
    std::unique_ptr<std::vector<std::string>> m_fieldStringKeyList;
};

}  // namespace QuorelCore::Data
