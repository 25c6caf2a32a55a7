#pragma once

#include <functional>

namespace Tween {

// A tween or scheduler callback. Small captures (up to two pointers) are
// stored inside the function object, so pooled slots reuse them without
// allocating.
using Action = std::function<void()>;

// How a tween of several loops plays each loop after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth
    Incremental,  // each loop goes on from where the last one ended
};

// How an Euler rotation reaches its end angles.
enum class RotateMode {
    Fast,           // the shortest way round on each axis
    FastBeyond360,  // exactly the given change, full turns included
};

// Loops of -1 play for ever.
inline constexpr int kInfiniteLoops = -1;

}  // namespace Tween
