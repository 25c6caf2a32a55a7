#pragma once

#include <string>

#include "util/facilities/EventNodeData.h"

namespace QuorelCore {

// A listener of an event node: a receiving object and a handler of it, held
// as a value. Two listeners made separately from the same object and handler
// compare equal, so a listener is detached by making it again.
class EventListenerDele {
  public:
    EventListenerDele() = default;

    // EventListenerDele::Of<&Receiver::OnEvent>(receiver)
    template <auto Handler, class R>
    static EventListenerDele Of(R* receiver) {
        return EventListenerDele(receiver, &Thunk<Handler, R>);
    }
    // EventListenerDele::Of<&FreeHandler>()
    template <void (*Handler)(EventNodeData<>&)>
    static EventListenerDele Of() {
        return EventListenerDele(nullptr, &FreeThunk<Handler>);
    }

    void operator()(EventNodeData<>& data) const { thunk_(receiver_, data); }
    explicit operator bool() const { return thunk_ != nullptr; }
    friend bool operator==(const EventListenerDele& a, const EventListenerDele& b) {
        return a.receiver_ == b.receiver_ && a.thunk_ == b.thunk_;
    }

    // The receiver's and the handler's addresses, for log lines.
    std::string ToString() const;

  private:
    using ThunkFn = void (*)(void*, EventNodeData<>&);

    EventListenerDele(void* receiver, ThunkFn thunk) : receiver_(receiver), thunk_(thunk) {}

    template <auto Handler, class R>
    static void Thunk(void* receiver, EventNodeData<>& data) {
        (static_cast<R*>(receiver)->*Handler)(data);
    }
    template <void (*Handler)(EventNodeData<>&)>
    static void FreeThunk(void*, EventNodeData<>& data) {
        Handler(data);
    }

    void* receiver_ = nullptr;
    ThunkFn thunk_ = nullptr;
};

}  // namespace QuorelCore
