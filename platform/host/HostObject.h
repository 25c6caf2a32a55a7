#pragma once

#include <string_view>

#include "host/HostValue.h"

namespace Host {

// An object of the host on which the game calls instance methods by name.
class HostObject {
  public:
    HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() = default;

    virtual std::string_view ClassName() const = 0;
    // Raises HostError for a missing method, arguments of the wrong kind or a scripted failure.
    virtual Value Call(std::string_view method, const Values& args) = 0;
};

}  // namespace Host
