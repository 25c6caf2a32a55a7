#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/MathTypes.h"

namespace Engine {

// The immediate-mode debug drawing that components use from their OnGUI hook: windows, buttons,
// toggles, labels, boxes and scroll views, redrawn every frame. Each frame's calls are recorded;
// the window draws the last complete frame on top of everything else, and a test reads it or
// presses a button by its text (the press reaches the next frame's call of that text). Rectangles
// are in screen pixels from the top left, relative to the enclosing window or scroll view.
// Main thread only.
class DebugGui {
  public:
    struct Call {
        enum class Kind { Window, EndWindow, Label, Button, Toggle, Box, BeginScroll, EndScroll };
        Kind kind = Kind::Label;
        // Absolute screen rectangle.
        PixelRect rect;
        std::string text;
        Color color = Color::White();
        // A toggle's value as drawn.
        bool on = false;
        int fontSize = 0;
    };

    // Opens a window; the calls until EndWindow are placed inside it.
    static void BeginWindow(PixelRect rect, std::string_view title);
    static void EndWindow();
    // Lets a drag over `strip` (inside the current window) move the window: returns the moved
    // window rectangle.
    static PixelRect DragWindow(PixelRect window, PixelRect strip);
    static void Label(PixelRect rect, std::string_view text, Color color = Color::White(),
                      int fontSize = 0);
    // True in the frame the button was pressed.
    static bool Button(PixelRect rect, std::string_view text, Color color = Color::White());
    // The new value: flipped in the frame the toggle was pressed.
    static bool Toggle(PixelRect rect, bool value, std::string_view text,
                       Color color = Color::White());
    static void Box(PixelRect rect);
    // Content inside is shifted by the scroll position and clipped to `rect`.
    static Vector2 BeginScrollView(PixelRect rect, Vector2 scroll);
    static void EndScrollView();

    // --- the frame, from the engine's loop
    static void BeginFrame();
    static void EndFrame();
    // The last complete frame's calls.
    static std::span<const Call> LastFrame();
    // Appends the last complete frame as draw commands (views into the recorded texts, valid
    // until the next frame ends).
    static void Collect(DrawList& list);

    // --- tests and the window's pointer
    // Presses the first button or toggle of that text in the next frame.
    static void Press(std::string_view text);
    // Presses what lies under the point (screen pixels) in the next frame.
    static void PressAt(Vector2 point);
    static bool HasText(std::string_view text);
    static bool HasTextContaining(std::string_view text);
    static const Call* Find(std::string_view text);

    static void Reset();
};

}  // namespace Engine
