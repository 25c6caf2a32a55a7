#pragma once

namespace UI::CS604_checkIn {

// Page numbers of a second sign-in package; no component is bound to them. A day cell's claim
// state.
struct com_box {
    static constexpr int ShowStatus_noClaim = 0;
    static constexpr int ShowStatus_claim = 1;
};

}  // namespace UI::CS604_checkIn
