/*
 * Serves one request type, which starts or finishes a configured promotion task for a player.
 * Handle checks the request's fields, then the configured task, then the player, and hands the
 * player's record to Start or Finish. Both change that record in memory, save it, and send the new
 * state only after the save has succeeded.
 */
#include "devserver/PromoTaskService.h"

#include <optional>

namespace DevServer {
namespace {

using QuorelCore::Json;

// Carries successes and refusals alike; the error text sent beside it tells them apart.
constexpr const char* Reply = "S2C_app_promo_task";

std::optional<std::string> NameOf(const Json& data) {
    const auto found = data.is_object() ? data.find("name") : data.end();
    if (!data.is_object() || found == data.end() || !found->is_string() ||
        found->get<std::string>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Takes JSON integers only, so 1.0 or "1" counts as no action.
std::optional<int64_t> ActionOf(const Json& data) {
    const auto found = data.is_object() ? data.find("action") : data.end();
    if (!data.is_object() || found == data.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<int64_t>();
}

// A missing or non-integer reward counts as 0, while a negative one is passed on and dropped by
// Finish.
int64_t RewardOf(const Json& task) {
    const auto found = task.find("reward");
    return found != task.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

}  // namespace

// Copies the configured list; when it is missing or not an array, the list is empty and each valid
// request is refused as naming no task.
PromoTaskService::PromoTaskService(const Json& conf, PlayerStore& store)
    : tasks_(conf.is_object() && conf.contains("app_promo_tasks") &&
                     conf["app_promo_tasks"].is_array()
                 ? conf["app_promo_tasks"]
                 : Json::array()),
      store_(store) {}

// The first entry of that name wins. The string test comes before the conversion, which would
// throw on another type.
const Json* PromoTaskService::Task(const std::string& name) const {
    for (const Json& task : tasks_) {
        if (task.is_object() && task.value("name", Json()).is_string() &&
            task["name"].get<std::string>() == name) {
            return &task;
        }
    }
    return nullptr;
}

// The reference points into the given record. Anything other than an array is replaced by an empty
// one, so even a lookup may change the record in memory.
Json& PromoTaskService::States(PlayerRecord& player) {
    Json& states = player.basic["app_promo_tasks"];
    if (!states.is_array()) {
        states = Json::array();
    }
    return states;
}

Json* PromoTaskService::StateOf(PlayerRecord& player, const std::string& name) {
    for (Json& state : States(player)) {
        if (state.is_object() && state.value("name", Json()) == name) {
            return &state;
        }
    }
    return nullptr;
}

// Every key is present in the push, but all except `basic` stay null.
void PromoTaskService::PushStates(const PlayerRecord& player, const Send& send) {
    static constexpr const char* Keys[] = {
        "invite",  "invite_wakeup",           "basic",          "personal",   "paypal_trial",
        "gifts",   "redeem_cashes",           "rank_commision", "SPEC_COINs", "SPEC_COIN_records",
        "credits", "redeem_spec_coin_history"};
    Json info = Json::object();
    for (const char* key : Keys) {
        info[key] = nullptr;
    }
    info["basic"] = player.basic;
    send("S2C_info", info, "");
}

bool PromoTaskService::Handle(const std::string& type, const std::string& uid, const Json& data,
                              int64_t now, const Send& send) {
    if (type != "C2S_app_promo_task") {
        return false;
    }
    const std::optional<std::string> name = NameOf(data);
    const std::optional<int64_t> action = ActionOf(data);
    // Refusals made in this method answer state 0 and echo the name, or null when none could be
    // read.
    const Json answer = Json{{"state", 0}, {"name", name ? Json(*name) : Json()}};
    if (!name || !action || (*action != StartAction && *action != FinishAction)) {
        send(Reply, answer, "a promotion task needs its name and an action of 1 or 2");
        return true;
    }
    const Json* task = Task(*name);
    if (task == nullptr) {
        send(Reply, answer, "no promotion task " + *name);
        return true;
    }
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        send(Reply, answer, "no player");
        return true;
    }
    if (*action == StartAction) {
        Start(*player, *name, now, send);
    } else {
        Finish(*player, *task, *name, now, send);
    }
    return true;
}

void PromoTaskService::Start(PlayerRecord& player, const std::string& name, int64_t /*now*/,
                             const Send& send) {
    Json* state = StateOf(player, name);
    // A finished task cannot be started again, which keeps its reward from being earned twice.
    // Starting a started task is accepted.
    if (state != nullptr && state->value("state", 0) == FinishedState) {
        send(Reply, Json{{"state", FinishedState}, {"name", name}}, "the task is finished");
        return;
    }
    if (state == nullptr) {
        States(player).push_back(Json{{"name", name}, {"state", StartedState}});
    } else {
        (*state)["state"] = StartedState;
    }
    if (!store_.Save(player)) {
        send(Reply, Json{{"state", 0}, {"name", name}}, "SERVER STORE FAILED");
        return;
    }
    send(Reply, Json{{"state", StartedState}, {"name", name}}, "");
    PushStates(player, send);
}

void PromoTaskService::Finish(PlayerRecord& player, const Json& task, const std::string& name,
                              int64_t now, const Send& send) {
    Json* state = StateOf(player, name);
    // -1 marks a task with no state entry, and is sent back as the state.
    const int current = state != nullptr ? state->value("state", 0) : -1;
    if (current != StartedState) {
        send(Reply, Json{{"state", current}, {"name", name}},
             current == FinishedState ? "the task is finished" : "the task is not started");
        return;
    }
    (*state)["state"] = FinishedState;
    const int64_t reward = RewardOf(task);
    // With 120 coins and a reward of 50, the credit becomes 170 and the ledger entry holds 50 and
    // 170. A reward of -5 leaves 120.
    const int64_t credit = player.basic.value("credit", int64_t{0}) + (reward > 0 ? reward : 0);
    player.basic["credit"] = credit;
    const LedgerEntry entry{"credit", static_cast<double>(reward > 0 ? reward : 0),
                            "app_promo_task:" + name, static_cast<double>(credit), now};
    // State, credit and ledger entry go into one save; without a reward there is no entry. A
    // failure answers the started state, as the finish did not count.
    if (!store_.Save(player, reward > 0 ? &entry : nullptr)) {
        send(Reply, Json{{"state", StartedState}, {"name", name}}, "SERVER STORE FAILED");
        return;
    }
    if (reward > 0) {
        send("S2C_update_credit", Json{{"credit", credit}}, "");
    }
    send(Reply, Json{{"state", FinishedState}, {"name", name}}, "");
    PushStates(player, send);
}

}  // namespace DevServer
