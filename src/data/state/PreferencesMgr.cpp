/*
 * Loads the player's document and balances at login, turns server messages into balance updates,
 * and sends queued field changes and coin or cash reports. Field changes gather in saveBatch, move
 * into c2s_preferencesMsg and leave through PreferencesSendSave, which empties the message only
 * when the send is accepted. Balances take another route: a report only asks for a change, and the
 * amount moves here when a server message reaches UpdateUSD or UpdateCredit. Init has to run
 * before StartUp, which reads the save intervals, and DisposeBefore before Dispose, which drops
 * whatever is still unsent.
 */
#include "data/state/PreferencesMgr.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <stdexcept>
#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "data/config/BaseDataVOModel.h"
#include "data/config/BaseVO.h"
#include "data/player/PreferencesConst.h"
#include "data/state/CreditAnswerOrder.h"
#include "data/state/PlayerStateHooks.h"
#include "net/protocol/C2S_update_credit.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/C2S_update_usd.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/protocol/S2C_update_usd.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using QuorelCore::AppDispatcher;
using QuorelCore::AppMsg;
using QuorelCore::BaseS2CJsonProto;
using QuorelCore::Json;
using QuorelCore::Listener;
using QuorelCore::Payload;
using QuorelCore::WSNetDispatcher;

namespace {

using ServerListener = WSNetDispatcher::ListenerType;

// The server messages whose balances the manager mirrors, with their handlers.
struct ServerHandler {
    std::string_view name;
    // A plain function pointer, so the table can be constexpr; the manager is bound only when
    // AddListeners calls it.
    ServerListener (*make)(PreferencesMgr*);
};
constexpr ServerHandler ServerHandlers[] = {
    {"S2C_info",
     [](PreferencesMgr* m) { return ServerListener::Of<&PreferencesMgr::OnInfoResp>(m); }},
    {"S2C_update_usd",
     [](PreferencesMgr* m) { return ServerListener::Of<&PreferencesMgr::OnUSDUpdate>(m); }},
    {"S2C_update_credit",
     [](PreferencesMgr* m) { return ServerListener::Of<&PreferencesMgr::OnCreditUpdate>(m); }},
    {"S2C_update_spec_coin",
     [](PreferencesMgr* m) { return ServerListener::Of<&PreferencesMgr::OnSpecCoinUpdate>(m); }},
};

}  // namespace

void PreferencesMgr::Init() {
    BaseMgr::Init();
    AddListeners();
    // StartUp copies both intervals into the loop timers, so they must be set before it runs; a
    // later change does not reach timers already started.
    if (QuorelCore::AppFacade_Frame::IsWeakNetwork) {
        Data::PreferencesConst::AutoDelaySaveTimeInterval = 20.0f;
        Data::PreferencesConst::SaveTimeInterval = 10.0f;
    } else {
        // One frame at the frame rate set by now (45), read once: the retry
        // period stays when the display mode later raises the frame rate.
        Data::PreferencesConst::AutoDelaySaveTimeInterval = 2.0f;
        // At 45 frames per second this is about 0.022 + 0.1 = 0.122.
        Data::PreferencesConst::SaveTimeInterval = QuorelCore::AppConst::FrameRateTimestep + 0.1f;
    }
    c2s_preferencesMsg.data.Clear();
}

void PreferencesMgr::StartUp() {
    BaseMgr::StartUp();
    // Stays null when the model is absent or of another type; UpdateUSD and OnSpecCoinUpdate then
    // skip the copy in the user info.
    infoModel = dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
    saveBatch.StartLoops(Data::PreferencesConst::AutoDelaySaveTimeInterval,
                         Data::PreferencesConst::SaveTimeInterval);
    // Until this is set, DataBus falls back to the singleton, so a Set before StartUp still has a
    // bus.
    dataDispatcher = QuorelCore::DataDispatcher::Instance();
}

void PreferencesMgr::DisposeBefore() {
    BaseMgr::DisposeBefore();
    // This has to come before Dispose, which clears the message and both lists without sending
    // them.
    ImmediateSendSave();
}

// The base's Dispose, last, removes what AddListeners added.
void PreferencesMgr::Dispose() {
    // Must come first: it reads the lists and the message that the next two lines empty.
    LogUnsent();
    saveBatch.DisposeSaves();
    c2s_preferencesMsg.data.Clear();
    BaseMgr::Dispose();
}

void PreferencesMgr::AddListeners() {
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    for (const ServerHandler& handler : ServerHandlers) {
        listeners.Add(net, handler.name, handler.make(this));
    }
    // A pause flushes both lists at once instead of waiting for the timers, which may not tick
    // while the application is paused.
    listeners.Add<&PreferencesMgr::ImmediateSendSave>(AppDispatcher::Instance(),
                                                      AppMsg::App_Pause_True, this);
    // SendCreditReport notes each request that went out and OnCreditUpdate each answer; requests
    // still open when the connection closes get no answer on it, so the order starts afresh.
    listeners.Add(AppDispatcher::Instance(), AppMsg::WebSocketServer_Disconnect,
                  AppDispatcher::ListenerType::FromFunction(
                      [](const QuorelCore::Payload&) { CreditAnswerOrder::Reset(); }));
}

// What is still queued or pending at quit cannot reach the server any more:
// the fields are named so that the loss is visible.
void PreferencesMgr::LogUnsent() {
    if (c2s_preferencesMsg.data.IsEmpty() && !saveBatch.HasQueued()) {
        return;
    }
    LogUtil::LogWarningFormat("[PreferencesMgr]Unsent at quit: {0}", saveBatch.PendingFieldsText());
}

// Every write to the document and every access to a collection passes through here, so using one
// before InitPreferences fails loudly. Reading a scalar mirror needs no document.
Data::Preferences& PreferencesMgr::Document(std::string_view field) {
    if (!preferences) {
        throw std::logic_error("[PreferencesMgr]No preferences document for " + std::string(field));
    }
    return *preferences;
}

// Needs a document, which UsePreferences puts in place first. The mirrors are assigned directly,
// because going through Set would queue every loaded field to be sent straight back to the server.
void PreferencesMgr::OnInitPreferences() {
    const Data::Preferences& document = *preferences;
    PreferencesField::Scalars.Apply(
        [&](const auto*... field) { (FromDocument(*field, document), ...); });
}

// The mirrors are copies, so a new document must refill them at once. Set compares with the
// mirror: if one still held 5 from the old document while the new one held 8, Set to 5 would
// return early and leave 8 in the document.
void PreferencesMgr::UsePreferences(std::shared_ptr<Data::Preferences> document) {
    preferences = std::move(document);
    OnInitPreferences();
}

QuorelCore::Data::BigInteger PreferencesMgr::ParseCoinText(std::string_view field,
                                                           const std::string& text) {
    try {
        return QuorelCore::Data::BigInteger(text);
    } catch (const std::exception& e) {
        // A coin text the server sent is outside input: read as 0, like the
        // other tolerant parsers, rather than ending the start-up.
        LogUtil::LogErrorFormat("[PreferencesMgr]{0} is not a decimal integer: {1}", field,
                                LogUtil::ExceptionText(e));
        // Only the mirror becomes 0; the document keeps the text it came with until Set stores a
        // different value.
        return QuorelCore::Data::BigInteger(0);
    }
}

void PreferencesMgr::InitPreferences() {
    auto* loginModel =
        dynamic_cast<LoginModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    const auto& loginData = loginModel != nullptr ? loginModel->loginData : nullptr;
    if (loginData && loginData->basic) {
        // Assigned directly and not through UpdateCredit, which would count the login balance as a
        // gain: going from 0 to 500 would add 500 to acc_credit, and no document is in place yet
        // to take it.
        USD = loginData->basic->USD;
        credit = loginData->basic->credit;
    }
    std::shared_ptr<Data::Preferences> document = loginData ? loginData->preferences : nullptr;
    // The login data and the manager share one document object. A login without a document gets a
    // default one, so Document does not throw from here on.
    UsePreferences(document ? std::move(document) : std::make_shared<Data::Preferences>());
    // Sent last, so that listeners can already read the mirrors and balances.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Preferences_InitComplete);
}

void PreferencesMgr::PreferencesSendSave() {
    // This test must stay ahead of AddDataVer, or each timer tick would raise the version and send
    // a message although nothing changed.
    if (c2s_preferencesMsg.data.IsEmpty()) {
        return;
    }
    // Raised before the send, so data_ver counts attempts and not accepted saves: from 5, two
    // refused attempts and an accepted one end at 8.
    AddDataVer();
    // After a refusal the fields stay in the message. A newer value of the same field overwrites
    // its entry there, so the next attempt carries the latest one.
    if (QuorelCore::RequestSender::Send(c2s_preferencesMsg)) {
        c2s_preferencesMsg.data.Clear();
    }
}

void PreferencesMgr::ImmediateSendSave(const Payload& /*payload*/) {
    saveBatch.SaveAllAndSend();
}

// The amount is held twice, here and in the user info, and both are written before the message
// goes out so that listeners find them equal.
void PreferencesMgr::UpdateUSD(double usd) {
    USD = usd;
    if (infoModel != nullptr) {
        infoModel->basic().USD = usd;
    }
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateUSD);
}

void PreferencesMgr::UpdateCredit(int32_t newCredit) {
    // Only gains count towards acc_credit: 100 to 150 adds 50, while 150 to 120 adds nothing. The
    // comparison needs the old balance, so credit is assigned afterwards.
    if (newCredit > credit) {
        Set(PreferencesField::acc_credit, acc_credit() + (newCredit - credit));
    }
    credit = newCredit;
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateCredit);
}

void PreferencesMgr::OnInfoResp(const BaseS2CJsonProto& message) {
    if (!message.err.empty()) {
        return;
    }
    // The cast gives null for a message of another type, which is then ignored like one without
    // data.
    const auto* info = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (info == nullptr || !info->data || !info->data->basic) {
        return;
    }
    // The typed record reads a member the push lacks as 0: only the members
    // the push carries change a balance.
    Json tree;
    // The raw text is parsed again because the typed record cannot tell a missing member from a 0.
    // Text that does not parse changes no balance.
    try {
        tree = QuorelCore::SerializeUtil::Parse(message.json);
    } catch (const QuorelCore::JsonError& e) {
        LogUtil::LogError(LogUtil::ExceptionText(e));
        return;
    }
    // Points into tree, so it is valid only as long as tree lives and is not changed.
    const Json* basic = nullptr;
    if (tree.is_object() && tree.contains("data") && tree["data"].is_object() &&
        tree["data"].contains("basic") && tree["data"]["basic"].is_object()) {
        basic = &tree["data"]["basic"];
    }
    if (basic == nullptr) {
        return;
    }
    // A push whose basic part holds only a USD of 3.5 sets USD to 3.5 and leaves credit alone,
    // although the typed record reads credit as 0.
    if (basic->contains("USD")) {
        UpdateUSD(info->data->basic->USD);
    }
    if (basic->contains("credit")) {
        UpdateCredit(info->data->basic->credit);
    }
}

void PreferencesMgr::OnUSDUpdate(const BaseS2CJsonProto& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_usd*>(&message);
    if (message.err.empty() && update != nullptr && update->data) {
        UpdateUSD(update->data->usd);
    }
}

void PreferencesMgr::OnCreditUpdate(const BaseS2CJsonProto& message) {
    // Called before the checks, because a refused request has been answered too; skipping it would
    // pair later answers with the wrong requests.
    CreditAnswerOrder::OnAnswered();
    const auto* update = dynamic_cast<const Protocol::S2C_update_credit*>(&message);
    if (message.err.empty() && update != nullptr && update->data) {
        UpdateCredit(update->data->credit);
    }
}

void PreferencesMgr::OnSpecCoinUpdate(const BaseS2CJsonProto& message) {
    const auto* update = dynamic_cast<const Protocol::S2C_update_spec_coin*>(&message);
    if (!message.err.empty() || update == nullptr || !update->data) {
        return;
    }
    // Without a cash record in the user info the next login reply or info push installs one;
    // a record made here would stand for a balance the server never reported whole.
    if (infoModel != nullptr && infoModel->infoData && infoModel->infoData->basic &&
        infoModel->infoData->basic->SPEC_COIN) {
        infoModel->infoData->basic->SPEC_COIN->PP = update->data->spec_coin;
    }
    // Announced even when there was no cash record to write to.
    QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateSpecCoin);
}

using QuorelCore::Data::BaseVO;

namespace {

// "AppCommon_7_staticValue": the items of a position joined by "_".
std::string PositionText(const Protocol::ConfPos& position) {
    std::string text;
    for (const Json& item : *position) {
        if (!text.empty()) {
            text += "_";
        }
        // A string is taken as it is, since dumping it as JSON would put quotes around it; other
        // items, such as the row index 7, are dumped.
        text += item.is_string() ? item.get<std::string>() : QuorelCore::SerializeUtil::Dump(item);
    }
    return text;
}

// A row outside any table is a caller's programming error.
std::string TableName(const BaseVO& row) {
    if (row.GetDataVOModel() == nullptr) {
        throw std::logic_error("[PreferencesMgr]A reported row belongs to no table");
    }
    return std::string(row.GetDataVOModel()->VOName());
}

bool SendReport(const auto& message) {
    return QuorelCore::RequestSender::Send(message);
}

// A coin request that went out waits for its answer in the channel's order.
bool SendCreditReport(const Protocol::C2S_update_credit& request) {
    const bool sent = SendReport(request);
    // A request that was refused locally gets no answer, so noting it would leave the order
    // waiting for one.
    if (sent) {
        CreditAnswerOrder::OnSent();
    }
    return sent;
}

}  // namespace

// --- Reports ---

Protocol::ConfPos PreferencesMgr::GetConfigPos(const BaseVO& row, std::string_view column) {
    // For row 7 of the table AppCommon and the column staticValue this gives the items
    // "AppCommon", 7 and "staticValue", the index staying a number. A row without a table throws.
    return std::vector<Json>{Json(TableName(row)), Json(row.index), Json(std::string(column))};
}

bool PreferencesMgr::IsOffline() {
    // An installed hook decides alone; the login state counts only without one.
    return PlayerStateHooks::IsOffline != nullptr ? PlayerStateHooks::IsOffline()
                                                  : !QuorelCore::AppGlobal::IsLoginSucceed();
}

namespace {

// A report of `change` justified by the row's cell in the column; `from` is
// the position's text form.
template <class Request, class Change>
Request PositionedReport(Change change, const BaseVO& row, std::string_view column) {
    Request request;
    request.data.change = change;
    request.data.conf_pos = PreferencesMgr::GetConfigPos(row, column);
    // Derived from conf_pos, so it must follow that assignment; both then name the same cell.
    request.data.from = PositionText(request.data.conf_pos);
    return request;
}

void ReportSpending(const Protocol::C2S_update_credit& request) {
    // Gains are not reported. The hook gets the change with its sign, so spending 30 arrives as
    // -30, and the callers run this whatever the send returned.
    if (request.data.change < 0 && PlayerStateHooks::ReportCreditsSpent != nullptr) {
        PlayerStateHooks::ReportCreditsSpent(request.data.from, request.data.change);
    }
}

// Names only the table, as in "AppCommon", and sets no position, so neither row nor column can be
// read from the request.
Protocol::C2S_update_credit UnsafeCreditReport(int32_t change, const BaseVO& row) {
    Protocol::C2S_update_credit request;
    request.data.change = change;
    request.data.from = TableName(row);
    return request;
}

}  // namespace

// Has no offline check and does not tell the caller whether the request went out;
// Verify_SaveCredit does both. The balance itself waits for the server's answer.
void PreferencesMgr::SaveCredit(int32_t change, const BaseVO& row, std::string_view column) {
    const auto request = PositionedReport<Protocol::C2S_update_credit>(change, row, column);
    LogUtil::LogFormat("update_credit req.data.change = {0},req.data.from = {1}", change,
                       request.data.from);
    SendCreditReport(request);
    ReportSpending(request);
}

void PreferencesMgr::UnsafeSaveCredit(int32_t change, const BaseVO& row) {
    SendCreditReport(UnsafeCreditReport(change, row));
}

bool PreferencesMgr::Verify_SaveCredit(int32_t change, const BaseVO& row, std::string_view column) {
    // Returns before the request is built, so an offline call leaves no log line and does not
    // reach the spending hook.
    if (IsOffline()) {
        return false;
    }
    const auto request = PositionedReport<Protocol::C2S_update_credit>(change, row, column);
    LogUtil::LogFormat("update_credit req.data.change = {0},req.data.from = {1}", change,
                       request.data.from);
    const bool sent = SendCreditReport(request);
    ReportSpending(request);
    return sent;
}

bool PreferencesMgr::Verify_SaveUSD(float change, const BaseVO& row, std::string_view column,
                                    const BaseVO& limitRow, std::string_view limitColumn,
                                    const BaseVO* totalRow, std::string_view totalColumn) {
    if (IsOffline()) {
        return false;
    }
    auto request = PositionedReport<Protocol::C2S_update_usd>(change, row, column);
    // The day limit's cell accompanies every cash report, while the total limit's cell is added
    // only when a row is given.
    request.data.day_limit_conf_pos = GetConfigPos(limitRow, limitColumn);
    if (totalRow != nullptr) {
        request.data.total_limit_conf_pos = GetConfigPos(*totalRow, totalColumn);
    }
    return SendReport(request);
}

bool PreferencesMgr::VerifyUnsafe_SaveCredit(int32_t change, const BaseVO& row) {
    // The offline test short-circuits, so no request is built then. The spending hook is not
    // called on this path.
    return !IsOffline() && SendCreditReport(UnsafeCreditReport(change, row));
}

bool PreferencesMgr::Verify_SavePPSpecCoin(float change, const BaseVO& row,
                                           std::string_view column) {
    if (IsOffline()) {
        return false;
    }
    auto request = PositionedReport<Protocol::C2S_update_spec_coin>(change, row, column);
    // This report names no balance kind: the request's own "PP" is left out.
    request.data.type.reset();
    return SendReport(request);
}

}  // namespace ProjectApp
