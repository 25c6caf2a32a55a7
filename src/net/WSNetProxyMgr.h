#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "net/ConnectionBehavior.h"
#include "net/ConnectionConfig.h"
#include "net/ConnectionData.h"
#include "net/WebSocketProxy.h"

namespace QuorelCore {

// The connect strategy over the game server's URLs. Each attempt opens all
// URLs at once (the first of a run, and after a drop once 300 s have passed
// since the last such attempt) or one after another by a remembered success
// weight, and reports exactly one result: the opened socket, or null when
// every URL failed. The per-URL result history survives restarts in the
// preference store under PrefsKey. Main thread only.
class WSNetProxyMgr : public BaseMgr<WSNetProxyMgr> {
  public:
    using SocketPtr = std::shared_ptr<WebSocketProxy>;
    using Completion = std::function<void(SocketPtr)>;

    static constexpr const char* PrefsKey = "WSNetProxyMgr_UrlsWeight";
    static constexpr float intervalSimultanouslyTime = 300;
    static constexpr int CacheDataCnt = 10;

    // Starts an attempt over the full URLs. The first call fixes the URLs and
    // the completion; later calls keep them.
    void Connection(const std::vector<std::string>& urls, Completion completion);
    // Stops and drops the current strategy (its sockets run on).
    void Stop();

    // Appends a result to the URL's history (made when missing); not saved.
    ConnectionData& AddData(const std::string& url, int value);
    // Records a result at an absolute position + 1 (-1 appends) and saves.
    void SetWeight(int position, const std::string& url, int value);
    const ConnectionData* FindData(const std::string& url) const;

    // A strategy's reports; ignored unless it is the current one.
    void OnSuccess(const ConnectionBehavior* strategy, SocketPtr socket);
    void OnFail(const ConnectionBehavior* strategy);

    SocketPtr GetWebSocket(int position, const std::string& url) const;
    void LogDatas() const;

    void Dispose() override;

    std::vector<ConnectionConfig> configs;
    std::optional<std::vector<ConnectionData>> datas;
    bool isDropped = false;
    bool isFirst = true;
    float lastSimultaneouslyTime = -300;
    SocketPtr currWebSocket;
    std::shared_ptr<ConnectionBehavior> connectionBehavior;

  private:
    void StartAttempt();
    void Retire();
    void LoadDatas();
    void SaveDatas() const;
    void OnDrop(WebSocket& socket, std::uint16_t code, const std::string& message);
    void OnNormalClose(WebSocketProxy& socket);

    bool hasConfigs_ = false;
    Completion connectionSuccess;
    // Replaced strategies whose sockets may still open (they are closed then).
    std::vector<std::shared_ptr<ConnectionBehavior>> retired_;
    std::shared_ptr<WSNetProxyMgr*> life_ = std::make_shared<WSNetProxyMgr*>(this);
};

}  // namespace QuorelCore
