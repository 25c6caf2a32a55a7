#include "net/SimultaneouslyConnection.h"

#include "core/timer/RoutineMgr.h"
#include "engine/time/Time.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void SimultaneouslyConnection::Connection() {
    const std::vector<ConnectionConfig>& configs = wSNetProxyMgr->configs;
    allCnt = static_cast<int>(configs.size());
    if (configs.empty()) {
        // Nothing can open: the attempt fails in the next frame instead of hanging.
        std::weak_ptr<ConnectionBehavior> weak = weak_from_this();
        RoutineMgr::Instance()->WaitForFrames(
            1, Action::FromFunction([weak] {
                if (auto self = weak.lock()) {
                    static_cast<SimultaneouslyConnection&>(*self).ReportAllFailed();
                }
            }));
        return;
    }
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const std::string url = configs[i].url;
        SocketPtr socket = Hold(wSNetProxyMgr->GetWebSocket(static_cast<int>(i), url));
        const ConnectionData& data = wSNetProxyMgr->AddData(url, 0);
        dic[socket.get()] = data.idx + static_cast<int>(data.sort.size());
        if (WSNetMgr::IsDisplayLog()) {
            LogUtil::LogFormat("[WSNetProxyMgr]并发连接 url:{0} time:{1}", url,
                               Engine::Time::ScaledTime());
        }
        BindEvent(*socket);
        socket->StartConnect();
    }
}

void SimultaneouslyConnection::CountFailure() {
    if (--allCnt <= 0) {
        ReportAllFailed();
    }
}

void SimultaneouslyConnection::ReportAllFailed() {
    LogUtil::Log("[WSNetProxyMgr]全部连接失败!");
    if (!isStop) {
        wSNetProxyMgr->OnFail(this);
    }
}

void SimultaneouslyConnection::OnError(WebSocketProxy& socket, const std::string& reason) {
    CountFailure();
    ConnectionBehavior::OnError(socket, reason);
}

void SimultaneouslyConnection::OnClose(WebSocketProxy& socket, std::uint16_t code,
                                       const std::string& message) {
    CountFailure();
    ConnectionBehavior::OnClose(socket, code, message);
}

void SimultaneouslyConnection::OnSocketSuccess(WebSocketProxy& socket) {
    ConnectionBehavior::OnSocketSuccess(socket);
    if (WSNetMgr::IsDisplayLog()) {
        LogUtil::Log("[WSNetProxyMgr]并发 连接成功!" + socket.url);
    }
    int position = -1;
    if (auto found = dic.find(&socket); found != dic.end()) {
        position = found->second;
        dic.erase(found);
    }
    ++conneCnt;
    if (conneCnt > 1) {
        OnLaterOpener(socket, position);
        return;
    }
    firstIdx = position;
    firstUrl = socket.url;
    if (WSNetMgr::IsDisplayLog()) {
        LogUtil::Log("[WSNetProxyMgr]第一个连接成功的!" + socket.url);
    }
    const std::string url = socket.url;
    if (isStop) {
        socket.Close();
    } else {
        wSNetProxyMgr->OnSuccess(this, Find(socket));
    }
    wSNetProxyMgr->SetWeight(position, url, 3);
}

void SimultaneouslyConnection::OnLaterOpener(WebSocketProxy& socket, int position) {
    const std::string url = socket.url;
    socket.Close();
    if (position == -1) {
        return;
    }
    wSNetProxyMgr->SetWeight(position, url, 1);
    if (!firstUrl.empty()) {
        wSNetProxyMgr->SetWeight(firstIdx, firstUrl, 2);
    }
    // Those that have neither opened nor been closed yet.
    for (auto& [pending, placeholder] : dic) {
        pending->Close();
    }
    dic.clear();
}

}  // namespace QuorelCore
