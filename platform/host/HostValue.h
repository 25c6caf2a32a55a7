#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Host {

// A value crossing between the game and the host: null, a host string, a 32-bit int, a 64-bit
// integer, a host boolean or a 64-bit float.
using Value = std::variant<std::monostate, std::string, int32_t, int64_t, bool, double>;
using Values = std::vector<Value>;

// What the host raises: a missing class, field or method, arguments of the wrong kind, or a
// failure a script asked for. The text is what the host says about it.
class HostError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One call the game made on the host, as recorded for tests.
struct HostCall {
    // The class for a static call or a static field read, else the object's class.
    std::string target;
    std::string method;
    Values args;
};

// A readable form of a value for host error texts and test messages ("null" for null).
std::string ValueText(const Value& value);

}  // namespace Host
