#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace QuorelCore {

// How a bus keys its tables. Text ids are looked up through a view, so that a
// dispatch with a literal or a view allocates nothing.
template <class Msg>
struct MsgKey {
    using View = Msg;
    using Hash = std::hash<Msg>;
    using Equal = std::equal_to<Msg>;
    static Msg Own(View id) { return id; }
};

template <>
struct MsgKey<std::string> {
    using View = std::string_view;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    using Equal = std::equal_to<>;
    static std::string Own(View id) { return std::string(id); }
};

}  // namespace QuorelCore
