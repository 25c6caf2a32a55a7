#pragma once

#include <memory>

#include "core/bus/Payload.h"

namespace ProjectApp {

// The record a window was opened with: given by value or by shared pointer; null for anything
// else (or an empty pointer).
template <class D>
const D* WindowPayloadAs(const QuorelCore::Payload& payload) {
    if (const D* value = std::any_cast<D>(&payload); value != nullptr) {
        return value;
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<D>>(&payload); shared != nullptr) {
        return shared->get();
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<const D>>(&payload); shared != nullptr) {
        return shared->get();
    }
    return nullptr;
}

}  // namespace ProjectApp
