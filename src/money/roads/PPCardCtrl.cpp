/*
 * Takes a cash-out from the offered card to the card marked as redeemed. The check picks the
 * card's country entry, tests the app version and daily limit, then asks the server for that
 * counter; the reply is measured against the limit kept in m_tempCounterValues. DoRedeem registers
 * a callback with MMCtrl before sending, and a successful reply marks the card, raises the counter
 * and refreshes the offer. The check has to come first, because it alone stores the country that
 * names the counter to raise.
 */
#include "money/roads/PPCardCtrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <optional>

#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/PpCardConstVOStatic.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/SceneObject.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "money/model/MmGlobalCtrl.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/protocol/C2S_add_counter.h"
#include "net/protocol/C2S_get_counter.h"
#include "net/protocol/C2S_redeem_history.h"
#include "net/protocol/C2S_redeem_spec_coin.h"
#include "net/protocol/S2C_get_counter.h"
#include "net/protocol/S2C_redeem_history.h"
#include "presentation/media/CameraMgr.h"
#include "toolkit/StageInput.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Serves both as the language key and as the text shown when there is no language controller.
constexpr std::string_view NotEnoughMoney = "Not enough money to cash out!";
// Stands in for an empty IP country. Its mixed case keeps it apart from real country keys, which
// are upper-cased.
constexpr std::string_view AllKey = "All";

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The parts are views into `text`, so the string behind it must outlive them. Empty parts are
// kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // For the last part the count is npos, which substr takes as everything to the end.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// A whole part that reads as a 32-bit integer, as the version strings are written.
std::optional<int32_t> ReadInt(std::string_view part) {
    int32_t value = 0;
    const char* end = part.data() + part.size();
    const auto [at, ec] = std::from_chars(part.data(), end, value);
    // from_chars stops quietly at the first character that is not a digit, so the end position is
    // tested as well: "12b" is refused rather than read as 12. A number too large for 32 bits is
    // refused through ec.
    if (part.empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// Without a channel the version is empty, and IsSupportVer then finds no number to compare and
// accepts any target.
std::string AppVersion() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr ? channel->ver() : std::string();
}

// Folds two conditions into one pointer, so callers need a single null test before using the
// player's stored fields.
PreferencesMgr* ReadyPrefs() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr && prefs->GetPreferences() != nullptr ? prefs : nullptr;
}

}  // namespace

void PPCardCtrl::OnInit() {
    s_instance = this;
}

void PPCardCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void PPCardCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.Add<&PPCardCtrl::OnS2C_get_counter>(net, "S2C_get_counter", this);
    listeners.Add<&PPCardCtrl::OnS2C_redeem_history>(net, "S2C_redeem_history", this);
}

// --- The offered cards ---

void PPCardCtrl::FetchPpCardEnableList() {
    const Data::PpCardVOModel* table = Data::PpCardVOModel::Instance();
    if (table == nullptr) {
        return;
    }
    const std::vector<int32_t> redeemed = ppCardAlreadyRedeemIds();
    std::vector<Data::PpCardVO> offered;
    for (const Data::PpCardVO& row : table->GetVOList()) {
        if (std::find(redeemed.begin(), redeemed.end(), row.id) == redeemed.end()) {
            offered.push_back(row);
        }
    }
    if (!offered.empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardEnableList,
                                   QuorelCore::Payload(std::move(offered)));
    }
}

// --- The cash-out check ---

void PPCardCtrl::Refuse() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus,
                               QuorelCore::Payload(false));
}

bool PPCardCtrl::FetchPpCardInventoryStatus(const Data::PpCardVO& card) {
    // A balance equal to the reward passes: with 50 held, a card of 50 goes on and a card of 51
    // stops here.
    if (CurPpCardReward() < static_cast<float>(card.reward)) {
        const LanguageCtrl* language = LanguageCtrl::Instance();
        MMGlobal::ShowToast(language != nullptr ? language->Get(NotEnoughMoney)
                                                : std::string(NotEnoughMoney));
        return false;
    }
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    // The search below is exact, so the country is upper-cased first: "de" only matches an entry
    // written "DE".
    std::string key = Upper(global != nullptr ? global->IpCountry() : std::string());
    if (key.empty()) {
        key = AllKey;
    }
    const std::vector<std::string>& countries = card.redeemCountries;
    if (countries.empty()) {
        LogUtil::LogError("[PPCardCtrl] redeemCountries is empty");
        Refuse();
        return true;
    }
    const bool listed = std::find(countries.begin(), countries.end(), key) != countries.end();
    // An unlisted country falls back to the general entry. With only "US" and the general entry
    // configured, "FR" uses the general one.
    const std::string entry = listed ? key : std::string(Data::PpCardVO::AllCountries);
    // The second search is needed because the fallback entry may itself be absent from the list.
    const auto found = std::find(countries.begin(), countries.end(), entry);
    if (found == countries.end()) {
        LogUtil::LogError("[PPCardCtrl] can not find cur country");
        Refuse();
        return true;
    }
    // redeemCountries, redeemVers and dailyRedeemLimit are parallel lists. With countries "US" and
    // "CA", the key "CA" gives index 1 and so the second version and the second limit. The size
    // tests below cover lists that are shorter than the countries.
    const auto i = static_cast<std::size_t>(found - countries.begin());
    if (i >= card.redeemVers.size()) {
        LogUtil::LogError("[PPCardCtrl] redeemVers config is not correct");
        Refuse();
        return true;
    }
    if (!IsSupportVer(AppVersion(), card.redeemVers[i])) {
        LogUtil::LogWarning("[PPCardCtrl] ver not support");
        Refuse();
        return true;
    }
    if (i >= card.dailyRedeemLimit.size()) {
        LogUtil::LogErrorFormat(
            "[PPCardCtrl] dailyRedeemLimit config is not correct pisiton: {0} ppId: {1}", i,
            card.id);
        Refuse();
        return true;
    }
    const int32_t limit = card.dailyRedeemLimit[i];
    // A limit of zero or less closes the country without asking the server.
    if (limit <= 0) {
        LogUtil::LogWarning("[PPCardCtrl] cur country is limited count");
        Refuse();
        return true;
    }
    m_redeemInfo.ppCardId = card.id;
    // DoRedeem sets only the card id, so the country for the later counter update has to be stored
    // here.
    m_redeemInfo.country = entry;
    const std::string name = RedeemLimitCounterName(card.id, entry);
    // The limit is kept under the counter's name so the reply can be matched to it: card 3 in "US"
    // with a limit of 5 is stored as "redeem_limit_3_US" with 5. A later check of the same pair
    // overwrites the entry.
    m_tempCounterValues[name] = limit;
    // Must be true before the query goes out, or OnS2C_get_counter would drop the answer; a
    // successful redeem sets it to false.
    m_isGetNotAddCounterFlag = true;
    Protocol::C2S_get_counter request;
    request.data.name = name;
    request.data.type = std::string(CounterType);
    return request.Send();
}

void PPCardCtrl::OnS2C_get_counter(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_get_counter*>(&message);
    if (reply == nullptr || !reply->err.empty() || !reply->data || !reply->data->name) {
        LogUtil::LogWarning("[PPCardCtrl] S2C_get_counter without a counter");
        return;
    }
    const auto limit = m_tempCounterValues.find(*reply->data->name);
    // Replies for a counter that no check asked about are ignored, as are those arriving after a
    // redeem has lowered the flag.
    if (limit == m_tempCounterValues.end() || !m_isGetNotAddCounterFlag) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardInventoryStatus,
                               QuorelCore::Payload(reply->data->cnt < limit->second));
}

// The check and the counter update both build the name here, which keeps them on the same server
// counter. The empty result tells OnRedeemReply that there is no counter to raise.
std::string PPCardCtrl::RedeemLimitCounterName(int32_t id, const std::string& country) {
    if (country.empty()) {
        return {};
    }
    return std::string(CounterPrefix) + std::to_string(id) + "_" + Upper(country);
}

bool PPCardCtrl::IsSupportVer(const std::string& curVer, const std::string& targetVer) {
    const std::vector<std::string_view> cur = Split(curVer);
    const std::vector<std::string_view> target = Split(targetVer);
    const std::size_t both = std::min(cur.size(), target.size());
    for (std::size_t i = 0; i < both; ++i) {
        const std::optional<int32_t> a = ReadInt(cur[i]);
        const std::optional<int32_t> b = ReadInt(target[i]);
        // Parts are compared as numbers, so "1.10" is newer than "1.9", which a text comparison
        // would get wrong.
        if (a && b && *a != *b) {
            return *a > *b;
        }
    }
    // Reached when no shared position decided, so equal versions are supported, and "1.2" passes
    // against "1.2.5" because the third part has no partner.
    return true;
}

// --- The redeem ---

bool PPCardCtrl::DoRedeem(const Data::PpCardVO& card, const std::string& email) {
    MMCtrl* money = MMCtrl::Instance();
    if (money == nullptr) {
        LogUtil::LogWarning("[PPCardCtrl] redeem without the money module");
        return false;
    }
    // The callback is registered before the request is sent, so even a quick reply finds it
    // waiting. It captures `this`, so the controller has to outlive the waiting cash-out.
    const bool begun =
        money->BeginCashOut(card.id, [this](const std::string& err) { OnRedeemReply(err); });
    if (!begun) {
        LogUtil::LogWarningFormat("[PPCardCtrl] redeem of card {0} held back: a cash-out waits",
                                  card.id);
        return false;
    }
    // Set only after the pairing has begun, so a redeem that is held back does not replace the id
    // the waiting one will mark.
    m_redeemInfo.ppCardId = card.id;
    Protocol::C2S_redeem_spec_coin request;
    request.data.amount = static_cast<float>(card.reward);
    request.data.redeem_email = email;
    request.data.mobile = std::nullopt;
    request.data.type = "PP";
    // Card type 0 goes as "PP" and any other type as "AWS", while the request's own type stays
    // "PP" for both.
    request.data.redeem_type = card.type == 0 ? "PP" : "AWS";
    request.data.country = "US";
    request.data.item_id = card.id;
    if (!request.Send()) {
        // No reply will come for an unsent request, so the pairing is ended here; left open, it
        // would hold back later cash-outs.
        money->EndCashOut(card.id);
        return false;
    }
    return true;
}

void PPCardCtrl::OnRedeemReply(const std::string& err) {
    // After a refusal the card is not marked and the counter is not raised.
    if (!err.empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemStatus,
                                   QuorelCore::Payload(false));
        return;
    }
    // The server answers a repeat of an accepted cash-out (its first reply lost) as accepted:
    // the card is marked once, whichever reply marks it.
    if (PreferencesMgr* prefs = ReadyPrefs()) {
        const auto& redeemed = prefs->Get(PreferencesField::ppCardAlreadyRedeemIds);
        if (std::find(redeemed->begin(), redeemed->end(), m_redeemInfo.ppCardId) ==
            redeemed->end()) {
            redeemed->push_back(m_redeemInfo.ppCardId);
            // The id was pushed into the stored list in place, not through Set, so Save names the
            // changed field before the send.
            prefs->Save(PreferencesField::ppCardAlreadyRedeemIds);
            prefs->ImmediateSendSave();
        }
    }
    const std::string name = RedeemLimitCounterName(m_redeemInfo.ppCardId, m_redeemInfo.country);
    if (name.empty()) {
        return;
    }
    Protocol::C2S_add_counter request;
    request.data.name = name;
    request.data.type = std::string(CounterType);
    request.data.cnt = 1;
    request.Send();
    // From here on counter replies are dropped until the next check raises the flag again.
    m_isGetNotAddCounterFlag = false;
    // Runs after the id has been stored, so the refreshed offer leaves out the card just redeemed.
    FetchPpCardEnableList();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemStatus, QuorelCore::Payload(true));
}

// --- The history ---

bool PPCardCtrl::FetchRedeemHistory() {
    Protocol::C2S_redeem_history request;
    request.data.type = "PP";
    return request.Send();
}

void PPCardCtrl::OnS2C_redeem_history(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_redeem_history*>(&message);
    // A failed or incomplete reply is only logged; no event reaches the pages.
    if (reply == nullptr || !reply->err.empty() || !reply->data || !reply->data->records) {
        LogUtil::LogWarning("[PPCardCtrl] S2C_redeem_history without records");
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_PpCardRedeemHistory,
                               QuorelCore::Payload(*reply->data->records));
}

// --- Readings ---

int32_t PPCardCtrl::ActiveDays() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    return global != nullptr ? global->LoginDays() : 0;
}

float PPCardCtrl::CurPpCardReward() {
    return static_cast<float>(GpCardCtrl::CurReward());
}

std::vector<int32_t> PPCardCtrl::ppCardAlreadyRedeemIds() {
    PreferencesMgr* prefs = ReadyPrefs();
    if (prefs == nullptr) {
        return {};
    }
    const auto& ids = prefs->Get(PreferencesField::ppCardAlreadyRedeemIds);
    // Returns a copy, so a caller's list does not change when a later redeem adds an id.
    return std::vector<int32_t>(ids->begin(), ids->end());
}

float PPCardCtrl::PropCountRate() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const std::string country = Upper(global != nullptr ? global->IpCountry() : std::string());
    if (country.empty()) {
        LogUtil::Log("[ip_country] is null!");
        return 1.0f;
    }
    const auto& rates = Data::PpCardConstVOStatic::propUseCountRate;
    // The lookup is exact, so the table's keys must be upper case to be found.
    const auto rate = rates.find(country);
    return rate != rates.end() ? rate->second : 1.0f;
}

// --- The input switch ---

void PPCardCtrl::SetStageEventSystem(bool enable) {
    // The world taps are switched on their own, so they follow `enable` even when the stage's
    // input is not found.
    if (QuorelCore::CameraMgr* cameras = QuorelCore::CameraMgr::Instance()) {
        cameras->SetWorldRaycasterEnabled(enable);
    }
    // The search by name runs only while the reference is null, so a failed search is tried again
    // on the next call.
    if (m_stageInput.IsNull()) {
        const Engine::SceneObject* stage = Engine::SceneObject::Find("Stage");
        m_stageInput = stage != nullptr ? stage->GetComponent<Toolkit::StageInput>() : nullptr;
    }
    if (m_stageInput.IsNull()) {
        LogUtil::LogWarning("[PPCardCtrl] the toolkit stage's input is not found");
        return;
    }
    m_stageInput->SetEnabled(enable);
}

}  // namespace ProjectApp
