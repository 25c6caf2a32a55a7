#pragma once

#include "core/bus/BaseDispatcher.h"
#include "core/bus/Payload.h"

namespace QuorelCore {

// A plain bus object, made as often as wanted, keyed by ids of type Msg; its
// listeners take one value of any type. It is the synchronous bus without its
// singleton and its finally table, so its three tables run priority, normal,
// once, by the same rules of order, re-entrancy and failure. The finally
// table is simply never filled: its turn finds nothing.
// Main thread only; no lock.
template <class Msg>
class Dispatcher : private BaseDispatcher<Dispatcher<Msg>, Msg, Payload> {
    using Base = BaseDispatcher<Dispatcher<Msg>, Msg, Payload>;
    // The base's Dispose compares its singleton with this object.
    friend Base;

  public:
    using typename Base::ListenerType;
    using typename Base::MsgView;

    Dispatcher() = default;

    using Base::AddListener;
    using Base::AddOnceListener;
    using Base::AddPriorityListener;
    using Base::RemoveListener;
    using Base::RemoveOnceListener;
    using Base::RemovePriorityListener;

    // (id, value), (id) and (id, nullptr); the last two pass no value.
    using Base::Dispatch;

    // Drops every list without giving it back; the bus stays usable.
    using Base::Clear;
    // The same, for an owner that is done with the bus.
    using Base::Dispose;
};

}  // namespace QuorelCore
