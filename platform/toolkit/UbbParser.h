#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Toolkit {

// A stretch of text drawn in one style. Unset fields take the text field's own.
struct TextRun {
    std::string text;
    std::optional<Engine::Color> color;
    std::optional<float> size;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Reads the markup of rich texts: "[color=#RRGGBB]...[/color]" and
// "[size=N]...[/size]", nested. Anything it does not understand (unknown tags,
// bad values, a closing tag with nothing open) stays as plain text, and tags
// still open at the end close there, so every input parses.
class UbbParser {
  public:
    // Replaces `runs` and `plain` (their capacity is kept). Adjacent text of
    // one style shares a run; empty runs are left out.
    static void Parse(std::string_view markup, std::vector<TextRun>& runs, std::string& plain);

    static constexpr float kMaxSize = 1000;
};

}  // namespace Toolkit
