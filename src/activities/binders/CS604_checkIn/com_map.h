#pragma once

namespace UI::CS604_checkIn {

// Page numbers of a second sign-in package; no component is bound to them. The calendar's first
// week or a later one.
struct com_map {
    static constexpr int ShowStatus_fristWeek = 0;
    static constexpr int ShowStatus_noFristWeek = 1;
};

}  // namespace UI::CS604_checkIn
