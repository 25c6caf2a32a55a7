#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "net/WSNetState.h"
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

    // The message registry: each message name with its record class. The first registration of
    // a name wins; a later one is ignored silently.
    template <class Proto>
    void RegisterC2SProtoType(std::string_view name) {
        c2sProtoTypeDict.try_emplace(name, &typeid(Proto));
    }
    template <class Proto>
    void RegisterS2CProtoType(std::string_view name) {
        s2cProtoTypeDict.try_emplace(name, &typeid(Proto));
    }
    // Null when the name is not registered.
    const std::type_info* GetC2SProtoType(std::string_view name) const {
        return Find(c2sProtoTypeDict, name);
    }
    const std::type_info* GetS2CProtoType(std::string_view name) const {
        return Find(s2cProtoTypeDict, name);
    }
    // The registered names, in registration order.
    std::vector<std::string_view> C2SProtoNames() const { return c2sProtoTypeDict.keys(); }
    std::vector<std::string_view> S2CProtoNames() const { return s2cProtoTypeDict.keys(); }

    // Names of the messages the channel does not log; each name is added once.
    void RegisterC2SProtoLogIgnore(std::string_view name);
    void RegisterS2CProtoLogIgnore(std::string_view name);
    std::vector<std::string> c2sProtoLogIgnoreList;
    // One shared list: the server-message bus is handed it and sees later additions.
    std::shared_ptr<std::vector<std::string>> s2cProtoLogIgnoreList =
        std::make_shared<std::vector<std::string>>();

  private:
    using ProtoTypeDict = OrderedMap<const std::type_info*>;
    static const std::type_info* Find(const ProtoTypeDict& dict, std::string_view name) {
        const std::type_info* const* found = dict.find(name);
        return found != nullptr ? *found : nullptr;
    }

    ProtoTypeDict c2sProtoTypeDict;
    ProtoTypeDict s2cProtoTypeDict;
    // The server addresses with their path suffix; built on the first attempt.
    std::vector<std::string> fullUrls;
    bool isWss = false;
    WSNetState m_state = WSNetState::None;
    Sender m_sender;
};

}  // namespace QuorelCore
