#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "net/ConnectionBehavior.h"

namespace QuorelCore {

// Opens the URLs one after another, 2 s apart, in descending order of their
// remembered weight, then polls every second until none is still connecting.
// The first socket to open wins.
class RotationConnection : public ConnectionBehavior {
  public:
    using ConnectionBehavior::ConnectionBehavior;

    void Connection() override;
    void Stop() override { isCancell = true; }
    void OnSocketSuccess(WebSocketProxy& socket) override;
    bool IsFinished() const override;

    // Orders the manager's configs in place by weight, descending (a selection
    // sort: equal weights need not keep their order), and gives their URLs.
    static std::vector<std::string> Order(WSNetProxyMgr& manager);

    bool isCancell = false;
    bool isSuccess = false;
    std::vector<std::string> connectionDatas;

  private:
    // Holds the strategy for as long as the timeline runs.
    static Engine::Routine Run(std::shared_ptr<RotationConnection> self);

    Engine::RoutineHandle routine_;
};

}  // namespace QuorelCore
