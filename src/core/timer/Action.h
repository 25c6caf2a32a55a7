#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/bus/Listener.h"
#include "engine/scene/Object.h"

namespace QuorelCore {

// A callback without arguments that timers and task chains can key on: a
// small value of {receiver, thunk}. Two actions made separately from the same
// receiver and member function compare equal, so scheduling "the same action"
// again finds the earlier entry.
//
//   auto a = Action::Of<&Loader::Step>(this);
//
// An action on an engine object (a component) watches the object's life
// token and does nothing once the object is gone; an action on any other
// receiver can be given a token of its own. A function action (FromFunction)
// owns its function and equals only copies of itself. Copying an action
// allocates nothing.
class Action {
  public:
    using Function = std::function<void()>;

    // The null action.
    Action() = default;
    Action(std::nullptr_t) {}

    template <auto Method, class Receiver>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Action Of(Receiver* receiver) {
        Action action = Bind<Method>(receiver);
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_const_t<Receiver>>) {
            if (receiver != nullptr) {
                action.Guard(static_cast<const Engine::Object*>(receiver)->LifeToken());
            }
        }
        return action;
    }

    // Runs only while `life` has not expired.
    template <auto Method, class Receiver>
    requires std::is_member_function_pointer_v<decltype(Method)>
    static Action Of(Receiver* receiver, std::weak_ptr<const void> life) {
        Action action = Bind<Method>(receiver);
        action.Guard(std::move(life));
        return action;
    }

    template <auto Fn>
    requires std::is_invocable_v<decltype(Fn)>
    static Action Of() { return Action(nullptr, &CallFree<Fn>); }

    static Action FromFunction(Function function) {
        if (!function) {
            return {};
        }
        auto owned = std::make_shared<const Function>(std::move(function));
        Action action(const_cast<Function*>(owned.get()), &CallFunction);
        action.m_function = std::move(owned);
        return action;
    }

    // Calling the null action throws std::bad_function_call; an action whose
    // token has expired does nothing. The token is held while the action
    // runs, so a receiver owned through it outlives its own call.
    void operator()() const {
        if (!m_guarded) {
            m_thunk(m_receiver);
            return;
        }
        if (std::shared_ptr<const void> held = m_life.lock()) {
            m_thunk(m_receiver);
        }
    }

    explicit operator bool() const { return m_thunk != &CallEmpty; }

    friend bool operator==(const Action& a, const Action& b) {
        return a.m_receiver == b.m_receiver && a.m_thunk == b.m_thunk;
    }

  private:
    using Thunk = void (*)(void*);

    Action(void* receiver, Thunk thunk) : m_receiver(receiver), m_thunk(thunk) {}

    template <auto Method, class Receiver>
    static Action Bind(Receiver* receiver) {
        // Identity is taken as for bus listeners: at the method's own class,
        // whatever the receiver's constness.
        using Owner = typename ListenerDetail::MemberClass<decltype(Method)>::type;
        using Target = ListenerDetail::HandlerTarget<Method, Receiver>;
        static_assert(std::is_invocable_v<decltype(Method), Target*>,
                      "the method must take no arguments");
        return Action(ListenerDetail::ReceiverIdentity<Method>(receiver),
                      &CallMember<Method, Owner>);
    }

    void Guard(std::weak_ptr<const void> life) {
        m_life = std::move(life);
        m_guarded = true;
    }

    template <auto Method, class Owner>
    static void CallMember(void* receiver) {
        std::invoke(Method, static_cast<Owner*>(receiver));
    }
    template <auto Fn>
    static void CallFree(void*) {
        std::invoke(Fn);
    }
    static void CallFunction(void* receiver) { (*static_cast<const Function*>(receiver))(); }
    static void CallEmpty(void*) { throw std::bad_function_call(); }

    void* m_receiver = nullptr;
    Thunk m_thunk = &CallEmpty;
    // Keeps a function action's state alive while any copy of it exists.
    std::shared_ptr<const Function> m_function;
    std::weak_ptr<const void> m_life;
    bool m_guarded = false;
};

}  // namespace QuorelCore
