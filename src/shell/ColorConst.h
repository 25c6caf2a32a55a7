#pragma once

#include "engine/render/Color.h"

namespace ProjectApp {

// The six shared colours of the game's screens, parsed once at start-up.
class ColorConst {
  public:
    static constexpr const char* AllWhiteStr = "#FFFFFFFF";
    static constexpr const char* HalfWhiteStr = "#FFFFFF80";
    static constexpr const char* AllBlackStr = "#000000FF";
    static constexpr const char* RedStr = "#ff4348";
    static constexpr const char* GreenStr = "#7dfc46";
    static constexpr const char* BlueStr = "#27bbe5FF";

    static inline Engine::Color AllWhite;
    static inline Engine::Color HalfWhite;
    static inline Engine::Color AllBlack;
    static inline Engine::Color Red;
    static inline Engine::Color Green;
    static inline Engine::Color Blue;

    // A text that does not parse is logged by the parser and leaves the parser's failure value.
    static void Init();
};

}  // namespace ProjectApp
