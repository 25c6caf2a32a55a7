#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/bus/Listener.h"
#include "util/facilities/GenericArgs.h"

namespace QuorelCore {

namespace GenericListenerDetail {

template <class... P>
struct ParamList {};

// The parameters of a handler: a member function (also a lambda's call
// operator) or a free function.
template <class F>
struct HandlerParams;
template <class R, class C, class... P>
struct HandlerParams<R (C::*)(P...)> {
    using type = ParamList<P...>;
};
template <class R, class C, class... P>
struct HandlerParams<R (C::*)(P...) const> {
    using type = ParamList<P...>;
};
template <class R, class C, class... P>
struct HandlerParams<R (C::*)(P...) noexcept> {
    using type = ParamList<P...>;
};
template <class R, class C, class... P>
struct HandlerParams<R (C::*)(P...) const noexcept> {
    using type = ParamList<P...>;
};
template <class R, class... P>
struct HandlerParams<R (*)(P...)> {
    using type = ParamList<P...>;
};
template <class R, class... P>
struct HandlerParams<R (*)(P...) noexcept> {
    using type = ParamList<P...>;
};

// A dispatch hands out its values as constants: a handler takes them by value
// or by constant reference.
template <class P>
inline constexpr bool kTakesConstant =
    !std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>;

template <class... P>
constexpr bool Accepts(ParamList<P...>) {
    static_assert(sizeof...(P) <= GenericArgs::kMaxArgs, "a listener takes at most four arguments");
    static_assert((kTakesConstant<P> && ...),
                  "a listener takes its arguments by value or by constant reference");
    return true;
}

}  // namespace GenericListenerDetail

// A listener of a typed bus: it takes zero to four arguments of fixed types,
// and is called with a dispatch's GenericArgs, which must have its shape.
// Equality is by receiver and handler, as for every bus listener:
//
//   auto l = GenericListener::Of<&Board::OnScore>(this);  // void OnScore(int32_t, int64_t)
//
// A lambda listener (FromFunction) equals only copies of itself.
class GenericListener : public Listener<GenericArgs> {
    using Base = Listener<GenericArgs>;
    template <class F>
    using ParamsOf = typename GenericListenerDetail::HandlerParams<F>::type;

  public:
    GenericListener() = default;

    template <auto Method, class Receiver>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static GenericListener Of(Receiver* receiver) {
        return OfMember<Method>(receiver, ParamsOf<decltype(Method)>{});
    }

    template <auto Fn>
    requires std::is_function_v<std::remove_pointer_t<decltype(Fn)>>
    static GenericListener Of() { return OfFree<Fn>(ParamsOf<decltype(Fn)>{}); }

    // Any callable with one call operator that is not a template, such as a
    // lambda without auto parameters or a std::function.
    template <class F>
    static GenericListener FromFunction(F function) {
        return OfFunction(std::move(function), ParamsOf<decltype(&F::operator())>{});
    }

  private:
    GenericListener(void* receiver, Thunk thunk) : Base(receiver, thunk) {}
    explicit GenericListener(Base base) : Base(std::move(base)) {}

    template <auto Method, class Receiver, class... P>
    static GenericListener OfMember(Receiver* receiver, GenericListenerDetail::ParamList<P...>) {
        static_assert(GenericListenerDetail::Accepts(GenericListenerDetail::ParamList<P...>{}));
        using Owner = typename ListenerDetail::MemberClass<decltype(Method)>::type;
        static_assert(std::is_invocable_v<decltype(Method),
                                          ListenerDetail::HandlerTarget<Method, Receiver>*, P...>,
                      "a non-const handler cannot be bound to a const receiver");
        return GenericListener(ListenerDetail::ReceiverIdentity<Method>(receiver),
                               &CallMember<Method, Owner, P...>);
    }

    template <auto Fn, class... P>
    static GenericListener OfFree(GenericListenerDetail::ParamList<P...>) {
        static_assert(GenericListenerDetail::Accepts(GenericListenerDetail::ParamList<P...>{}));
        return GenericListener(nullptr, &CallFree<Fn, P...>);
    }

    template <class F, class... P>
    static GenericListener OfFunction(F function, GenericListenerDetail::ParamList<P...>) {
        static_assert(GenericListenerDetail::Accepts(GenericListenerDetail::ParamList<P...>{}));
        return GenericListener(
            Base::FromFunction([function = std::move(function)](const GenericArgs& args) mutable {
                std::apply(function, args.As<P...>());
            }));
    }

    template <auto Method, class Owner, class... P>
    static void CallMember(void* receiver, const GenericArgs& args) {
        std::apply(
            [receiver](const auto&... values) {
                std::invoke(Method, static_cast<Owner*>(receiver), values...);
            },
            args.As<P...>());
    }
    template <auto Fn, class... P>
    static void CallFree(void*, const GenericArgs& args) {
        std::apply(Fn, args.As<P...>());
    }
};

}  // namespace QuorelCore
