#pragma once

#include <type_traits>

namespace Toolkit {

// A callable small value: a receiver pointer and a thunk generated per member
// function (or a free function). Two delegates made from the same receiver
// and member compare equal, so a handler can be removed by making it again;
// nothing is allocated to make or call one.
template <class... Args>
class Delegate {
  public:
    using Thunk = void (*)(void*, Args...);

    Delegate() = default;

    // A member function of C taking (Args...) or nothing.
    template <auto Member, class C>
    static Delegate Of(C* receiver) {
        return Delegate(const_cast<void*>(static_cast<const void*>(receiver)),
                        &CallMember<Member, C>);
    }
    // A free function taking (Args...) or nothing.
    template <auto Function>
    static Delegate Of() {
        return Delegate(nullptr, &CallFree<Function>);
    }

    explicit operator bool() const { return thunk_ != nullptr; }
    void operator()(Args... args) const { thunk_(receiver_, args...); }
    const void* Receiver() const { return receiver_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.receiver_ == b.receiver_ && a.thunk_ == b.thunk_;
    }

  private:
    Delegate(void* receiver, Thunk thunk) : receiver_(receiver), thunk_(thunk) {}

    template <auto Member, class C>
    static void CallMember(void* receiver, Args... args) {
        C* self = static_cast<C*>(receiver);
        if constexpr (std::is_invocable_v<decltype(Member), C*, Args...>) {
            (self->*Member)(args...);
        } else {
            (self->*Member)();
        }
    }
    template <auto Function>
    static void CallFree(void* /*receiver*/, Args... args) {
        if constexpr (std::is_invocable_v<decltype(Function), Args...>) {
            Function(args...);
        } else {
            Function();
        }
    }

    void* receiver_ = nullptr;
    Thunk thunk_ = nullptr;
};

}  // namespace Toolkit
