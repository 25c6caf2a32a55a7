#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "toolkit/EventContext.h"

namespace Toolkit {

class Component;
class DrawContext;

// A display object of the toolkit: a rectangle placed in its parent's space
// (y grows downward), with scale and rotation about its pivot. The base draws
// nothing; widgets implement Draw.
//
// Ownership: a component owns its children. An object removed from its
// parent is handed back as a unique_ptr. Dispose detaches the object (and
// frees it at the end of the frame when a parent owned it), so an object may
// dispose itself from its own handler; dropping a unique_ptr inside the
// object's own handler is not safe.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    // The id the package gave it (unique within its component).
    std::string id;
    // Whatever the game attaches.
    std::any data;
    // The text the package author attached to this object where it was placed.
    std::string customData;

    // --- place and size, in the parent's space
    float X() const { return x_; }
    float Y() const { return y_; }
    Engine::Vector2 Position() const { return {x_, y_}; }
    void SetX(float x) { SetPosition(x, y_); }
    void SetY(float y) { SetPosition(x_, y); }
    void SetPosition(float x, float y);
    void SetPosition(Engine::Vector2 p) { SetPosition(p.x, p.y); }

    float Width() const { return width_; }
    float Height() const { return height_; }
    Engine::Vector2 Size() const { return {width_, height_}; }
    // Clamped to the limits when they are set.
    void SetSize(float width, float height);
    void SetWidth(float width) { SetSize(width, height_); }
    void SetHeight(float height) { SetSize(width_, height); }
    // 0 for a maximum means none. The size is clamped at once.
    void SetSizeLimits(float minWidth, float minHeight, float maxWidth, float maxHeight);
    // The size with the scale applied.
    float ActualWidth() const;
    float ActualHeight() const;

    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    Engine::Vector2 Scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy);
    void SetScale(Engine::Vector2 s) { SetScale(s.x, s.y); }

    // The pivot in [0, 1] of the size: scale and rotation happen about it.
    // As an anchor, the position places the pivot instead of the top-left corner.
    float PivotX() const { return pivotX_; }
    float PivotY() const { return pivotY_; }
    bool PivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float px, float py, bool asAnchor = false);

    // Degrees clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    // Degrees about the vertical axis: 180 shows the object mirrored.
    float RotationY() const { return rotationY_; }
    void SetRotationY(float degrees);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Visible and shown by its display gear (if any).
    bool IsShown() const { return visible_ && !gearHidden_; }
    bool Touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool Grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    // Children with a sorting order other than 0 come after the others, in
    // ascending order (stable); the parent reorders at once.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // --- tree
    Component* Parent() const { return parent_; }
    bool InContainer() const { return parent_ != nullptr; }
    // Whether it hangs under the root.
    bool OnStage() const { return onStage_; }
    // Detaches from the parent and hands over the ownership (null without parent).
    std::unique_ptr<Object> RemoveFromParent();
    // Detaches, runs OnDispose (children first), removes every handler and
    // kills the tweens aimed at it. When a container owned it, the memory
    // goes at the end of the frame (Root::FreeDisposedObjects); otherwise its
    // owner frees it. Idempotent.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // Dies with the object: weak handles (ObjectRef) watch it. Made on first request.
    std::weak_ptr<const void> LifeToken() const;

    virtual Component* AsComponent() { return nullptr; }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // --- spaces
    // Local space: origin at the top-left corner, before scale and rotation.
    Engine::Vector2 LocalToParent(Engine::Vector2 p) const;
    Engine::Vector2 ParentToLocal(Engine::Vector2 p) const;
    // Root space: the toolkit root's design units (y down).
    Engine::Vector2 LocalToRoot(Engine::Vector2 p) const;
    Engine::Vector2 RootToLocal(Engine::Vector2 p) const;
    // Global space: the toolkit's screen pixels (root space times the content scale).
    Engine::Vector2 LocalToGlobal(Engine::Vector2 p) const;
    Engine::Vector2 GlobalToLocal(Engine::Vector2 p) const;
    // Whether a point in local space lies on this object (its rectangle by default).
    virtual bool HitTestLocal(Engine::Vector2 p) const;

    // --- events
    EventListener& On(EventType type) { return listeners_[static_cast<std::size_t>(type)]; }
    EventListener& OnClick() { return On(EventType::Click); }
    EventListener& OnTouchBegin() { return On(EventType::TouchBegin); }
    EventListener& OnTouchMove() { return On(EventType::TouchMove); }
    EventListener& OnTouchEnd() { return On(EventType::TouchEnd); }
    EventListener& OnRollOver() { return On(EventType::RollOver); }
    EventListener& OnRollOut() { return On(EventType::RollOut); }
    EventListener& OnAddedToStage() { return On(EventType::AddedToStage); }
    EventListener& OnRemovedFromStage() { return On(EventType::RemovedFromStage); }
    EventListener& OnDrop() { return On(EventType::Drop); }
    // Runs this object's handlers with `context` (sender set to this).
    void DispatchHere(EventContext& context);
    // Runs the handlers here, then up the parents until one stops it.
    void Bubble(EventContext& context);
    // A fresh context of `type` from this object, bubbled when the type bubbles.
    void DispatchEvent(EventType type, std::any data = {});

    // --- drawing
    // Adds this object's own commands; children are drawn by the caller after it.
    virtual void Draw(DrawContext& context);
    // The colour that colour keyframes and colour tweens drive; widgets with a
    // tint override both (the base has none and ignores a set).
    virtual void SetColorValue(Engine::Color /*color*/) {}
    virtual Engine::Color ColorValue() const { return Engine::Color::White(); }

  protected:
    // Called once by Dispose, after the children's.
    virtual void OnDispose() {}
    // After a size change (the limits applied).
    virtual void OnSizeChanged() {}

  private:
    friend class Component;
    friend class Root;
    void SetStage(bool onStage);
    void DisposeTree();

    Component* parent_ = nullptr;
    float x_ = 0;
    float y_ = 0;
    float width_ = 0;
    float height_ = 0;
    float minWidth_ = 0;
    float minHeight_ = 0;
    float maxWidth_ = 0;
    float maxHeight_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float pivotX_ = 0;
    float pivotY_ = 0;
    float rotation_ = 0;
    float rotationY_ = 0;
    float alpha_ = 1;
    int sortingOrder_ = 0;
    bool pivotAsAnchor_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    bool onStage_ = false;
    bool disposed_ = false;
    // Set by a controller's display gear.
    bool gearHidden_ = false;
    friend class Controller;
    std::array<EventListener, static_cast<std::size_t>(EventType::Count)> listeners_;
    mutable std::shared_ptr<const void> life_;
};

}  // namespace Toolkit
