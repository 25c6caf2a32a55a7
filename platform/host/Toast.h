#pragma once

#include <string>
#include <string_view>

namespace Host {

// The phone's short toast: one text at a time, shown for a fixed time after it is asked for,
// a later toast replacing an earlier one. The window draws the one showing. Main thread only.
class Toast {
  public:
    // A short toast's time on screen, in real seconds.
    static constexpr double ShortSeconds = 2.0;

    static void Show(std::string text);
    // The text on screen now, "" when none.
    static std::string_view Showing();
    static void Clear();
};

}  // namespace Host
