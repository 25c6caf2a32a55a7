/*
 * Tries the configured addresses one after another, best weight first, without giving up the
 * earlier ones, and hands the first socket that opens to the manager. Connection fixes the order
 * and starts the routine; Run opens the sockets and waits for the outcome, while OnSocketSuccess
 * picks the winner. The two meet in isSuccess and isCancell, which stop further attempts and
 * decide whether the manager hears of the result.
 */
#include "net/RotationConnection.h"

#include <algorithm>
#include <utility>

#include "core/timer/RoutineMgr.h"
#include "engine/time/Wait.h"
#include "net/WSNetProxyMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// Reorders the manager's own list, so the next call starts from this order. An address without
// stored data keeps the weight it had.
std::vector<std::string> RotationConnection::Order(WSNetProxyMgr& manager) {
    std::vector<ConnectionConfig>& configs = manager.configs;
    for (ConnectionConfig& config : configs) {
        if (const ConnectionData* data = manager.FindData(config.url)) {
            config.weight = data->GetWeight();
        }
    }
    // Selection by highest weight. Equal weights may change places: A1, B1, C2 becomes C2, B1, A1,
    // because the swap moves A behind B.
    for (std::size_t i = 0; i < configs.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < configs.size(); ++j) {
            if (configs[j].weight > configs[best].weight) {
                best = j;
            }
        }
        if (best != i) {
            std::swap(configs[i], configs[best]);
        }
    }
    std::vector<std::string> urls;
    urls.reserve(configs.size());
    for (const ConnectionConfig& config : configs) {
        urls.push_back(config.url);
    }
    return urls;
}

void RotationConnection::Connection() {
    connectionDatas = Order(*wSNetProxyMgr);
    // The routine holds a shared pointer to its own connection, so the object outlives each
    // suspension even if its other owners let go.
    auto self = std::static_pointer_cast<RotationConnection>(shared_from_this());
    routine_ = RoutineMgr::Instance()->StartRoutine(Run(std::move(self)));
}

Engine::Routine RotationConnection::Run(std::shared_ptr<RotationConnection> self) {
    if (self->connectionDatas.empty()) {
        // Nothing can open: the attempt fails in the next frame instead of at once.
        co_await Engine::Wait::NextFrame{};
    }
    std::vector<SocketPtr> sockets;
    std::size_t position = 0;
    // With three addresses the attempts begin at 0, 2 and 4 s, and a slow early socket can still
    // win while later ones are trying.
    while (!self->isCancell && !self->isSuccess && position < self->connectionDatas.size()) {
        SocketPtr socket = self->Hold(self->wSNetProxyMgr->GetWebSocket(
            static_cast<int>(position), self->connectionDatas[position]));
        self->BindEvent(*socket);
        sockets.push_back(socket);
        socket->StartConnect();
        ++position;
        co_await Engine::Wait::Seconds{2.0f};
    }
    if (self->isSuccess) {
        co_return;
    }
    // All addresses are in use by now, so failure is only certain once no socket is still
    // connecting; this is checked every second.
    while (true) {
        std::erase_if(sockets, [](const SocketPtr& socket) {
            return socket->GetState() != WebSocketStatus::Connecting;
        });
        if (sockets.empty()) {
            break;
        }
        co_await Engine::Wait::Seconds{1.0f};
    }
    if (!self->isSuccess) {
        LogUtil::Log("[WSNetProxyMgr]轮询连接错误: 全部连接失败!");
        if (!self->isCancell) {
            self->wSNetProxyMgr->OnFail(self.get());
        }
    }
}

void RotationConnection::OnSocketSuccess(WebSocketProxy& socket) {
    ConnectionBehavior::OnSocketSuccess(socket);
    if (!isSuccess) {
        if (socket.idx != 0) {
            // A winner with idx 1 passes 2 and one with idx 2 passes 5; idx 0 leaves the weights
            // alone.
            wSNetProxyMgr->SetWeight(-1, socket.url, 3 * socket.idx - 1);
        }
        isSuccess = true;
        if (!isCancell) {
            wSNetProxyMgr->OnSuccess(this, Find(socket));
            isCancell = true;
            return;
        }
    }
    // Reached by a socket that opens after another has won, or after a cancel; nobody will use it,
    // so it is closed.
    socket.Close();
    isCancell = true;
}

// The routine may still sit in a wait after the sockets are done, so both must have ended.
bool RotationConnection::IsFinished() const {
    return !routine_.Running() && ConnectionBehavior::IsFinished();
}

}  // namespace QuorelCore
