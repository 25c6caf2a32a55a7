#pragma once

#include <tuple>
#include <type_traits>

namespace QuorelCore {

// One member of a record: its JSON name and the data member it maps to.
template <class T, class M>
struct JsonField {
    const char* name;
    M T::*member;
};

// A record lists its members once, in declaration order:
//   static constexpr auto JsonFields = std::tuple{BRIXEL_JSON_FIELD(TaskReward, c), ...};
// A derived record extends its base's list with std::tuple_cat(Base::JsonFields, ...).
// The macro only spells the member's name once, so name and member cannot drift apart.
// Listing the fields needs no JSON library; converting a record does (JsonCodec.h).
#define BRIXEL_JSON_FIELD(Type, member) \
    ::QuorelCore::JsonField {           \
#member, &Type::member          \
    }

template <class T>
concept JsonRecord = requires {
    typename std::tuple_size<std::remove_cvref_t<decltype(T::JsonFields)>>::type;
};

}  // namespace QuorelCore
