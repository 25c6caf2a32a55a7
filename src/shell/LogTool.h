#pragma once

#include <span>
#include <string_view>

#include "util/text/TextFormat.h"

namespace ProjectApp {

// The tagged debug log: it writes only in a Debug build of the native host and while isOpen is
// on (a debug button of the money module toggles it).
struct LogTool {
    static inline bool isOpen = false;

    // "[wuzo tag]：text", then used as the format of the values.
    template <class... A>
    static void LogU(std::string_view tag, std::string_view text, const A&... values) {
        if (!IsWriting()) {
            return;
        }
        const QuorelCore::FormatArg list[] = {QuorelCore::FormatArg(values)...,
                                              QuorelCore::FormatArg()};
        Write(tag, text, std::span<const QuorelCore::FormatArg>(list, sizeof...(A)));
    }

  private:
    static bool IsWriting();
    static void Write(std::string_view tag, std::string_view text,
                      std::span<const QuorelCore::FormatArg> values);
};

}  // namespace ProjectApp
