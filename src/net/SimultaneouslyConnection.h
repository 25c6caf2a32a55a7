#pragma once

#include <map>
#include <string>

#include "net/ConnectionBehavior.h"

namespace QuorelCore {

// Opens every URL at once; the first socket to open wins. Each socket's
// result placeholder in the history is remembered by its absolute position + 1.
class SimultaneouslyConnection : public ConnectionBehavior {
  public:
    using ConnectionBehavior::ConnectionBehavior;

    void Connection() override;
    void Stop() override { isStop = true; }
    void OnError(WebSocketProxy& socket, const std::string& reason) override;
    void OnSocketSuccess(WebSocketProxy& socket) override;
    void OnClose(WebSocketProxy& socket, std::uint16_t code, const std::string& message) override;

    int allCnt = 0;
    int conneCnt = 0;
    bool isStop = false;
    int firstIdx = -1;
    std::string firstUrl;

  private:
    void CountFailure();
    void ReportAllFailed();
    void OnLaterOpener(WebSocketProxy& socket, int position);

    std::map<WebSocketProxy*, int> dic;
};

}  // namespace QuorelCore
