#pragma once

#include "engine/input/InputState.h"
#include "engine/input/InputTypes.h"

namespace Engine {

// The input of the current Runtime (false / empty with none). Pointer 0 maps
// to mouse button 0 (and KeyCode::Mouse0), 1 and 2 likewise.
class Input {
  public:
    static bool GetKey(KeyCode key);
    // True only in the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The last pointer position, z = 0.
    static Vector3 MousePosition();
    // The pointers that are down now, in the order they went down.
    static int TouchCount();
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    static Touch GetTouch(int index);
    // This frame's pointer events, in arrival order.
    static const std::vector<PointerEvent>& PointerEvents();
    // Called in the input phase for every pointer event; returns an id.
    static int AddPointerListener(InputState::PointerListener listener);
    static void RemovePointerListener(int id);
};

}  // namespace Engine
