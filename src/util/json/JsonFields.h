#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace QuorelCore {

// One member of a record: its JSON name and the data member it maps to.
template <class T, class M>
struct JsonField {
    const char* name;
    M T::*member;
};

template <std::size_t I, class T>
struct FieldListSlot {
    T value;
};

template <class Indices, class... T>
struct FieldListBase;

template <std::size_t... I, class... T>
struct FieldListBase<std::index_sequence<I...>, T...> : FieldListSlot<I, T>... {
    constexpr FieldListBase(T... values) : FieldListSlot<I, T>{values}... {}

    // Calls f with every entry, in order.
    template <class F>
    constexpr decltype(auto) Apply(F&& f) const {
        return std::forward<F>(f)(static_cast<const FieldListSlot<I, T>&>(*this).value...);
    }
};

// A fixed list of values of different types, walked with Apply. It is kept flat
// (one base per entry, no recursion) because the lists run to more than a hundred
// entries, where the standard tuple's recursive, constrained constructors cost
// the compiler a few hundred megabytes in every unit that sees the list.
template <class... T>
struct FieldList : FieldListBase<std::index_sequence_for<T...>, T...> {
    using FieldListBase<std::index_sequence_for<T...>, T...>::FieldListBase;
    static constexpr std::size_t size = sizeof...(T);
};

template <class... T>
FieldList(T...) -> FieldList<T...>;

// The entries of a followed by those of b.
template <class... A, class... B>
constexpr FieldList<A..., B...> Concat(const FieldList<A...>& a, const FieldList<B...>& b) {
    return a.Apply([&](const A&... x) {
        return b.Apply([&](const B&... y) { return FieldList<A..., B...>{x..., y...}; });
    });
}

template <class L>
struct IsFieldList : std::false_type {};
template <class... T>
struct IsFieldList<FieldList<T...>> : std::true_type {};

// A record lists its members once, in declaration order:
//   static constexpr auto JsonFields = FieldList{BRIXEL_JSON_FIELD(TaskReward, c), ...};
// A derived record extends its base's list with Concat(Base::JsonFields, FieldList{...}).
// The macro only spells the member's name once, so name and member cannot drift apart.
// Listing the fields needs no JSON library; converting a record does (JsonCodec.h).
#define BRIXEL_JSON_FIELD(Type, member) \
    ::QuorelCore::JsonField {           \
#member, &Type::member          \
    }

template <class T>
concept JsonRecord = IsFieldList<std::remove_cvref_t<decltype(T::JsonFields)>>::value;

}  // namespace QuorelCore
