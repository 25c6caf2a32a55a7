#include "util/text/StringGCUtil.h"

namespace QuorelCore {

const std::string& StringGCUtil::Format(const char* format, std::span<const FormatArg> args) {
    static const std::string empty;
    if (format == nullptr) {
        return empty;
    }
    GarbageFreeClear();
    Builder.AppendFormat(format, args);
    return Str;
}

}  // namespace QuorelCore
