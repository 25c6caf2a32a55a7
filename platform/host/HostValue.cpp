/*
 * Turns a host value into text by visiting the variant with one overload per alternative, so a
 * kind added to Value does not compile here until it gets its own text.
 */
#include "host/HostValue.h"

#include <cstdio>

namespace Host {

std::string ValueText(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t number) const { return std::to_string(number); }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(double number) const {
            char text[32];
            // Seventeen significant digits are enough to read the same double back, so 0.1 prints
            // as 0.10000000000000001 and 1.0 as 1.
            std::snprintf(text, sizeof text, "%.17g", number);
            return text;
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Host
