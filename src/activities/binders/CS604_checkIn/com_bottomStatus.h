#pragma once

namespace UI::CS604_checkIn {

// Page numbers of a second sign-in package; no component is bound to them. The bottom of the
// calendar: an ordinary day or the last.
struct com_bottomStatus {
    static constexpr int LastDay_normalDay = 0;
    static constexpr int LastDay_lastDay = 1;
};

}  // namespace UI::CS604_checkIn
