#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The promotion tasks of the offers panel: a player starts a configured task (state 1) and later
// reports it finished; the first finish of a started task moves it to state 2 and credits the
// task's `reward` coins once. The states live in the player's `basic.app_promo_tasks`, pushed
// with S2C_info whenever they change. Owned by the server's I/O thread.
class PromoTaskService {
  public:
    using Json = QuorelCore::Json;
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;

    static constexpr int StartAction = 1;
    static constexpr int FinishAction = 2;
    static constexpr int StartedState = 1;
    static constexpr int FinishedState = 2;

    PromoTaskService(const Json& conf, PlayerStore& store);

    // True when the request is this service's; its replies and pushes go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);

  private:
    // The configured task of that name, or null.
    const Json* Task(const std::string& name) const;
    void Start(PlayerRecord& player, const std::string& name, int64_t now, const Send& send);
    void Finish(PlayerRecord& player, const Json& task, const std::string& name, int64_t now,
                const Send& send);
    static Json& States(PlayerRecord& player);
    // The task's state entry, or null.
    static Json* StateOf(PlayerRecord& player, const std::string& name);
    static void PushStates(const PlayerRecord& player, const Send& send);

    Json tasks_;
    PlayerStore& store_;
};

}  // namespace DevServer
