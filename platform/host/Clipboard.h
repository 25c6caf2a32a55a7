#pragma once

#include <string>

namespace Host {

// The phone's text clipboard: one plain text shared by the whole process.
// Main thread only, like the engine's text editor that fills it.
class Clipboard {
  public:
    static void SetText(std::string text);
    // The empty text until something is copied.
    static const std::string& GetText();
    static void Clear();
};

}  // namespace Host
