#pragma once

#include <string>
#include <string_view>

#include "util/text/TextFormat.h"

namespace Mm::Scripts {

// Composite formatting for the template pages: an empty format gives an empty text.
struct StringUtils {
    template <class A>
    static std::string GetString(std::string_view format, const A& arg) {
        return format.empty() ? std::string() : QuorelCore::TextFormat::Of(format, arg);
    }
    template <class A, class B>
    static std::string GetString(std::string_view format, const A& first, const B& second) {
        return format.empty() ? std::string() : QuorelCore::TextFormat::Of(format, first, second);
    }
};

}  // namespace Mm::Scripts
