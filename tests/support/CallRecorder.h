#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/Listener.h"
#include "core/bus/Payload.h"

namespace BrixelTest {

// Payload listeners for bus tests that record their names, in the order they
// run, in `calls`.
class CallRecorder {
  public:
    using Calls = std::vector<std::string>;
    using PayloadListener = QuorelCore::Listener<QuorelCore::Payload>;

    // A listener that records its name, then runs `then`.
    PayloadListener Rec(std::string name,
                        std::function<void(const QuorelCore::Payload&)> then = {}) {
        return PayloadListener::FromFunction(
            [this, name = std::move(name), then = std::move(then)](const QuorelCore::Payload& p) {
                calls.push_back(name);
                if (then) {
                    then(p);
                }
            });
    }
    // A listener that records its name, then throws "<name> failed".
    PayloadListener Throwing(std::string name) {
        return PayloadListener::FromFunction(
            [this, name = std::move(name)](const QuorelCore::Payload&) {
                calls.push_back(name);
                throw std::runtime_error(name + " failed");
            });
    }

    Calls calls;
};

}  // namespace BrixelTest
