#include "net/WSNetMgr.h"

#include <algorithm>
#include <any>
#include <span>

#include "core/app/AppConst.h"
#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/ChannelDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "native/Channel.h"
#include "net/NetConst.h"
#include "net/ProtoLogMask.h"
#include "net/WSNetProxyMgr.h"
#include "util/json/JsonEncryptUtil.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void AddOnce(std::vector<std::string>& list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.emplace_back(name);
    }
}

// "prefix", a line break and the record's JSON with its private values hidden.
void LogRecord(const std::string& prefix, const std::string& json) {
    LogUtil::Log(prefix + "\n" + ProtoLogMask::Mask(json));
}

}  // namespace

void WSNetMgr::Init() {
    listeners.AddPriority<&WSNetMgr::OnNetworkLost>(
        ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_False, this);
    if (WSNetDispatcher* dispatcher = WSNetDispatcher::Instance()) {
        dispatcher->Init(maxProtoHandleCount, s2cProtoLogIgnoreList);
    }
}

void WSNetMgr::Dispose() {
    if (webSocket) {
        webSocket->ClearEvent();
    }
    BaseMgr::Dispose();
}

void WSNetMgr::SetState(WSNetState state) {
    m_state = state;
    AppDispatcher::Instance()->Dispatch(AppMsg::Net_StateUpdate, std::any(state));
}

bool WSNetMgr::IsDisplayLog() {
    // The engine here has no editor; the channel type alone decides.
    return Channel::CurrType != QuorelPlugin::ChannelType::NetRelease;
}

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

std::string WSNetMgr::GetCurrUrl() const {
    if (webSocket) {
        return webSocket->url;
    }
    return fullUrls.empty() ? std::string() : fullUrls.front();
}

void WSNetMgr::BuildUrls() {
    isWss = IsAppWssUrl();
    BaseChannel* channel = Channel::Current();
    const bool debug = channel != nullptr && channel->debug();
    const std::string& suffix =
        debug ? AppFacade_Frame::WebSocketTestPort : AppFacade_Frame::WebSocketPort;
    for (const std::string& url : AppFacade_Frame::WebSocketUrls) {
        fullUrls.push_back(url + suffix);
    }
    newestConnectionUrl = fullUrls.empty() ? std::string() : fullUrls.front();
}

bool WSNetMgr::Connect(const Action& onConnect) {
    HasFirstConnect = true;
    const bool netAvailable = NetConst::IsNetAvailable();
    if (IsDisplayLog()) {
        LogUtil::LogFormat(
            "[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} "
            "isConnected:{2}",
            TrueFalse(netAvailable), TrueFalse(isConnecting), TrueFalse(isConnected));
    }
    if (!netAvailable) {
        SetState(WSNetState::NoNetwork);
        return false;
    }
    if (isConnecting) {
        return false;
    }
    if (isConnected || webSocket) {
        Close();
    }
    SetState(WSNetState::None);
    connectSucceedFunc = onConnect;
    StartAttempt();
    return true;
}

void WSNetMgr::StartAttempt() {
    if (fullUrls.empty()) {
        BuildUrls();
    }
    SetState(WSNetState::Connecting);
    webSocket = nullptr;
    isConnecting = true;
    isConnected = false;
    LogUtil::Log("[WSNetMgr]Start ProxyConnection");
    std::weak_ptr<WSNetMgr*> life = life_;
    WSNetProxyMgr::Instance()->Connection(fullUrls, [life](SocketPtr socket) {
        if (auto self = life.lock()) {
            (*self)->OnConnectionComplete(std::move(socket));
        }
    });
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectStart);
}

void WSNetMgr::OnConnectionComplete(SocketPtr socket) {
    if (!socket) {
        SetState(WSNetState::Exception);
        isConnecting = false;
        isConnected = false;
        LogUtil::Log("[WSNetMgr]ProxyConnection Fail");
        return;
    }
    SetState(WSNetState::Connected);
    isConnecting = false;
    isConnected = true;
    newestConnectionUrl = socket->url;
    webSocket = socket;
    std::weak_ptr<WSNetMgr*> life = life_;
    socket->AddCloseHandler([life](WebSocket& s, std::uint16_t code, const std::string& message) {
        if (auto self = life.lock()) {
            (*self)->OnSocketClose(s, code, message);
        }
    });
    socket->AddErrorHandler([life](WebSocket& s, const std::string& reason) {
        if (auto self = life.lock()) {
            (*self)->OnSocketError(s, reason);
        }
    });
    if (IsDisplayLog()) {
        LogUtil::Log("[WSNetMgr]ProxyConnection Complete: " + socket->url);
        WSNetProxyMgr::Instance()->LogDatas();
    }
    socket->StartReceive();
    socket->OnBinaryEvent = [life](WebSocket& s, const std::vector<std::uint8_t>& bytes) {
        if (auto self = life.lock()) {
            (*self)->OnBinary(s, bytes);
        }
    };
    socket->OnMessageEvent = [life](WebSocket& s, const std::string& text) {
        if (auto self = life.lock()) {
            (*self)->OnText(s, text);
        }
    };
    OnWebSocketOpen();
}

void WSNetMgr::OnWebSocketOpen() {
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    SetState(WSNetState::Connected);
    isConnecting = false;
    isConnected = true;
    if (connectSucceedFunc) {
        // Cleared first: the action runs once, also when it connects anew.
        Action action = std::move(connectSucceedFunc);
        connectSucceedFunc = nullptr;
        action();
    }
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
}

void WSNetMgr::Close() {
    LogUtil::Log("[WSNetMgr]Close");
    const bool wasConnected = isConnected;
    SetState(WSNetState::Closed);
    isConnecting = false;
    isConnected = false;
    AppGlobal::SetIsLoginSucceed(false);
    if (SocketPtr socket = std::move(webSocket)) {
        webSocket = nullptr;
        // Its own close report is not seen, and the strategy does not count it as a drop.
        socket->ClearEvent();
        socket->NormalClose();
    }
    webSocket = nullptr;
    if (wasConnected) {
        AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Disconnect);
    }
}

void WSNetMgr::OnSocketClose(WebSocket& socket, std::uint16_t code, const std::string& message) {
    if (webSocket.get() == &socket) {
        LogUtil::LogFormat("[WSNetMgr]OnWebSocketClose code:{0} message:{1}", code, message);
        Close();
        return;
    }
    LogUtil::LogFormat(
        "[WSNetMgr]LastWebSocket OnWebSocketClose warning:Received the last socket "
        "close! code:{0}  message:{1}",
        code, message);
    socket.Close();
}

void WSNetMgr::OnSocketError(WebSocket& socket, const std::string& reason) {
    if (webSocket.get() == &socket) {
        if (reason.empty()) {
            LogUtil::LogError("[WSNetMgr]OnWebSocketError");
        } else {
            LogUtil::LogErrorFormat("[WSNetMgr]OnWebSocketError\n{0}", reason);
        }
        Close();
        SetState(WSNetState::Exception);
        AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Exception);
        return;
    }
    if (reason.empty()) {
        LogUtil::Log("[WSNetMgr]LastWebSocket OnWebSocketError");
    } else {
        LogUtil::LogFormat("[WSNetMgr]LastWebSocket OnWebSocketError\n{0}", reason);
    }
    socket.Close();
}

void WSNetMgr::OnNetworkLost(const Payload& /*payload*/) {
    if (HasFirstConnect) {
        Close();
    }
}

void WSNetMgr::OnText(WebSocket& /*socket*/, const std::string& text) {
    Receive(text);
}

void WSNetMgr::OnBinary(WebSocket& /*socket*/, const std::vector<std::uint8_t>& bytes) {
    std::optional<std::string> json;
    try {
        json = UnpackBinaryFrame(bytes);
    } catch (const std::exception& e) {
        // An unreadable frame is dropped; the connection stays as it is.
        LogUtil::LogErrorFormat("[WSNetMgr]OnBinary unreadable frame ({0} bytes): {1}",
                                bytes.size(), e.what());
        return;
    }
    Receive(json);
}

std::optional<std::string> WSNetMgr::UnpackBinaryFrame(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        throw FrameFormatError("empty binary frame");
    }
    const std::span<const std::uint8_t> frame(bytes);
    switch (bytes[0]) {
        case JsonEncryptUtil::LZ4_UnCompressionFlag:
            return JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto(frame);
        case JsonEncryptUtil::LZ4_BeenCompressedFlag:
            return JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(frame);
        default:
            return JsonEncryptUtil::Decrypt(frame);
    }
}

void WSNetMgr::Receive(const std::optional<std::string>& json) {
    if (m_receiver) {
        m_receiver(json);
    } else if (json) {
        ReceiveProtoMsg(*json);
    } else {
        // A compressed frame that did not unpack: an unreadable text.
        OnReceiveFailed(std::nullopt, FrameFormatError("the frame's text did not unpack"), "");
    }
}

bool WSNetMgr::SendWritten(std::string_view type, const std::function<std::string()>& writeJson) {
    return SendFrame(false, type, writeJson);
}

bool WSNetMgr::ImmediateSendWritten(std::string_view type,
                                    const std::function<std::string()>& writeJson) {
    return SendFrame(true, type, writeJson);
}

bool WSNetMgr::GateOpen(bool immediate) const {
    const bool hasSocket = webSocket != nullptr || m_sender != nullptr;
    const bool gate = hasSocket && isConnected && NetConst::IsNetAvailable();
    return immediate ? gate : gate && AppGlobal::IsLoginSucceed();
}

bool WSNetMgr::IsLogIgnored(std::string_view type) const {
    return std::find(c2sProtoLogIgnoreList.begin(), c2sProtoLogIgnoreList.end(), type) !=
           c2sProtoLogIgnoreList.end();
}

void WSNetMgr::LogRefusal(bool immediate, std::string_view type,
                          const std::function<std::string()>& writeJson) const {
    if (!IsDisplayLog() || IsLogIgnored(type)) {
        return;
    }
    std::string prefix;
    if (immediate) {
        const bool hasSocket = webSocket != nullptr || m_sender != nullptr;
        prefix = TextFormat::Of(
            "[WSNetMgr]Can't ImmediateSend: {0} | Param: webSocket != "
            "null:{1} isConnected:{2} NetConst.IsNetAvailable:{3}",
            type, TrueFalse(hasSocket), TrueFalse(isConnected),
            TrueFalse(NetConst::IsNetAvailable()));
    } else {
        prefix = TextFormat::Of("[WSNetMgr]Can't Send: {0} ", type);
    }
    LogRecord(prefix, writeJson());
}

bool WSNetMgr::SendFrame(bool immediate, std::string_view type,
                         const std::function<std::string()>& writeJson) {
    const char* name = immediate ? "ImmediateSend" : "Send";
    std::string rawJson;
    try {
        if (!GateOpen(immediate)) {
            LogRefusal(immediate, type, writeJson);
            return false;
        }
        if (GetC2SProtoType(type) == nullptr) {
            if (IsDisplayLog()) {
                LogUtil::LogErrorFormat("[WSNetMgr]{0}: {1} No Registered Message", name, type);
            }
            return false;
        }
        rawJson = writeJson();
        if (!Deliver(type, rawJson)) {
            return false;
        }
        if (IsDisplayLog() && !IsLogIgnored(type)) {
            LogRecord(TextFormat::Of("[WSNetMgr]{0}: {1}", name, type), rawJson);
        }
        return true;
    } catch (const std::exception& e) {
        if (IsDisplayLog()) {
            LogUtil::LogErrorFormat(immediate ? "[WSNetMgr]ImmediateSend {0} Exception: "
                                                "{1}\nRawJson:{2}"
                                              : "[WSNetMgr]Send: {0} Exception: {1}\nRawJson:{2}",
                                    type, LogUtil::ExceptionText(e), ProtoLogMask::Mask(rawJson));
        }
        return false;
    }
}

bool WSNetMgr::Deliver(std::string_view type, const std::string& json) {
    // Text mode for secure URLs; otherwise every request goes enciphered.
    if (IsAppWssUrl()) {
        if (m_sender) {
            return m_sender(type, json);
        }
        webSocket->Send(json);
        return true;
    }
    std::vector<std::uint8_t> frame = JsonEncryptUtil::Encrypt(json, type.size());
    if (m_sender) {
        return m_sender(type, std::string(frame.begin(), frame.end()));
    }
    webSocket->Send(std::move(frame));
    return true;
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
