#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/bus/DataDispatcher.h"
#include "core/bus/Payload.h"
#include "core/bus/PreferencesDispatcher.h"
#include "core/mgr/BaseMgr.h"
#include "data/player/Preferences.h"
#include "data/player/PreferencesField.h"
#include "data/state/SaveBatch.h"
#include "net/protocol/C2S_preferences.h"
#include "net/protocol/ConfPos.h"
#include "util/text/BigInteger.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore
namespace QuorelCore::Data {
struct BaseVO;
}  // namespace QuorelCore::Data

namespace ProjectApp {

class InfoModel;

// The one way the system reads and changes the player's preferences document,
// from the login reply until quit. Every scalar field has a property over its
// mirror, every collection a getter and a save operation, all taking the
// field's entry in PreferencesField. Outside code reads a mirror through its
// const accessor (named after the field) and changes it only through Set:
//
//   prefs->Set(PreferencesField::exp, prefs->exp() + 10);
//   prefs->Get(PreferencesField::finishSignsList)->push_back(sign);
//   prefs->Save(PreferencesField::finishSignsList);
//
// A change stores the value, queues the field for the next batched save and
// announces "Preferences_" + field name on PreferencesDispatcher<mirror type>
// and on DataDispatcher. Changed fields reach the server in one
// C2S_preferences per send attempt, with data_ver raised by one on every
// attempt; refused fields stay pending until a send is accepted. The server's
// balances are mirrored here too, and coin and cash changes are reported with
// the table position that justifies them. Main thread only.
class PreferencesMgr : public QuorelCore::BaseMgr<PreferencesMgr> {
  public:
    // --- Server balances (not document fields; no change messages) ---
    InfoModel* infoModel = nullptr;
    double USD = 0.0;
    int32_t credit = 0;

    // --- Saving state ---
    Protocol::C2S_preferences c2s_preferencesMsg;
    // The lists, the pool and the loops; a send attempt is PreferencesSendSave.
    SaveBatch saveBatch{c2s_preferencesMsg.data, [this] { PreferencesSendSave(); }};
    QuorelCore::DataDispatcher* dataDispatcher = nullptr;

    PreferencesMgr() = default;

    // --- Phases ---
    void Init() override;
    void StartUp() override;
    // The last save at quit.
    void DisposeBefore() override;
    void Dispose() override;

    // --- Properties ---
    template <class M, class D>
    const M& Get(const PreferencesScalarField<M, D>& field) const {
        return m_mirror.*field.mirror;
    }
    // Throws std::logic_error when the value differs and there is no document yet.
    // Set, Get and Save of the fields are defined once, for every field type, in
    // PreferencesMgrFields.cpp, so that callers do not compile the change path.
    template <class M, class D>
    void Set(const PreferencesScalarField<M, D>& field, const std::type_identity_t<M>& value);

    // The document's own collection; a null one is first replaced by an empty
    // one, except for the fields read as they are (propCount, curPropTimes).
    template <class C>
    const std::shared_ptr<C>& Get(const PreferencesCollectionField<C>& field);
    // Queues the collection object itself and announces it without payload on
    // the untyped bus, whether or not its contents changed.
    template <class C>
    void Save(const PreferencesCollectionField<C>& field);
    // Puts `collection` in the document in place of the field's collection, then Save.
    template <class C>
    void Replace(const PreferencesCollectionField<C>& field, std::shared_ptr<C> collection);

    // The document, read-only: its scalars change through Set, its collections
    // through Get and Save. Null until InitPreferences.
    const Data::Preferences* GetPreferences() const { return preferences.get(); }
    // Fills every mirror from the document, without queuing or messages.
    void OnInitPreferences();
    // Takes `document` as the player's document and fills the mirrors from
    // it, without queuing or messages.
    void UsePreferences(std::shared_ptr<Data::Preferences> document);
    // Takes the document and balances from the login reply.
    void InitPreferences();

    // --- Saving (the batch's operations) ---
    template <class T>
    void AddToAutoDelaySaveList(std::string_view key, const T& value) {
        saveBatch.AddToAutoDelaySaveList(key, value);
    }
    template <class T>
    void AddToSaveList(std::string_view key, const T& value) {
        saveBatch.AddToSaveList(key, value);
    }
    template <class T>
    void Save(std::string_view key, const T& value) {
        saveBatch.Save(key, value);
    }
    void AutoSaveList(SaveBatch::List& list) { saveBatch.AutoSaveList(list); }
    void OnAutoDelaySave() { saveBatch.OnAutoDelaySave(); }
    void OnAutoSave() { saveBatch.OnAutoSave(); }
    // One send attempt of the pending message.
    void PreferencesSendSave();
    // Both lists into the pending message, then a send attempt; the argument
    // is the payload of the message that triggers it and is ignored.
    void ImmediateSendSave(const QuorelCore::Payload& payload = {});
    template <class T>
    void SaveLater_ImmediateSendSave(std::string_view key, const T& value) {
        Save(key, value);
        PreferencesSendSave();
    }
    void AddDataVer() { Set(PreferencesField::data_ver, m_mirror.data_ver + 1); }
    void ClearPreferencesDic() { c2s_preferencesMsg.data.Clear(); }

    // --- Balances ---
    void UpdateUSD(double usd);
    void UpdateCredit(int32_t newCredit);

    // --- Reports of coin and cash changes ---
    // [the row's table name, the row's index, the column name].
    static Protocol::ConfPos GetConfigPos(const QuorelCore::Data::BaseVO& row,
                                          std::string_view column);
    void SaveCredit(int32_t change, const QuorelCore::Data::BaseVO& row, std::string_view column);
    void UnsafeSaveCredit(int32_t change, const QuorelCore::Data::BaseVO& row);
    // The checked reports send nothing while the player is offline; each answers whether its
    // request went out.
    bool Verify_SaveCredit(int32_t change, const QuorelCore::Data::BaseVO& row,
                           std::string_view column);
    // A null total row leaves the total position null (a spend).
    bool Verify_SaveUSD(float change, const QuorelCore::Data::BaseVO& row, std::string_view column,
                        const QuorelCore::Data::BaseVO& limitRow, std::string_view limitColumn,
                        const QuorelCore::Data::BaseVO* totalRow, std::string_view totalColumn);
    bool VerifyUnsafe_SaveCredit(int32_t change, const QuorelCore::Data::BaseVO& row);
    bool Verify_SavePPSpecCoin(float change, const QuorelCore::Data::BaseVO& row,
                               std::string_view column);

    // --- Server listeners ---
    void OnInfoResp(const QuorelCore::BaseS2CJsonProto& message);
    void OnUSDUpdate(const QuorelCore::BaseS2CJsonProto& message);
    void OnCreditUpdate(const QuorelCore::BaseS2CJsonProto& message);
    void OnSpecCoinUpdate(const QuorelCore::BaseS2CJsonProto& message);

    // --- Mirrors: one const accessor per scalar field, prefs->curLevel() ---
#define PROJECTAPP_PREFERENCES_READER(Type, name, ...)                          \
    const PreferencesMirrorType<&Data::Preferences::name>::type& name() const { \
        return m_mirror.name;                                                   \
    }
    PROJECTAPP_PREFERENCES_FIELDS(PROJECTAPP_PREFERENCES_READER, PROJECTAPP_PREFERENCES_SKIP)
#undef PROJECTAPP_PREFERENCES_READER

  private:
    // The document; absent until InitPreferences.
    std::shared_ptr<Data::Preferences> preferences;
    PreferencesMirror m_mirror;

    Data::Preferences& Document(std::string_view field);
    template <class M, class D>
    void FromDocument(const PreferencesScalarField<M, D>& field,
                      const Data::Preferences& document) {
        if constexpr (std::is_same_v<M, QuorelCore::Data::BigInteger>) {
            m_mirror.*field.mirror = ParseCoinText(field.name(), document.*field.document);
        } else {
            m_mirror.*field.mirror = document.*field.document;
        }
    }
    static QuorelCore::Data::BigInteger ParseCoinText(std::string_view field,
                                                      const std::string& text);
    template <class M>
    static auto ToDocument(const M& mirror) {
        if constexpr (std::is_same_v<M, QuorelCore::Data::BigInteger>) {
            return mirror.ToString();
        } else {
            return mirror;
        }
    }
    QuorelCore::DataDispatcher* DataBus() {
        return dataDispatcher != nullptr ? dataDispatcher : QuorelCore::DataDispatcher::Instance();
    }
    void AddListeners();
    // Whether a report must be skipped because the player is offline.
    static bool IsOffline();
    void LogUnsent();
};

}  // namespace ProjectApp
