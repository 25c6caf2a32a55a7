/*
 * Keeps the toolkit's single root and runs its scaling, windows, pointer input, frame step and
 * drawing. A static slot holds the root and the disposed objects, so these can be kept and freed
 * with no root present. Pointer events enter at HandlePointer, are turned into root space and
 * hit-tested, and go on to the pressed object and the touch monitors. Presses, monitors and the
 * hover state hold plain pointers, so Forget has to be told of an object before it is freed. Tick
 * advances tweens and transitions first and frees disposed objects last.
 */
#include "toolkit/Root.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Runtime.h"
#include "toolkit/StageDrawer.h"
#include "toolkit/StageDriver.h"
#include "toolkit/StageInput.h"
#include "toolkit/StageHitTest.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"
#include "toolkit/Window.h"

namespace Toolkit {
namespace {

// The root and the disposed objects waiting to be freed. Made after the
// tween pool and the transition registry, so it goes before them at exit and
// the objects it frees can still reach them (and read no root).
struct RootSlot {
    RootSlot() {
        Tweens::RunningCount();
        Transition::AdvanceAll(0, 0);
    }
    ~RootSlot() {
        root.reset();
        graveyard.clear();
    }
    std::unique_ptr<Root> root;
    // The root whose destructor has begun: its children, going after it, must
    // not reach back into it.
    const Root* dying = nullptr;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Object>> freeing;
};

RootSlot& Slot() {
    static RootSlot slot;
    return slot;
}

void Warn(std::string_view what) {
    std::string line = "[Toolkit] ";
    line += what;
    Engine::LogConsole::Write(Engine::LogType::Warning, line);
}

// The cast is unchecked: callers pass just what RemoveChild returned for a Window pointer.
std::unique_ptr<Window> AsWindow(std::unique_ptr<Object> object) {
    return std::unique_ptr<Window>(static_cast<Window*>(object.release()));
}

}  // namespace

Root* Root::Create() {
    RootSlot& slot = Slot();
    if (!slot.root) {
        // The new root could get the address of an earlier one; a stale pointer here would then
        // make Instance() return null for a live root.
        slot.dying = nullptr;
        slot.root = std::make_unique<Root>();
        // Runs with the root already in its slot, so whatever the stage's components do on
        // creation can find it through Instance().
        slot.root->CreateStage();
    }
    return slot.root.get();
}

Root* Root::Instance() {
    RootSlot& slot = Slot();
    return slot.root.get() == slot.dying ? nullptr : slot.root.get();
}

void Root::Destroy() {
    // Out of the slot first: while it goes, Instance() reads null.
    std::unique_ptr<Root> dying = std::move(Slot().root);
    // Destroying the stage object below may lead back here; the slot is empty by then, so the
    // second call ends at once.
    if (!dying) {
        return;
    }
    // Tweens belong to the toolkit's world: none outlives the root (their
    // callbacks may reach what goes with it).
    Tweens::KillAll(false);
    if (Engine::SceneObject* stage = dying->StageObject(); stage != nullptr) {
        Engine::Object::Destroy(stage);
    }
    // The destructor sets the dying mark, so it has to run before the next line clears it.
    dying.reset();
    Slot().dying = nullptr;
}

Root::Root() {
    name = "Root";
    onStage_ = true;
    // From no size at all, so that the first size is applied in full.
    screenWidth_ = 0;
    screenHeight_ = 0;
    SetScreenSize(kDefaultDesignWidth, kDefaultDesignHeight);
}

Root::~Root() {
    Slot().dying = this;
    // Emptied before the base class takes the children down, as these lists hold plain pointers to
    // them. The hidden windows are owned here and are freed while the root's members still exist.
    presses_.clear();
    monitors_.clear();
    touchTarget_ = nullptr;
    hiddenWindows_.clear();
}

Engine::SceneObject* Root::StageObject() const {
    return stage_.Get();
}

void Root::CreateStage() {
    // Without a Runtime the root keeps the default design size, and the caller has to feed it
    // pointer events and call Tick itself.
    if (Engine::Runtime::Current() == nullptr) {
        return;
    }
    Engine::SceneObject* stage = Engine::SceneObject::Create("Stage");
    // A scene load would otherwise take the stage object, and the root with it.
    stage->MarkDontDestroyOnLoad();
    stage_ = stage;
    stage->AddComponent<StageDriver>();
    stage->AddComponent<StageInput>();
    ApplyScreenSize();
}

void Root::SetContentScale(int designWidth, int designHeight) {
    // At least 1, because SetScreenSize divides by both.
    designWidth_ = std::max(1, designWidth);
    designHeight_ = std::max(1, designHeight);
    const int w = screenWidth_;
    const int h = screenHeight_;
    screenWidth_ = 0;  // forces the recomputation
    SetScreenSize(w, h);
}

void Root::ApplyScreenSize() {
    SetScreenSize(Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight());
}

void Root::SetScreenSize(int width, int height) {
    // At least 1 keeps scale_ above zero, which the size below and ScreenToRoot divide by.
    width = std::max(1, width);
    height = std::max(1, height);
    // This is reached every frame through ApplyScreenSize, so an unchanged size must not lay the
    // tree out again.
    if (width == screenWidth_ && height == screenHeight_) {
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    // With a design of 720x1280, a screen of 1080x2400 gives the factors 1.5 and 1.875; the
    // smaller one wins and the root becomes 720x1600, taller than the design but never narrower.
    scale_ = std::min(static_cast<float>(width) / static_cast<float>(designWidth_),
                      static_cast<float>(height) / static_cast<float>(designHeight_));
    SetSize(static_cast<float>(width) / scale_, static_cast<float>(height) / scale_);
}

// The y axis flips, as root space starts at the top. At scale 1.5 on a screen 2400 high, (150,
// 2100) becomes (100, 200).
Engine::Vector2 Root::ScreenToRoot(Engine::Vector2 screen) const {
    return {screen.x / scale_, (static_cast<float>(screenHeight_) - screen.y) / scale_};
}

Engine::Vector2 Root::RootToScreen(Engine::Vector2 root) const {
    return {root.x * scale_, static_cast<float>(screenHeight_) - root.y * scale_};
}

Window* Root::ShowWindow(std::unique_ptr<Window> window) {
    // Read before the move empties the pointer; it is returned just when AddChild accepted the
    // window.
    Window* raw = window.get();
    return AddChild(std::move(window)) != nullptr ? raw : nullptr;
}

void Root::ShowWindow(Window* window) {
    if (window == nullptr) {
        return;
    }
    if (window->Parent() == this) {
        BringToFront(window);
        return;
    }
    auto hidden = std::find_if(hiddenWindows_.begin(), hiddenWindows_.end(),
                               [window](const auto& w) { return w.get() == window; });
    if (hidden != hiddenWindows_.end()) {
        // Taken out and erased before AddChild, so no iterator is in use if a handler run by it
        // changes the hidden list.
        std::unique_ptr<Window> owned = std::move(*hidden);
        hiddenWindows_.erase(hidden);
        AddChild(std::move(owned));
        return;
    }
    if (window->Parent() != nullptr) {
        AdoptChild(window);
        return;
    }
    // A bare pointer gives the root no ownership to take, so the window is reported and left
    // alone.
    Warn("ShowWindow: a window nobody in the toolkit owns; pass its unique_ptr");
}

// Acts just on direct children of the root, so hiding a window twice does not store it twice.
void Root::HideWindow(Window* window) {
    if (window == nullptr || window->Parent() != this) {
        return;
    }
    hiddenWindows_.push_back(AsWindow(RemoveChild(window)));
}

// The caller owns the result. Null means the window is neither directly on the root nor among the
// hidden ones.
std::unique_ptr<Window> Root::ReleaseWindow(Window* window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (window->Parent() == this) {
        return AsWindow(RemoveChild(window));
    }
    auto hidden = std::find_if(hiddenWindows_.begin(), hiddenWindows_.end(),
                               [window](const auto& w) { return w.get() == window; });
    if (hidden == hiddenWindows_.end()) {
        return nullptr;
    }
    std::unique_ptr<Window> owned = std::move(*hidden);
    hiddenWindows_.erase(hidden);
    return owned;
}

void Root::BringToFront(Window* window) {
    if (window != nullptr && window->Parent() == this) {
        SetChildIndex(window, NumChildren());
    }
}

bool Root::IsShowing(const Window* window) const {
    return window != nullptr && window->Parent() == this;
}

Object* Root::HitTest(Engine::Vector2 rootPoint) const {
    return StageHitTest::InChildren(*this, rootPoint);
}

bool Root::IsPointerOnUI() const {
    return HitTest(pointer_) != nullptr;
}

void Root::AddTouchMonitor(int touchId, Object* object) {
    // An object has one monitor entry at most: a second call is ignored, even for another touch
    // id, until the first entry is gone.
    if (object == nullptr || IsTouchMonitoring(object)) {
        return;
    }
    monitors_.push_back(Monitor{touchId, object});
}

void Root::RemoveTouchMonitor(Object* object) {
    std::erase_if(monitors_, [object](const Monitor& m) { return m.object == object; });
}

bool Root::IsTouchMonitoring(const Object* object) const {
    return std::any_of(monitors_.begin(), monitors_.end(),
                       [object](const Monitor& m) { return m.object == object; });
}

void Root::HandlePointer(const Engine::PointerEvent& event) {
    const Engine::Vector2 p = ScreenToRoot(event.position);
    pointer_ = p;
    switch (event.kind) {
        case Engine::PointerEvent::Kind::Down:
            PointerDown(event.pointerId, p);
            break;
        case Engine::PointerEvent::Kind::Move:
            PointerMove(event.pointerId, p);
            break;
        case Engine::PointerEvent::Kind::Up:
            PointerUp(event.pointerId, p);
            break;
    }
    // Comes last because it compares hover_ with the touchTarget_ that the handlers above have
    // just set.
    UpdateHover();
}

void Root::UpdateHover() {
    Object* now = touchTarget_;
    if (now == hover_) {
        return;
    }
    Object* before = hover_;
    // Set before any handler runs, so that Forget can clear it if the roll-out handler disposes
    // the new target; the check below relies on that.
    hover_ = now;
    if (before != nullptr) {
        Fire(before, EventType::RollOut, 0, pointer_, false);
    }
    // The roll-out handler may have disposed the new target.
    if (now != nullptr && hover_ == now) {
        Fire(now, EventType::RollOver, 0, pointer_, false);
    }
}

void Root::PointerDown(int touchId, Engine::Vector2 p) {
    Object* target = HitTest(p);
    touchTarget_ = target;
    // A second press with the same id reuses its entry, so presses_ holds one entry per touch.
    if (Press* press = FindPress(touchId); press != nullptr) {
        press->target = target;
    } else {
        presses_.push_back(Press{touchId, target});
    }
    EventContext stage;
    stage.type = EventType::TouchBegin;
    stage.sender = this;
    stage.initiator = target;
    stage.position = p;
    stage.touchId = touchId;
    onTouchBegin.Dispatch(stage);
    // A stage listener may have disposed the target. Forget then cleared touchTarget_, the
    // comparison fails and the event is not sent.
    if (target != nullptr && touchTarget_ == target) {
        Fire(target, EventType::TouchBegin, touchId, p, true);
    }
}

// The move goes to the object that was pressed, even when the pointer has left it; the new hit
// just updates touchTarget_ for the hover state.
void Root::PointerMove(int touchId, Engine::Vector2 p) {
    touchTarget_ = HitTest(p);
    Press* press = FindPress(touchId);
    Object* target = press != nullptr ? press->target : nullptr;
    if (target != nullptr) {
        Fire(target, EventType::TouchMove, touchId, p, true);
    }
    DeliverToMonitors(EventType::TouchMove, touchId, p, target);
}

void Root::PointerUp(int touchId, Engine::Vector2 p) {
    Object* hit = HitTest(p);
    touchTarget_ = hit;
    Press* press = FindPress(touchId);
    Object* target = press != nullptr ? press->target : nullptr;
    if (target != nullptr) {
        Fire(target, EventType::TouchEnd, touchId, p, true);
    }
    DeliverToMonitors(EventType::TouchEnd, touchId, p, target);
    // Dropped after the delivery, or the monitors would miss the end event of their own touch.
    std::erase_if(monitors_, [touchId](const Monitor& m) { return m.touchId == touchId; });
    // The end handlers may have forgotten the target (disposed it): read it again.
    press = FindPress(touchId);
    target = press != nullptr ? press->target : nullptr;
    std::erase_if(presses_, [touchId](const Press& pr) { return pr.touchId == touchId; });
    // A click needs the release on the pressed object or inside it. Pressing a button and
    // releasing over its icon counts; pressing the icon and releasing on the button beside it does
    // not.
    const bool over = target != nullptr && hit != nullptr &&
                      (hit == target || (target->AsComponent() != nullptr &&
                                         target->AsComponent()->IsAncestorOf(hit)));
    // An end handler may have taken the target off the stage without disposing it.
    if (over && target->OnStage()) {
        Fire(target, EventType::Click, touchId, p, true);
    }
    EventContext stage;
    stage.type = EventType::TouchEnd;
    stage.sender = this;
    stage.initiator = hit;
    stage.position = p;
    stage.touchId = touchId;
    onTouchEnd.Dispatch(stage);
}

// The pointer leads into the vector, so it holds just until presses_ changes; PointerUp looks it
// up again after running handlers.
Root::Press* Root::FindPress(int touchId) {
    for (Press& p : presses_) {
        if (p.touchId == touchId) {
            return &p;
        }
    }
    return nullptr;
}

void Root::DeliverToMonitors(EventType type, int touchId, Engine::Vector2 p, Object* skipChainOf) {
    // The receivers are copied first, because a handler may add or remove monitors while the
    // events go out.
    monitorSnapshot_.clear();
    for (const Monitor& m : monitors_) {
        if (m.touchId != touchId) {
            continue;
        }
        // Objects on the bubbling path of the pressed object had the event already.
        const bool onPath =
            skipChainOf != nullptr &&
            (m.object == skipChainOf || (m.object->AsComponent() != nullptr &&
                                         m.object->AsComponent()->IsAncestorOf(skipChainOf)));
        if (!onPath) {
            monitorSnapshot_.push_back(m);
        }
    }
    for (const Monitor& m : monitorSnapshot_) {
        // A handler may have removed (or disposed) a later monitor.
        if (IsTouchMonitoring(m.object)) {
            Fire(m.object, type, touchId, p, false);
        }
    }
}

void Root::Fire(Object* target, EventType type, int touchId, Engine::Vector2 p, bool bubble) {
    EventContext context;
    context.type = type;
    context.initiator = target;
    context.position = p;
    context.touchId = touchId;
    if (bubble) {
        target->Bubble(context);
    } else {
        target->DispatchHere(context);
    }
}

void Root::Tick(float scaledDelta, float unscaledDelta) {
    Tweens::Advance(scaledDelta, unscaledDelta);
    Transition::AdvanceAll(scaledDelta, unscaledDelta);
    // Freed last, so objects disposed by tween or transition callbacks stay valid until both have
    // finished.
    FreeDisposed();
}

void Root::CollectDraw(Engine::DrawList& list, float targetWidth, float targetHeight) {
    if (Width() <= 0 || Height() <= 0 || targetWidth <= 0 || targetHeight <= 0) {
        return;
    }
    // A 720x1600 root in a 1200x2400 target gets the scale 1.5, covers 1080 of the width and is
    // moved right by 60 to centre it.
    const float s = std::min(targetWidth / Width(), targetHeight / Height());
    StageDrawer::Affine toTarget;
    toTarget.a = s;
    toTarget.d = s;
    toTarget.tx = (targetWidth - Width() * s) * 0.5f;
    toTarget.ty = (targetHeight - Height() * s) * 0.5f;
    StageDrawer drawer(list);
    drawer.DrawChildren(*this, toTarget, Alpha(), Grayed());
}

void Root::KeepUntilFrameEnd(std::unique_ptr<Object> object) {
    if (object) {
        // Kept in the slot and not in the root, so it also works before Create and after Destroy.
        Slot().graveyard.push_back(std::move(object));
    }
}

void Root::Forget(const Object* object) {
    if (touchTarget_ == object) {
        touchTarget_ = nullptr;
    }
    if (hover_ == object) {
        hover_ = nullptr;
    }
    // The entry stays with a null target, so the rest of this touch reaches just the monitors and
    // its release clicks nothing.
    for (Press& p : presses_) {
        if (p.target == object) {
            p.target = nullptr;
        }
    }
    std::erase_if(monitors_, [object](const Monitor& m) { return m.object == object; });
    onObjectDisposed.Dispatch(object);
}

void Root::FreeDisposedObjects() {
    // Destructors may dispose more: those wait for the next call.
    RootSlot& slot = Slot();
    // The swap separates the list being cleared from the one KeepUntilFrameEnd appends to, so a
    // destructor that disposes more cannot change the vector under clear().
    std::swap(slot.graveyard, slot.freeing);
    slot.freeing.clear();
}

}  // namespace Toolkit
