#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Engine {

// A listener as a value: a receiving object and a handler of it. Two actions
// made separately from the same object and handler compare equal, so a
// listener is removed by making it again. Nothing is allocated.
template <class... Args>
class EventAction {
  public:
    EventAction() = default;

    // EventAction<...>::Of<&Receiver::OnEvent>(receiver)
    template <auto Handler, class R>
    static EventAction Of(R* receiver) {
        return EventAction(receiver, &MemberThunk<Handler, R>);
    }
    // EventAction<...>::Of<&FreeFunction>()
    template <void (*Handler)(Args...)>
    static EventAction Of() {
        return EventAction(nullptr, &FreeThunk<Handler>);
    }

    void operator()(Args... args) const { thunk_(receiver_, static_cast<Args>(args)...); }
    explicit operator bool() const { return thunk_ != nullptr; }
    friend bool operator==(const EventAction& a, const EventAction& b) {
        return a.receiver_ == b.receiver_ && a.thunk_ == b.thunk_;
    }

    // The receiver's and the handler's addresses, for log lines.
    std::string ToString() const {
        if (thunk_ == nullptr) {
            return "null";
        }
        char text[64];
        std::snprintf(text, sizeof text, "EventAction(0x%jX, 0x%jX)",
                      static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(receiver_)),
                      static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(thunk_)));
        return text;
    }

  private:
    using Thunk = void (*)(void*, Args...);

    EventAction(void* receiver, Thunk thunk) : receiver_(receiver), thunk_(thunk) {}

    template <auto Handler, class R>
    static void MemberThunk(void* receiver, Args... args) {
        (static_cast<R*>(receiver)->*Handler)(static_cast<Args>(args)...);
    }
    template <void (*Handler)(Args...)>
    static void FreeThunk(void*, Args... args) {
        Handler(static_cast<Args>(args)...);
    }

    void* receiver_ = nullptr;
    Thunk thunk_ = nullptr;
};

}  // namespace Engine
