#pragma once

#include "core/bus/Listener.h"
#include "core/bus/ListenerTableCore.h"

namespace QuorelCore {

// One table of a bus for payloads of type Param: the typed face of
// ListenerTableCore, which holds the lists and every re-entrancy rule. Only
// the conversions below depend on Param, so a bus of a new payload type costs
// the compiler little.
template <class Msg, class Param>
class ListenerTable : public ListenerTableCore<Msg> {
    using Core = ListenerTableCore<Msg>;

  public:
    using ListenerType = Listener<Param>;
    using typename Core::View;

    void Add(View id, const ListenerType& listener) { Core::Add(id, listener.Slot()); }
    void Remove(View id, const ListenerType& listener) { Core::Remove(id, listener.Slot()); }
    bool Contains(View id, const ListenerType& listener) const {
        return Core::Contains(id, listener.Slot());
    }
    bool Invoke(View id, const Param& param) { return Core::Invoke(id, &param, &CallSlot); }

  private:
    static void CallSlot(const ListenerSlot& slot, const void* param) {
        ListenerType::Call(slot, *static_cast<const Param*>(param));
    }
};

}  // namespace QuorelCore
