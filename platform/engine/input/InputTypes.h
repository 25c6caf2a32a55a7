#pragma once

#include <cstdint>

#include "engine/render/MathTypes.h"

namespace Engine {

// Keys, numbered as the engine the system was written for numbered them.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    Menu = 319,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

// A touch or mouse event in screen pixels (origin bottom left). Pointer 0 is
// the first finger or the left mouse button.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vector2 position;
};

// A pointer that is down now: its id and its last position.
struct Touch {
    int fingerId = 0;
    Vector2 position;
};

}  // namespace Engine
