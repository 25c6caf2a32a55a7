/*
 * Records GUI calls into one of two buffers and turns the last finished frame into draw commands.
 * BeginFrame empties the recording buffer and arms the waiting presses; buttons and toggles then
 * test themselves against those as they are recorded. EndFrame swaps the buffers, and LastFrame,
 * the text searches and Collect read the finished one. A stack of origins turns each nested
 * rectangle into screen coordinates.
 */
#include "engine/gui/DebugGui.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

using Kind = DebugGui::Call::Kind;

// Two frames of calls: the one being recorded and the last complete one. Elements are kept
// between frames so that steady frames reuse the texts' storage.
struct FrameBuffer {
    std::vector<DebugGui::Call> calls;
    // Calls that belong to the frame; entries past this are leftovers of longer frames, so
    // calls.size() is not the frame's length.
    std::size_t used = 0;
};

struct GuiState {
    std::array<FrameBuffer, 2> frames;
    int recording = 0;
    // Absolute origin of each open window or scroll view, innermost last.
    std::vector<Vector2> origins;
    // Press and PressAt fill the pending fields at any time; BeginFrame moves them to the active
    // ones, so a press is live for one whole frame.
    std::string pendingText;
    bool hasPendingText = false;
    std::string activeText;
    bool hasActiveText = false;
    Vector2 pendingPoint;
    bool hasPendingPoint = false;
    Vector2 activePoint;
    bool hasActivePoint = false;
};

GuiState& State() {
    static GuiState state;
    return state;
}

Vector2 Origin() {
    const GuiState& s = State();
    return s.origins.empty() ? Vector2{} : s.origins.back();
}

PixelRect Absolute(PixelRect rect) {
    const Vector2 o = Origin();
    return {rect.x + o.x, rect.y + o.y, rect.width, rect.height};
}

// The reference holds only until the next Record, which may grow the vector. Every field is set
// again because the slot may still hold an earlier frame's call.
DebugGui::Call& Record(Kind kind, PixelRect rect, std::string_view text, Color color) {
    FrameBuffer& f = State().frames[State().recording];
    if (f.used == f.calls.size()) {
        f.calls.emplace_back();
    }
    DebugGui::Call& call = f.calls[f.used++];
    call.kind = kind;
    call.rect = Absolute(rect);
    call.text.assign(text);
    call.color = color;
    call.on = false;
    call.fontSize = 0;
    return call;
}

bool Contains(const PixelRect& r, Vector2 p) {
    // The right and bottom edges are outside, so of two buttons that share an edge only one
    // contains a point on it.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// Whether the press armed for this frame lands on `call`; a press is used once.
bool TakePress(const DebugGui::Call& call) {
    GuiState& s = State();
    // Elements test in call order, so the first button or toggle with this text wins; clearing the
    // flag keeps a later one with the same text from firing too.
    if (s.hasActiveText && s.activeText == call.text) {
        s.hasActiveText = false;
        return true;
    }
    if (s.hasActivePoint && Contains(call.rect, s.activePoint)) {
        s.hasActivePoint = false;
        return true;
    }
    return false;
}

void AddText(DrawList& list, const DebugGui::Call& call, DrawCommand::Align align,
             DrawCommand::Align valign = DrawCommand::Align::Center) {
    DrawCommand& text = list.Add(DrawCommand::Kind::Text);
    text.rect = call.rect;
    text.text = call.text;
    text.color = call.color;
    // A size of 0, the default, draws at 14.
    text.fontSize = call.fontSize > 0 ? static_cast<float>(call.fontSize) : 14.0f;
    text.align = align;
    text.valign = valign;
}

void AddFill(DrawList& list, PixelRect rect, Color color) {
    DrawCommand& fill = list.Add(DrawCommand::Kind::FillRect);
    fill.rect = rect;
    fill.color = color;
}

void CollectOne(DrawList& list, const DebugGui::Call& call) {
    constexpr Color kPanel{0.1f, 0.1f, 0.1f, 0.8f};
    constexpr Color kButton{0.3f, 0.3f, 0.3f, 0.9f};
    switch (call.kind) {
        case Kind::Window: {
            AddFill(list, call.rect, kPanel);
            // This clip stays open for the window's contents until the matching end call pops it.
            list.Add(DrawCommand::Kind::PushClip).rect = call.rect;
            // The title sits in the window's top strip.
            AddText(list, call, DrawCommand::Align::Center);
            // AddText appended exactly one command, so the last one is the title, still covering
            // the whole window; it is cut down to the strip here.
            DrawCommand& title = list.At(list.Size() - 1);
            title.rect.height = 20;
            title.fontSize = 12;
            break;
        }
        case Kind::EndWindow:
        case Kind::EndScroll:
            list.Add(DrawCommand::Kind::PopClip);
            break;
        case Kind::Label:
            AddText(list, call, DrawCommand::Align::Start, DrawCommand::Align::Start);
            break;
        case Kind::Button:
            AddFill(list, call.rect, kButton);
            AddText(list, call, DrawCommand::Align::Center);
            break;
        case Kind::Toggle: {
            // For a row 20 high the box is 12 wide, 2 in from the left and 4 down; the text then
            // moves right by 18, which leaves a gap of 4 after the box.
            const float side = call.rect.height * 0.6f;
            const PixelRect box{call.rect.x + 2, call.rect.y + (call.rect.height - side) / 2, side,
                                side};
            AddFill(list, box, call.on ? Color{0.2f, 0.7f, 0.2f, 1} : kButton);
            AddText(list, call, DrawCommand::Align::Start);
            DrawCommand& text = list.At(list.Size() - 1);
            text.rect.x += side + 6;
            text.rect.width -= side + 6;
            break;
        }
        case Kind::Box:
            AddFill(list, call.rect, Color{0.2f, 0.2f, 0.2f, 0.6f});
            break;
        case Kind::BeginScroll:
            list.Add(DrawCommand::Kind::PushClip).rect = call.rect;
            break;
    }
}

}  // namespace

void DebugGui::BeginWindow(PixelRect rect, std::string_view title) {
    const Call& call = Record(Kind::Window, rect, title, Color::White());
    // Pushed after recording, so the window itself is placed in its parent and only later calls
    // are placed in it. The title strip is not added: content at y 0 starts at the window's top
    // edge.
    State().origins.push_back({call.rect.x, call.rect.y});
}

void DebugGui::EndWindow() {
    GuiState& s = State();
    if (!s.origins.empty()) {
        s.origins.pop_back();
    }
    Record(Kind::EndWindow, {}, {}, Color::White());
}

PixelRect DebugGui::DragWindow(PixelRect window, PixelRect /*strip*/) {
    // The stand-in has no pointer drag: the window stays where it is.
    return window;
}

void DebugGui::Label(PixelRect rect, std::string_view text, Color color, int fontSize) {
    Record(Kind::Label, rect, text, color).fontSize = fontSize;
}

bool DebugGui::Button(PixelRect rect, std::string_view text, Color color) {
    return TakePress(Record(Kind::Button, rect, text, color));
}

bool DebugGui::Toggle(PixelRect rect, bool value, std::string_view text, Color color) {
    Call& call = Record(Kind::Toggle, rect, text, color);
    // No toggle state is kept here: the caller stores the result and passes it in next frame. The
    // result is also recorded, so the box shows the flip in the same frame.
    const bool result = TakePress(call) ? !value : value;
    call.on = result;
    return result;
}

void DebugGui::Box(PixelRect rect) {
    Record(Kind::Box, rect, {}, Color::White());
}

Vector2 DebugGui::BeginScrollView(PixelRect rect, Vector2 scroll) {
    const Call& call = Record(Kind::BeginScroll, rect, {}, Color::White());
    // With the view at x 100 and a scroll of 30 the origin is 70, so an element at x 30 lands on
    // the view's left edge.
    State().origins.push_back({call.rect.x - scroll.x, call.rect.y - scroll.y});
    return scroll;
}

void DebugGui::EndScrollView() {
    GuiState& s = State();
    if (!s.origins.empty()) {
        s.origins.pop_back();
    }
    Record(Kind::EndScroll, {}, {}, Color::White());
}

void DebugGui::BeginFrame() {
    GuiState& s = State();
    s.frames[s.recording].used = 0;
    s.origins.clear();
    s.hasActiveText = s.hasPendingText;
    // Swapping reuses both strings' storage; the old text left in pendingText is ignored because
    // its flag is cleared next.
    s.activeText.swap(s.pendingText);
    s.hasPendingText = false;
    s.hasActivePoint = s.hasPendingPoint;
    s.activePoint = s.pendingPoint;
    s.hasPendingPoint = false;
    // A click of this frame; the pointer's origin is the bottom left, the GUI's the top left.
    if (!s.hasActivePoint && Input::GetMouseButtonDown(0)) {
        const Vector3 p = Input::MousePosition();
        // On a screen 1080 high, a pointer y of 1000 becomes 80 from the top.
        s.activePoint = {p.x, static_cast<float>(Application::ScreenHeight()) - p.y};
        s.hasActivePoint = true;
    }
}

void DebugGui::EndFrame() {
    GuiState& s = State();
    // A window or scroll view left open is closed so the drawing's clips stay balanced.
    while (!s.origins.empty()) {
        s.origins.pop_back();
        // EndWindow also serves for an open scroll view, since both end kinds draw as one PopClip.
        Record(Kind::EndWindow, {}, {}, Color::White());
    }
    // A press that nothing took ends with its frame instead of hitting an element that appears
    // later.
    s.hasActiveText = false;
    s.hasActivePoint = false;
    s.recording = 1 - s.recording;
}

std::span<const DebugGui::Call> DebugGui::LastFrame() {
    const FrameBuffer& f = State().frames[1 - State().recording];
    return {f.calls.data(), f.used};
}

void DebugGui::Collect(DrawList& list) {
    for (const Call& call : LastFrame()) {
        CollectOne(list, call);
    }
}

void DebugGui::Press(std::string_view text) {
    GuiState& s = State();
    // Only one text waits at a time: a second Press before the next frame replaces the first.
    s.pendingText.assign(text);
    s.hasPendingText = true;
}

void DebugGui::PressAt(Vector2 point) {
    GuiState& s = State();
    s.pendingPoint = point;
    s.hasPendingPoint = true;
}

// Matches calls of every kind, window titles and labels included, and returns the first. The
// pointer leads into the frame buffer, so it must not be kept once that buffer is recorded again.
const DebugGui::Call* DebugGui::Find(std::string_view text) {
    for (const Call& call : LastFrame()) {
        if (call.text == text) {
            return &call;
        }
    }
    return nullptr;
}

bool DebugGui::HasText(std::string_view text) {
    return Find(text) != nullptr;
}

bool DebugGui::HasTextContaining(std::string_view text) {
    for (const Call& call : LastFrame()) {
        if (call.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void DebugGui::Reset() {
    State() = GuiState{};
}

}  // namespace Engine
