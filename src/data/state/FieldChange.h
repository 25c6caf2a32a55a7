#pragma once

#include <string_view>
#include <utility>

#include "core/bind/ChangeValue.h"
#include "core/bus/DataDispatcher.h"

namespace ProjectApp {

// The change pattern of a document property: nothing when the new value
// equals the mirror; otherwise the mirror takes it, `storeAndQueue` writes
// the document and queues the field, and the change is announced under `msg`
// on the field type's change bus and then, without payload, on DataDispatcher.
// Queuing comes first, so a listener that saves at once finds the field queued.
template <class Bus, class Mirror, class StoreAndQueue>
void ApplyFieldChange(Mirror& mirror, const Mirror& value, std::string_view msg,
                      QuorelCore::DataDispatcher* dataDispatcher, StoreAndQueue&& storeAndQueue) {
    if (mirror == value) {
        return;
    }
    Bus* bus = Bus::Instance();
    QuorelCore::ChangeValue<Mirror>& change = bus->NextChangeValue();
    change.oldValue = mirror;
    change.newValue = value;
    mirror = value;
    std::forward<StoreAndQueue>(storeAndQueue)(mirror);
    bus->DispatchChange(msg, change);
    dataDispatcher->Dispatch(msg);
}

}  // namespace ProjectApp
