#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace QuorelCore {

namespace ListenerDetail {

template <class M>
struct MemberClass;
template <class C, class M>
struct MemberClass<M C::*> {
    using type = C;
};

// The handler's own class, const when the receiver is: identity is taken
// there, so a receiver seen through a derived or a base pointer is the same
// receiver.
template <auto Method, class Receiver>
using HandlerTarget = std::conditional_t<std::is_const_v<Receiver>,
                                         const typename MemberClass<decltype(Method)>::type,
                                         typename MemberClass<decltype(Method)>::type>;

// The receiver as a listener stores it. Constness is dropped so that equality
// does not depend on it; callers check first that a non-const handler is not
// bound to a const receiver.
template <auto Method, class Receiver>
void* ReceiverIdentity(Receiver* receiver) {
    HandlerTarget<Method, Receiver>* target = receiver;
    return const_cast<void*>(static_cast<const void*>(target));
}

}  // namespace ListenerDetail

// What every listener is, whatever its payload: the receiver, the thunk (as an
// untyped function pointer) and, for a lambda listener, the function it owns.
// The listener tables store slots, so that their code is compiled once per id
// type rather than once per payload type. Equality is receiver and thunk.
struct ListenerSlot {
    void* receiver = nullptr;
    void (*thunk)() = nullptr;
    std::shared_ptr<const void> function;

    friend bool operator==(const ListenerSlot& a, const ListenerSlot& b) {
        return a.receiver == b.receiver && a.thunk == b.thunk;
    }
};

// A bus listener: a small value of {receiver, thunk}, where the thunk is
// generated once per handler. Two listeners made separately from the same
// receiver and handler compare equal, which is how modules remove what they
// added; making one allocates nothing.
//
//   auto l = Listener<Payload>::Of<&LoginCtrl::OnLogin>(this);
//
// A lambda listener (FromFunction) owns its function and equals only copies of
// itself; use it for listeners that are never removed.
template <class Param>
class Listener {
  public:
    using Function = std::function<void(const Param&)>;

    // Calling an empty listener throws std::bad_function_call.
    Listener() = default;

    template <auto Method, class Receiver>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Listener Of(Receiver* receiver) {
        using Owner = typename ListenerDetail::MemberClass<decltype(Method)>::type;
        using Target = ListenerDetail::HandlerTarget<Method, Receiver>;
        static_assert(std::is_invocable_v<decltype(Method), Target*, const Param&>,
                      "the handler must take the bus's payload");
        // One thunk per handler, whatever the receiver's constness.
        return Listener(ListenerDetail::ReceiverIdentity<Method>(receiver),
                        &CallMember<Method, Owner>);
    }

    template <auto Fn>
    requires std::is_invocable_v<decltype(Fn), const Param&>
    static Listener Of() { return Listener(nullptr, &CallFree<Fn>); }

    static Listener FromFunction(Function function) {
        auto owned = std::make_shared<const Function>(std::move(function));
        Listener listener(const_cast<Function*>(owned.get()), &CallFunction);
        listener.m_slot.function = std::move(owned);
        return listener;
    }

    void operator()(const Param& param) const { Call(m_slot, param); }
    explicit operator bool() const { return m_slot.thunk != Erase(&CallEmpty); }

    friend bool operator==(const Listener& a, const Listener& b) { return a.m_slot == b.m_slot; }

    const ListenerSlot& Slot() const { return m_slot; }
    // Calls the listener a slot was made from; the slot must come from a
    // Listener<Param>.
    static void Call(const ListenerSlot& slot, const Param& param) {
        reinterpret_cast<Thunk>(slot.thunk)(slot.receiver, param);
    }

  protected:
    // For listener kinds whose handlers do not take Param as it stands: the
    // thunk adapts Param to the handler. Equality stays receiver and thunk, so
    // a kind must generate exactly one thunk per handler.
    using Thunk = void (*)(void*, const Param&);

    Listener(void* receiver, Thunk thunk) : m_slot{receiver, Erase(thunk), nullptr} {}

  private:
    static void (*Erase(Thunk thunk))() { return reinterpret_cast<void (*)()>(thunk); }

    template <auto Method, class Owner>
    static void CallMember(void* receiver, const Param& param) {
        std::invoke(Method, static_cast<Owner*>(receiver), param);
    }
    template <auto Fn>
    static void CallFree(void*, const Param& param) {
        std::invoke(Fn, param);
    }
    static void CallFunction(void* receiver, const Param& param) {
        (*static_cast<const Function*>(receiver))(param);
    }
    static void CallEmpty(void*, const Param&) { throw std::bad_function_call(); }

    // The function of a lambda listener keeps its state alive while any copy
    // of the listener (or of its slot) exists.
    ListenerSlot m_slot{nullptr, Erase(&CallEmpty), nullptr};
};

}  // namespace QuorelCore
