#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/WebSocket.h"

namespace QuorelCore {

// A socket of one connect attempt: its position among the attempt's URLs and
// the handlers told when it is closed normally (the connect strategy's).
class WebSocketProxy : public WebSocket {
  public:
    using NormalCloseHandler = std::function<void(WebSocketProxy&)>;

    WebSocketProxy(std::string url, int index) : WebSocket(std::move(url)), idx(index) {}

    int idx = 0;

    // Handlers are added and removed one by one, by the id Add gave.
    int AddNormalCloseHandler(NormalCloseHandler handler);
    void RemoveNormalCloseHandler(int id);
    bool HasNormalCloseHandler() const { return !norMalCloseEvent.empty(); }

    // Tells the handlers, forgets them, then closes like Close.
    void NormalClose();

  private:
    std::vector<std::pair<int, NormalCloseHandler>> norMalCloseEvent;
    int nextHandlerId_ = 1;
};

}  // namespace QuorelCore
