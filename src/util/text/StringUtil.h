#pragma once

#include <span>
#include <string>
#include <string_view>

#include "util/text/StringBuilder.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

// Texts built through two shared builders. Main thread only: the shared
// builder handed out is reused by the next caller.
class StringUtil {
  public:
    static std::string Format(std::string_view src, std::span<const FormatArg> args);
    template <class... A>
    static std::string Format(std::string_view src, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return Format(src, std::span<const FormatArg>(list, sizeof...(A)));
    }

    static std::string Concat(std::string_view a, std::string_view b);
    static std::string Concat(std::string_view a, std::string_view b, std::string_view c);

    static StringBuilder& GetShareStringBuilder();
    static void ClearShareStringBuilder();

    // Ordinal comparisons, code unit by code unit, with no culture rules.
    static bool StartsWith(std::string_view str, std::string_view other);
    static bool EndsWith(std::string_view str, std::string_view other);
    static bool Equals(std::string_view str, std::string_view other);

  private:
    static inline StringBuilder stringBuilder;
    static inline StringBuilder shareStringBuilder;
};

}  // namespace QuorelCore
