#pragma once

#include <memory>

#include "core/bus/Payload.h"

namespace ProjectApp {

// The record a parsed native callback carries on the callback bus, whether it was posted as the
// record itself or as a shared record; null for anything else or a null record.
template <class T>
const T* RecordPayload(const QuorelCore::Payload& payload) {
    if (const T* record = std::any_cast<T>(&payload)) {
        return record;
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&payload)) {
        return shared->get();
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<const T>>(&payload)) {
        return shared->get();
    }
    return nullptr;
}

}  // namespace ProjectApp
