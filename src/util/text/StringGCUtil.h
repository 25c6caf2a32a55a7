#pragma once

#include <span>
#include <string>

#include "util/text/StringBuilderExtensions.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

// Formatting into one shared 2048-character buffer whose text is handed out
// without copying. Main thread only: the text changes with the next call.
class StringGCUtil {
  public:
    static constexpr char s_Space = ' ';
    static constexpr std::size_t BuilderCapacity = 2048;

    // An absent format gives the empty text. Otherwise the result is Str: the
    // formatted text followed by the spaces of the cleared buffer.
    static const std::string& Format(const char* format, std::span<const FormatArg> args);
    template <class... A>
    static const std::string& Format(const char* format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
    }

    static void GarbageFreeClear() { StringBuilderExtensions::GarbageFreeClear(Builder); }
    static void Clear() { StringBuilderExtensions::Empty(Builder); }
    static const std::string& GetString() { return Str; }

    static inline StringBuilder Builder{BuilderCapacity};
    // Declared after Builder, so it is initialised after it.
    static inline const std::string& Str = StringBuilderExtensions::GetGarbageFreeString(Builder);
};

}  // namespace QuorelCore
