#pragma once

#include <string>
#include <string_view>

#include "util/text/StringBuilderExtensions.h"

namespace QuorelCore {

// Short texts (at most 50 UTF-16 code units) formatted into one shared builder.
// Main thread only.
class StrExt {
  public:
    static constexpr std::size_t MaxLength = 50;

    // ArgumentOutOfRangeException when the text would pass 50 characters; the builder
    // keeps what was appended before.
    static std::string Format(std::string_view format_string, const ConcatArg& arg1,
                              const ConcatArg& arg2 = {}, const ConcatArg& arg3 = {},
                              const ConcatArg& arg4 = {});

    static const StringBuilder& Builder() { return s_StringBuilder; }

  private:
    static inline StringBuilder s_StringBuilder{MaxLength, MaxLength};
};

}  // namespace QuorelCore
