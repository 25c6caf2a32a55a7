#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "net/WSNetState.h"
#include "net/protocol/BaseC2SJsonProto.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/text/OrderedMap.h"

namespace QuorelCore {

// The manager of the single WebSocket connection to the game server. So far
// the state, the address kind, the connect request, the message registry and
// the send gate are here: without a live socket and a logged-in player every
// request is refused, logged and dropped (nothing is queued). The socket itself
// comes with the server channel. Main thread only.
class WSNetMgr : public BaseMgr<WSNetMgr> {
  public:
    // Takes a request's type and its JSON text; true when it went out.
    using Sender = std::function<bool(std::string_view type, const std::string& rawJson)>;

    // The server socket is connected.
    bool isConnected = false;

    // Opens a connection whose opening runs `onConnect`; true when an attempt started. The
    // socket comes with the server channel: until then no attempt can start, and the
    // connection stays down.
    bool Connect(const Action& onConnect);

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

    // Sends the request at once; true only when it went out. A request is
    // written to text only once it can be sent.
    template <class Message>
    bool Send(const Message& message) {
        return SendWritten(message.type, [&message] { return SerializeUtil::ToRawJson(message); });
    }
    // The same for a request of `type` whose text `writeJson` writes.
    bool SendWritten(std::string_view type, const std::function<std::string()>& writeJson);

    // The seam through which tests stand in for the live socket: every request
    // that passes the gate reaches the sender, whose answer is Send's. Without
    // one there is no socket, and every request is refused.
    void SetSender(Sender sender) { m_sender = std::move(sender); }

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
    // The server addresses with their path suffix; built on the first attempt.
    std::vector<std::string> fullUrls;
    bool isWss = false;
    WSNetState m_state = WSNetState::None;
    Sender m_sender;
};

}  // namespace QuorelCore
