#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// The road by which the player-state managers send a request on the server channel, which sits
// above them; the composition root fills it at start-up with the channel's own send. The
// request is written to text only once the channel can take it. Unset, there is no channel and
// the request is refused as the channel refuses it.
class RequestSender {
  public:
    using WriteJson = std::function<std::string()>;
    using SendFunction = bool (*)(std::string_view type, const WriteJson& writeJson);

    static inline SendFunction SendWritten = nullptr;

    // True only when the request went out.
    template <class Message>
    static bool Send(const Message& message) {
        if (SendWritten == nullptr) {
            LogUtil::LogFormat("[WSNetMgr]Can't Send: {0} ", message.type);
            return false;
        }
        return SendWritten(message.type, [&message] { return SerializeUtil::ToRawJson(message); });
    }
};

}  // namespace QuorelCore
