/*
 * Formats a listener for log lines as the hexadecimal addresses of its receiver and thunk, or
 * "null" when the thunk is null.
 */
#include "util/facilities/EventListenerDele.h"

#include <cstdint>

#include "util/TextFormat.h"

namespace QuorelCore {

std::string EventListenerDele::ToString() const {
    if (thunk_ == nullptr) {
        return "null";
    }
    return TextFormat::Of("EventListenerDele(0x{0:X}, 0x{1:X})",
                          reinterpret_cast<uintptr_t>(receiver_),
                          reinterpret_cast<uintptr_t>(thunk_));
}

}  // namespace QuorelCore
