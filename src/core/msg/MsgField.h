#pragma once

#include <cstdint>
#include <string_view>

namespace QuorelCore {

// One id of an id class as the name-based lookups see it: the field's name and its value.
struct MsgField {
    std::string_view name;
    uint32_t id;
};

}  // namespace QuorelCore

// An id class lists its ids once, as an X-list macro LIST(ID) with ID(name) for numbered ids
// and ID(name, value) for constant ids; these helpers turn that one list into the id fields and
// into the class's `Fields` table, so the two can never disagree.
//
// Numbered ids: the counter `Cursor_BASE` starts at `BASE` and each id, in declaration order,
// takes the counter incremented by one. The order enum below is that counter, evaluated by the
// compiler: the ids are fixed before any message can be sent, and stay constants.
#define QUOREL_MSG_ORDER(name) name,
#define QUOREL_MSG_NUMBERED_ID(name) \
    static constexpr uint32_t name = BASE + 1 + static_cast<uint32_t>(NumberedOrder::name);
#define QUOREL_MSG_CONSTANT_ID(name, value) static constexpr uint32_t name = value;
#define QUOREL_MSG_FIELD(name, ...) ::QuorelCore::MsgField{#name, name},
