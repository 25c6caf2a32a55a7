/*
 * Formats into the shared builder and returns a copy; emptying it first drops the previous call's
 * text, even after a call that threw.
 */
#include "util/text/StrExt.h"

namespace QuorelCore {

std::string StrExt::Format(std::string_view format_string, const ConcatArg& arg1,
                           const ConcatArg& arg2, const ConcatArg& arg3, const ConcatArg& arg4) {
    StringBuilderExtensions::Empty(s_StringBuilder);
    StringBuilderExtensions::ConcatFormat(s_StringBuilder, format_string, arg1, arg2, arg3, arg4);
    return s_StringBuilder.ToString();
}

}  // namespace QuorelCore
