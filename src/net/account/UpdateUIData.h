#pragma once

#include <functional>
#include <optional>

#include "net/protocol/Update.h"

namespace ProjectApp {

// What the update prompt shows, and what dismissing the optional prompt runs.
struct UpdateUIData {
    std::optional<Protocol::Update> update;
    std::function<void()> cancelFunc;
};

}  // namespace ProjectApp
