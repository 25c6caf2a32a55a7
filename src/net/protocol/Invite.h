#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One invited friend; not read.
struct History {
    double time = 0.0;
    std::optional<std::string> uid;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(History, time),
        BRIXEL_JSON_FIELD(History, uid),
    };
};

// One invitation task; not read.
struct InviteTask {
    int32_t id = 0;
    int32_t count = 1;
    int32_t credit = 0;
    int32_t extra_credit = 0;
    std::optional<std::string> status = "invite";

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(InviteTask, id),     BRIXEL_JSON_FIELD(InviteTask, count),
        BRIXEL_JSON_FIELD(InviteTask, credit), BRIXEL_JSON_FIELD(InviteTask, extra_credit),
        BRIXEL_JSON_FIELD(InviteTask, status),
    };
};

// The invitation tasks; not read.
struct Tasks {
    int64_t reset_time = 0;
    int32_t count = 0;
    std::shared_ptr<std::vector<InviteTask>> tasks;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Tasks, reset_time),
        BRIXEL_JSON_FIELD(Tasks, count),
        BRIXEL_JSON_FIELD(Tasks, tasks),
    };
};

// The player's invitations.
struct Invite {
    std::optional<std::string> code;
    // Friends who entered the player's code.
    int32_t count = 0;
    // Coins earned by invitations.
    int32_t credit = 0;
    // User ids of the invited friends.
    std::shared_ptr<std::vector<std::string>> friends;
    std::shared_ptr<std::vector<History>> history;
    std::shared_ptr<Tasks> tasks;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Invite, code),    BRIXEL_JSON_FIELD(Invite, count),
        BRIXEL_JSON_FIELD(Invite, credit),  BRIXEL_JSON_FIELD(Invite, friends),
        BRIXEL_JSON_FIELD(Invite, history), BRIXEL_JSON_FIELD(Invite, tasks),
    };
};

// The wake-up commissions summary.
struct InviteWakeup_summary {
    // Invited friends counted for wake-up commissions.
    int32_t count = 0;
    int32_t credit = 0;
    int32_t total = 0;
    // Commissions still pending.
    int32_t pending = 0;
    int32_t active = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(InviteWakeup_summary, count),
        BRIXEL_JSON_FIELD(InviteWakeup_summary, credit),
        BRIXEL_JSON_FIELD(InviteWakeup_summary, total),
        BRIXEL_JSON_FIELD(InviteWakeup_summary, pending),
        BRIXEL_JSON_FIELD(InviteWakeup_summary, active),
    };
};

// The wake-up summary of the player info.
struct InviteWakeup {
    bool can_wakeup = false;
    std::shared_ptr<InviteWakeup_summary> summary;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(InviteWakeup, can_wakeup),
        BRIXEL_JSON_FIELD(InviteWakeup, summary),
    };
};

}  // namespace ProjectApp::Protocol
