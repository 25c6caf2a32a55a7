#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "util/text/TextFormat.h"

namespace QuorelCore {

// Developer diagnostics; nothing in the game calls them. The two stack helpers write through
// LogUtil's formatted log, so only while logging is enabled.
class DebugUtil {
  public:
    // "{a, b, c}" of the elements' own texts; "null" for no array.
    template <class Array>
    static std::string ToString(const Array* array) {
        if (array == nullptr) {
            return "null";
        }
        std::string text = "{";
        bool first = true;
        for (const auto& element : *array) {
            if constexpr (requires {
                              element.first;
                              element.second;
                          }) {
                text += (first ? "" : ", ") + TextFormat::Of("{0}", element.first) + ":" +
                        TextFormat::Of("{0}", element.second);
            } else {
                text += (first ? "" : ", ") + TextFormat::Of("{0}", element);
            }
            first = false;
        }
        return text + "}";
    }

    // Logs "[DebugUtil]ExtractStackTrace:\n{trace}\nEND" with the current stack.
    static void ExtractStackTrace();
    // Logs the caller's frame: its trace, file, method, line and column.
    static void CurrStackTrace(std::source_location caller = std::source_location::current());

    // Puts `input` on the system clipboard as plain text. Nothing is reported
    // back: copying a text cannot fail on the device.
    static void CopyToClipboard(const std::string& input);
};

}  // namespace QuorelCore
