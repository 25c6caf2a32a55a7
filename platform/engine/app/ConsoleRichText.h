#pragma once

#include <string>
#include <string_view>

namespace Engine {

// How the console shows a line's rich-text colour tags on a terminal. The
// line itself (captured, handed to listeners) keeps its tags as written; only
// what reaches the terminal changes.
class ConsoleRichText {
  public:
    // The text with each "<color=VALUE>" … "</color>" pair read: VALUE is a
    // colour name or "#RGB[A]" / "#RRGGBB[AA]" as ColorUtility reads it. With
    // `colours` the tags become 24-bit terminal colour sequences (a closing tag
    // goes back to the enclosing colour, the line ends in the default colour);
    // without, the tags are left out. A tag that does not read (an unknown
    // colour, a closing tag with nothing open, no ">") stays as plain text. Control
    // characters of the text itself show escaped ("\x1B", "\u009B"), line breaks and tabs
    // apart, so that only the console's own colour sequences reach the terminal.
    static std::string ForTerminal(std::string_view text, bool colours);
};

}  // namespace Engine
