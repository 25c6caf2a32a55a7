#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Ref.h"
#include "toolkit/Component.h"

namespace Engine {
class SceneObject;
}

namespace Toolkit {

class Window;

// The stage root: the one top component of the toolkit. Its space is the
// design resolution scaled to fit the screen (match width or height: the
// smaller factor, so the whole design area shows); its size is the screen
// divided by that factor. The game puts windows on it, kept in sorting order.
//
// With a Runtime present, Create also makes an engine object ("Stage") whose
// components feed the engine's pointer events to the root (StageInput, which
// can be disabled) and advance the toolkit's tweens and transitions each frame
// (StageDriver); the root goes when that object is destroyed (or on Destroy).
class Root : public Component {
  public:
    static constexpr int kDefaultDesignWidth = 720;
    static constexpr int kDefaultDesignHeight = 1280;

    // Makes the root (or returns the existing one).
    static Root* Create();
    // Null before Create and after Destroy.
    static Root* Instance();
    static void Destroy();

    Root();
    ~Root() override;

    // The engine object that drives the root (null without a Runtime).
    Engine::SceneObject* StageObject() const;

    // --- scale
    void SetContentScale(int designWidth, int designHeight);
    int DesignWidth() const { return designWidth_; }
    int DesignHeight() const { return designHeight_; }
    float ContentScaleFactor() const { return scale_; }
    // Re-reads the engine's screen size (done every frame by the stage).
    void ApplyScreenSize();
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // Engine screen pixels (origin bottom left) to root space and back.
    Engine::Vector2 ScreenToRoot(Engine::Vector2 screen) const;
    Engine::Vector2 RootToScreen(Engine::Vector2 root) const;

    // --- windows
    // Takes the window and shows it.
    Window* ShowWindow(std::unique_ptr<Window> window);
    // Shows a window the root keeps hidden (or moves it here from another container).
    void ShowWindow(Window* window);
    // Takes the window off the stage; the root keeps it for a later Show.
    void HideWindow(Window* window);
    // Hands a hidden or shown window back.
    std::unique_ptr<Window> ReleaseWindow(Window* window);
    // Puts it above the windows of the same sorting order.
    void BringToFront(Window* window);
    bool IsShowing(const Window* window) const;

    // --- input
    // The topmost shown, touchable object at a root-space point (null: none).
    Object* HitTest(Engine::Vector2 rootPoint) const;
    // The object under the last pointer press or move (null: none).
    Object* TouchTarget() const { return touchTarget_; }
    // Whether the pointer is over a toolkit object now.
    bool IsPointerOnUI() const;
    // The last pointer position in root space.
    Engine::Vector2 PointerPosition() const { return pointer_; }
    // Every press and release on the stage, whatever it hits (sender: the root,
    // initiator: the hit object or null).
    EventListener onTouchBegin;
    EventListener onTouchEnd;
    // `object` gets this touch's move and end events even when not under it,
    // until the touch ends or the monitor is removed.
    void AddTouchMonitor(int touchId, Object* object);
    void RemoveTouchMonitor(Object* object);
    bool IsTouchMonitoring(const Object* object) const;
    // One engine pointer event (the stage's pointer listener calls this).
    void HandlePointer(const Engine::PointerEvent& event);

    // --- frame
    // Advances tweens and transitions and frees what was disposed.
    void Tick(float scaledDelta, float unscaledDelta);
    // Appends the shown objects in drawing order, in target pixels: root space
    // times the content scale, centred in the target.
    void CollectDraw(Engine::DrawList& list, float targetWidth, float targetHeight);

    // --- internals for the tree
    // Keeps a disposed object alive until the end of the frame (with or without a root).
    static void KeepUntilFrameEnd(std::unique_ptr<Object> object);
    // Frees what was disposed (the stage does it each frame; without a root, call it).
    static void FreeDisposedObjects();
    void Bury(std::unique_ptr<Object> object) { KeepUntilFrameEnd(std::move(object)); }
    // Drops every reference the input keeps to an object that goes away.
    void Forget(const Object* object);
    // Every object disposed or freed while the root exists, as it goes (the pointer is only
    // a key by then): for whoever remembers objects across containers.
    Signal<const Object*> onObjectDisposed;
    void FreeDisposed() { FreeDisposedObjects(); }

  private:
    struct Press {
        int touchId = 0;
        Object* target = nullptr;
    };
    struct Monitor {
        int touchId = 0;
        Object* object = nullptr;
    };
    friend class StageDriver;
    void CreateStage();
    void PointerDown(int touchId, Engine::Vector2 p);
    void PointerMove(int touchId, Engine::Vector2 p);
    void PointerUp(int touchId, Engine::Vector2 p);
    Press* FindPress(int touchId);
    // RollOut on the object the pointer left, RollOver on the one it came to
    // (the hit objects themselves; these do not bubble).
    void UpdateHover();
    void DeliverToMonitors(EventType type, int touchId, Engine::Vector2 p, Object* skipChainOf);
    void Fire(Object* target, EventType type, int touchId, Engine::Vector2 p, bool bubble);

    int designWidth_ = kDefaultDesignWidth;
    int designHeight_ = kDefaultDesignHeight;
    int screenWidth_ = kDefaultDesignWidth;
    int screenHeight_ = kDefaultDesignHeight;
    float scale_ = 1;
    Engine::Vector2 pointer_;
    Object* touchTarget_ = nullptr;
    Object* hover_ = nullptr;
    std::vector<Press> presses_;
    std::vector<Monitor> monitors_;
    std::vector<Monitor> monitorSnapshot_;
    std::vector<std::unique_ptr<Window>> hiddenWindows_;
    Engine::Ref<Engine::SceneObject> stage_;
    int pointerListener_ = 0;
};

}  // namespace Toolkit
