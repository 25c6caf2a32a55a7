#pragma once

#include <cstdint>

namespace Toolkit {

// The page constants of a button's own state controller, and their instance
// copies, as every screen class over a button (or a constants-only class of
// one) carries them.
struct ButtonPages {
    static constexpr std::int32_t Button_up = 0;
    static constexpr std::int32_t Button_down = 1;
    static constexpr std::int32_t Button_over = 2;
    static constexpr std::int32_t Button_selectedOver = 3;

    std::int32_t m_Button_up = Button_up;
    std::int32_t m_Button_down = Button_down;
    std::int32_t m_Button_over = Button_over;
    std::int32_t m_Button_selectedOver = Button_selectedOver;
};

// The pages of the icon and style controllers ("cont_icon", "cont_style") of
// the shared action buttons.
struct IconStylePages {
    static constexpr std::int32_t Icon_Show = 0;
    static constexpr std::int32_t Icon_Hide = 1;
    static constexpr std::int32_t Style_Positive = 0;
    static constexpr std::int32_t Style_Negative = 1;

    std::int32_t m_Icon_Show = Icon_Show;
    std::int32_t m_Icon_Hide = Icon_Hide;
    std::int32_t m_Style_Positive = Style_Positive;
    std::int32_t m_Style_Negative = Style_Negative;
};

}  // namespace Toolkit
