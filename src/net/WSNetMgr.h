#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "net/WSNetState.h"
#include "net/WebSocketProxy.h"
#include "net/protocol/BaseC2SJsonProto.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/OrderedMap.h"

namespace QuorelCore {

// The manager of the single WebSocket connection to the game server: it
// builds the server URLs, asks the connect strategy for an open socket, keeps
// the connection state and announces every change, sends requests as frames
// (Send once logged in, ImmediateSend before that), unpacks received frames
// into JSON text for the decoder, and closes the connection. Main thread only.
class WSNetMgr : public BaseMgr<WSNetMgr> {
  public:
    using SocketPtr = std::shared_ptr<WebSocketProxy>;
    // Stands in for the live socket's client: takes a request's type and its
    // frame as it would go out (the JSON text in text mode, the enciphered
    // bytes in binary mode); true when it went out.
    using Sender = std::function<bool(std::string_view type, const std::string& frame)>;
    // Takes a received frame's JSON text; null when the frame did not unpack.
    using Receiver = std::function<void(const std::optional<std::string>& json)>;

    static constexpr bool IsUseEncrypt = true;
    static constexpr bool IsUseLZ4 = false;
    static constexpr double DefaultTimeout = 6.0;

    bool HasFirstConnect = false;
    bool isConnecting = false;
    // The server socket is connected.
    bool isConnected = false;
    int maxProtoHandleCount = 10;

    void Init() override;
    void Dispose() override;

    // Opens a connection whose opening runs `onConnect` (once); true when an
    // attempt was started.
    bool Connect(const Action& onConnect);
    // Ends the connection; announces the disconnect when it was connected.
    void Close();

    // Whether the channel's traffic is logged: in every channel but the release.
    static bool IsDisplayLog();

    WSNetState State() const { return m_state; }
    // Stores the state and announces it on AppDispatcher (AppMsg::Net_StateUpdate,
    // the state boxed as payload), also when it does not change.
    void SetState(WSNetState state);

    // Whether the game server addresses are secure WebSocket addresses: the
    // flag fixed when the addresses were built, before that whether every
    // configured address contains "wss://" (true for none).
    bool IsAppWssUrl() const;
    const std::string& GetNewestConnectionUrl() const { return newestConnectionUrl; }
    // The live socket's URL, else the first full URL ("" before any is built).
    std::string GetCurrUrl() const;
    const std::vector<std::string>& FullUrls() const { return fullUrls; }
    const SocketPtr& LiveSocket() const { return webSocket; }

    // Sends the request once logged in; true only when it went out. A request
    // is written to text only once the gate is passed (or to log a refusal).
    template <class Message>
    bool Send(const Message& message) {
        return SendWritten(message.type, [&message] { return SerializeUtil::ToRawJson(message); });
    }
    // The same without the login condition (the login request, the heartbeat).
    template <class Message>
    bool ImmediateSend(const Message& message) {
        return ImmediateSendWritten(message.type,
                                    [&message] { return SerializeUtil::ToRawJson(message); });
    }
    // The same for a request of `type` whose text `writeJson` writes.
    bool SendWritten(std::string_view type, const std::function<std::string()>& writeJson);
    bool ImmediateSendWritten(std::string_view type, const std::function<std::string()>& writeJson);

    // The seam through which tests stand in for the live socket's client:
    // while one is set it counts as the socket, and every frame that passes
    // the gate reaches it instead.
    void SetSender(Sender sender) { m_sender = std::move(sender); }
    // Stands in for the decoder (ReceiveProtoMsg) in tests: takes every
    // received text, null for one that did not unpack.
    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }
    // Unpacks a received binary frame to its JSON text (null when its LZ4
    // block does not unpack); FrameFormatError when its layout is unreadable.
    static std::optional<std::string> UnpackBinaryFrame(const std::vector<std::uint8_t>& bytes);

    // The message registry: each message name with a factory of its record class. The first
    // registration of a name wins; a later one is ignored silently.
    // (One request, C2S_get_preference, is built on the reply envelope: hence the common base.)
    using C2SProtoFactory = std::shared_ptr<BaseJsonProto> (*)();
    // Reads a whole received message into a new record of the class; throws JsonError when
    // the tree does not fit it.
    using S2CProtoFactory = std::shared_ptr<BaseS2CJsonProto> (*)(const Json& tree);

    template <class Proto>
    void RegisterC2SProtoType(std::string_view name) {
        static_assert(std::is_base_of_v<BaseJsonProto, Proto>);
        c2sProtoTypeDict.try_emplace(name, &MakeC2SProto<Proto>);
    }
    template <class Proto>
    void RegisterS2CProtoType(std::string_view name) {
        static_assert(std::is_base_of_v<BaseS2CJsonProto, Proto>);
        s2cProtoTypeDict.try_emplace(name, &ReadS2CProto<Proto>);
    }
    // Null when the name is not registered.
    C2SProtoFactory GetC2SProtoType(std::string_view name) const {
        return Find(c2sProtoTypeDict, name);
    }
    S2CProtoFactory GetS2CProtoType(std::string_view name) const {
        return Find(s2cProtoTypeDict, name);
    }
    // The registered names, in registration order.
    std::vector<std::string_view> C2SProtoNames() const { return c2sProtoTypeDict.keys(); }
    std::vector<std::string_view> S2CProtoNames() const { return s2cProtoTypeDict.keys(); }

    // Decodes one received JSON text into the record registered for its `type` and queues it
    // on WSNetDispatcher. An unregistered name is a warning; a text that does not read (not
    // an object, no text `type`, a member of the wrong kind) is an error line, and before game
    // start a login reply that fails puts the channel into PreferencesParseError. Refused
    // texts are dropped; the connection is not affected.
    void ReceiveProtoMsg(std::string_view text);

    // Queues a locally built received record as if the server had sent it; an empty `json`
    // is first set to the record's own JSON text.
    template <class Proto>
    void SimulationServerSendProto(const std::shared_ptr<Proto>& record) {
        static_assert(std::is_base_of_v<BaseS2CJsonProto, Proto>);
        if (!record) {
            return;
        }
        if (record->json.empty()) {
            record->SetJson(SerializeUtil::ToJson(*record));
        }
        QueueReceived(record);
    }

    // Names of the messages the channel does not log; each name is added once.
    void RegisterC2SProtoLogIgnore(std::string_view name);
    void RegisterS2CProtoLogIgnore(std::string_view name);
    std::vector<std::string> c2sProtoLogIgnoreList;
    // One shared list: the server-message bus is handed it and sees later additions.
    std::shared_ptr<std::vector<std::string>> s2cProtoLogIgnoreList =
        std::make_shared<std::vector<std::string>>();

  private:
    template <class Factory>
    static Factory Find(const OrderedMap<Factory>& dict, std::string_view name) {
        const Factory* found = dict.find(name);
        return found != nullptr ? *found : nullptr;
    }
    template <class Proto>
    static std::shared_ptr<BaseJsonProto> MakeC2SProto() {
        return std::make_shared<Proto>();
    }
    template <class Proto>
    static std::shared_ptr<BaseS2CJsonProto> ReadS2CProto(const Json& tree) {
        auto record = std::make_shared<Proto>();
        JsonCodec::Read(tree, *record);
        return record;
    }

    static void QueueReceived(std::shared_ptr<BaseS2CJsonProto> record);
    // Decoding steps 1 and 2: the record of the text's registered type, or null when the type
    // is not registered; `type` holds the name once it is read.
    std::shared_ptr<BaseS2CJsonProto> DecodeReceived(std::string_view text,
                                                     std::optional<std::string>& type) const;
    void OnReceiveFailed(const std::optional<std::string>& type, const std::exception& e,
                         std::string_view text);

    OrderedMap<C2SProtoFactory> c2sProtoTypeDict;
    OrderedMap<S2CProtoFactory> s2cProtoTypeDict;
    void BuildUrls();
    void StartAttempt();
    void OnConnectionComplete(SocketPtr socket);
    void OnWebSocketOpen();
    void OnSocketClose(WebSocket& socket, std::uint16_t code, const std::string& message);
    void OnSocketError(WebSocket& socket, const std::string& reason);
    void OnNetworkLost(const Payload& payload);
    void OnText(WebSocket& socket, const std::string& text);
    void OnBinary(WebSocket& socket, const std::vector<std::uint8_t>& bytes);
    void Receive(const std::optional<std::string>& json);
    bool SendFrame(bool immediate, std::string_view type,
                   const std::function<std::string()>& writeJson);
    bool GateOpen(bool immediate) const;
    void LogRefusal(bool immediate, std::string_view type,
                    const std::function<std::string()>& writeJson) const;
    bool Deliver(std::string_view type, const std::string& json);
    bool IsLogIgnored(std::string_view type) const;

    // The server addresses with their path suffix; built on the first attempt.
    std::vector<std::string> fullUrls;
    std::string newestConnectionUrl;
    SocketPtr webSocket;
    bool isWss = false;
    Action connectSucceedFunc;
    WSNetState m_state = WSNetState::None;
    Sender m_sender;
    Receiver m_receiver;
    // The live socket may outlive this manager: its handlers check this.
    std::shared_ptr<WSNetMgr*> life_ = std::make_shared<WSNetMgr*>(this);
};

}  // namespace QuorelCore
