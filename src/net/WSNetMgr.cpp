#include "net/WSNetMgr.h"

#include <algorithm>
#include <any>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/AppMsg.h"
#include "native/Channel.h"
#include "net/ProtoLogMask.h"

namespace QuorelCore {

void WSNetMgr::SetState(WSNetState state) {
    m_state = state;
    AppDispatcher::Instance()->Dispatch(AppMsg::Net_StateUpdate, std::any(state));
}

bool WSNetMgr::IsDisplayLog() {
    // The engine here has no editor; the channel type alone decides.
    return Channel::CurrType != QuorelPlugin::ChannelType::NetRelease;
}

bool WSNetMgr::Connect(const Action& /*onConnect*/) {
    return false;
}

namespace {

void AddOnce(std::vector<std::string>& list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.emplace_back(name);
    }
}

}  // namespace

void WSNetMgr::RegisterC2SProtoLogIgnore(std::string_view name) {
    AddOnce(c2sProtoLogIgnoreList, name);
}

void WSNetMgr::RegisterS2CProtoLogIgnore(std::string_view name) {
    AddOnce(*s2cProtoLogIgnoreList, name);
}

bool WSNetMgr::IsAppWssUrl() const {
    if (!fullUrls.empty()) {
        return isWss;
    }
    const std::vector<std::string>& urls = AppFacade_Frame::WebSocketUrls;
    return std::all_of(urls.begin(), urls.end(), [](const std::string& url) {
        return url.find("wss://") != std::string::npos;
    });
}

bool WSNetMgr::SendWritten(std::string_view type, const std::function<std::string()>& writeJson) {
    if (!m_sender || !AppGlobal::IsLoginSucceed()) {
        LogUtil::LogFormat("[WSNetMgr]Can't Send: {0} ", type);
        return false;
    }
    std::string rawJson;
    try {
        rawJson = writeJson();
        return m_sender(type, rawJson);
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[WSNetMgr]Send: {0} Exception: {1}\nRawJson:{2}", type,
                                LogUtil::ExceptionText(e), rawJson);
        return false;
    }
}

void WSNetMgr::QueueReceived(std::shared_ptr<BaseS2CJsonProto> record) {
    // The dispatcher is gone once the application quits; the record is then dropped.
    if (WSNetDispatcher* dispatcher = WSNetDispatcher::Instance()) {
        dispatcher->Dispatch(std::move(record));
    }
}

std::shared_ptr<BaseS2CJsonProto> WSNetMgr::DecodeReceived(std::string_view text,
                                                           std::optional<std::string>& type) const {
    const Json tree = SerializeUtil::Parse(text);
    if (!tree.is_object()) {
        JsonCodec::Fail("an object", tree);
    }
    const auto member = tree.find("type");
    if (member == tree.end() || !member->is_string()) {
        throw JsonError("the message has no text member type", "type");
    }
    type = member->get<std::string>();
    const S2CProtoFactory read = GetS2CProtoType(*type);
    if (read == nullptr) {
        return nullptr;
    }
    std::shared_ptr<BaseS2CJsonProto> record = read(tree);
    record->SetJson(std::string(text));
    return record;
}

void WSNetMgr::ReceiveProtoMsg(std::string_view text) {
    std::optional<std::string> type;
    std::shared_ptr<BaseS2CJsonProto> record;
    try {
        record = DecodeReceived(text, type);
    } catch (const std::exception& e) {
        OnReceiveFailed(type, e, text);
        return;
    }
    if (record == nullptr) {
        if (IsDisplayLog()) {
            LogUtil::LogWarningFormat(
                "[WSNetMgr]ReceiveProtoMsg: {0} No Registered Message, Json:\n{1}", *type,
                ProtoLogMask::Mask(std::string(text)));
        }
        return;
    }
    QueueReceived(std::move(record));
}

void WSNetMgr::OnReceiveFailed(const std::optional<std::string>& type, const std::exception& e,
                               std::string_view text) {
    // Before game start only a broken login reply stops the start; any other message that
    // does not read (a push, say) is dropped, so it cannot block it.
    const bool isLoginReply = type ? *type == "S2C_reg_login" : m_state == WSNetState::Logining;
    if (!AppGlobal::IsGameStart && isLoginReply) {
        SetState(WSNetState::PreferencesParseError);
        AppDispatcher::Instance()->Dispatch(AppMsg::WebSocket_PreferencesParseError);
    }
    if (IsDisplayLog()) {
        LogUtil::LogErrorFormat("[WSNetMgr]ReceiveProtoMsg: {0} Exception: {1} Json:\n{2}",
                                type ? std::string_view(*type) : std::string_view("null"),
                                LogUtil::ExceptionText(e), ProtoLogMask::Mask(std::string(text)));
    }
}

}  // namespace QuorelCore
