/*
 * Places display objects in their parent's space, converts points between local, parent, root and
 * global space, sends events, and takes objects out of use. Most setters only store a value; a
 * changed size calls OnSizeChanged, and a changed sorting order makes the parent reposition the
 * child. The conversions read the stored geometry on each call, so no matrix has to be kept up to
 * date. Events start in DispatchEvent and run through DispatchHere, directly or by way of Bubble.
 * Dispose detaches the object first, then shuts down its whole subtree, and only then hands over
 * the memory to be freed later.
 */
#include "toolkit/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Root.h"
#include "toolkit/Tweener.h"
#include "toolkit/Window.h"

namespace Toolkit {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// An exact 0 for a quarter turn keeps 90-degree rotations free of drift.
void SinCos(float degrees, float& s, float& c) {
    // fmod keeps the sign, so 450 becomes 90 and -450 becomes -90; sine and cosine take either.
    const float r = std::fmod(degrees, 360.0f);
    if (r == 0) {
        s = 0;
        c = 1;
        return;
    }
    s = std::sin(r * kDegToRad);
    c = std::cos(r * kDegToRad);
}

// A turn about the vertical axis is shown as a horizontal scale, the cosine of the angle: 0 gives
// 1, 60 gives about 0.5 and 180 gives about -1, which mirrors the object.
float MirrorFactor(float rotationY) {
    float s = 0;
    float c = 1;
    SinCos(rotationY, s, c);
    return c;
}

// A scale of 0 has no inverse. Returning 0 makes ParentToLocal answer with the pivot on that axis
// instead of an infinite or undefined coordinate.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

}  // namespace

Object::Object() = default;

Object::~Object() {
    // DisposeTree has already killed the tweens of a disposed object. OnDispose is not run from
    // here, so an object destroyed without Dispose skips it.
    if (!disposed_) {
        Tweens::Kill(this, false);
    }
    // The root may already be gone, or may be the very object being destroyed; in both cases there
    // is nobody to tell.
    if (Root* root = Root::Instance(); root != nullptr && root != this) {
        root->Forget(this);
    }
}

// The int's value is irrelevant; only the lifetime of the shared pointer counts. life_ holds the
// owning reference, so the token outlasts Dispose and expires with the object's memory.
std::weak_ptr<const void> Object::LifeToken() const {
    if (!life_) {
        life_ = std::make_shared<int>(0);
    }
    return life_;
}

void Object::SetPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

void Object::SetSize(float width, float height) {
    // The maximum is applied after the minimum, so it wins when they conflict: with a minimum of
    // 100 and a maximum of 50, the width becomes 50.
    width = std::max(width, minWidth_);
    height = std::max(height, minHeight_);
    if (maxWidth_ > 0) {
        width = std::min(width, maxWidth_);
    }
    if (maxHeight_ > 0) {
        height = std::min(height, maxHeight_);
    }
    // Compared after clamping, so a request that the limits turn back into the current size does
    // not call OnSizeChanged.
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    OnSizeChanged();
}

void Object::SetSizeLimits(float minWidth, float minHeight, float maxWidth, float maxHeight) {
    minWidth_ = std::max(0.0f, minWidth);
    minHeight_ = std::max(0.0f, minHeight);
    maxWidth_ = std::max(0.0f, maxWidth);
    maxHeight_ = std::max(0.0f, maxHeight);
    // Applies the new limits to the present size. The earlier size is not remembered: a width of
    // 200 cut to 150 stays 150 when the maximum is raised again.
    SetSize(width_, height_);
}

float Object::ActualWidth() const {
    return width_ * std::fabs(scaleX_);
}
float Object::ActualHeight() const {
    return height_ * std::fabs(scaleY_);
}

void Object::SetScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Object::SetPivot(float px, float py, bool asAnchor) {
    pivotX_ = std::clamp(px, 0.0f, 1.0f);
    pivotY_ = std::clamp(py, 0.0f, 1.0f);
    pivotAsAnchor_ = asAnchor;
}

void Object::SetRotation(float degrees) {
    rotation_ = degrees;
}
void Object::SetRotationY(float degrees) {
    rotationY_ = degrees;
}
void Object::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void Object::SetSortingOrder(int order) {
    if (order == sortingOrder_) {
        return;
    }
    sortingOrder_ = order;
    if (parent_ != nullptr) {
        parent_->Reposition(this);
    }
}

// The caller must keep the result if the object is to live on, since dropping the pointer destroys
// it at once.
std::unique_ptr<Object> Object::RemoveFromParent() {
    return parent_ != nullptr ? parent_->RemoveChild(this) : nullptr;
}

void Object::Dispose() {
    if (disposed_) {
        return;
    }
    // Detaching comes before disposed_ is set, because DispatchEvent and DispatchHere ignore
    // disposed objects and handlers could not hear of the removal afterwards.
    std::unique_ptr<Object> owned = RemoveFromParent();
    Root* root = Root::Instance();
    // Without a parent to give up the ownership, the object may still be a window held by the
    // root. If owned stays null, whoever holds the object frees it.
    if (!owned && root != nullptr && root != this) {
        if (Window* window = As<Window>(); window != nullptr) {
            owned = root->ReleaseWindow(window);
        }
    }
    DisposeTree();
    Root::KeepUntilFrameEnd(std::move(owned));
}

void Object::DisposeTree() {
    // Set first, so that a Dispose call made from OnDispose returns at its guard and no further
    // events reach this object's handlers.
    disposed_ = true;
    if (Component* self = AsComponent(); self != nullptr) {
        for (int i = self->NumChildren() - 1; i >= 0; --i) {
            // Children go through DisposeTree rather than Dispose, so this step does not detach
            // them one by one.
            self->GetChildAt(i)->DisposeTree();
        }
    }
    if (Component* self = AsComponent(); self != nullptr) {
        self->StopTransitions();
    }
    OnDispose();
    for (EventListener& listener : listeners_) {
        listener.Clear();
    }
    Tweens::Kill(this, false);
    if (Root* root = Root::Instance(); root != nullptr && root != this) {
        root->Forget(this);
    }
}

void Object::SetStage(bool onStage) {
    if (onStage_ == onStage) {
        return;
    }
    // Stored before the event goes out, so handlers already read the new state from OnStage. The
    // object hears of the change before its children do.
    onStage_ = onStage;
    DispatchEvent(onStage ? EventType::AddedToStage : EventType::RemovedFromStage);
    if (Component* self = AsComponent(); self != nullptr) {
        // The count is read anew on each pass because handlers may add or remove children.
        for (int i = 0; i < self->NumChildren(); ++i) {
            self->GetChildAt(i)->SetStage(onStage);
        }
    }
}

// Scales about the pivot, rotates, then moves to the anchor. With size 100x50, pivot (0.5, 0.5),
// position (10, 20), scale 2 and rotation 90, the pivot is (50, 25) and the anchor (60, 45); local
// (100, 25) becomes about (60, 145). With the pivot as anchor, the anchor would be (10, 20) and
// the result about (10, 120).
Engine::Vector2 Object::LocalToParent(Engine::Vector2 p) const {
    const Engine::Vector2 pivot{pivotX_ * width_, pivotY_ * height_};
    const Engine::Vector2 anchor =
        pivotAsAnchor_ ? Engine::Vector2{x_, y_} : Engine::Vector2{x_ + pivot.x, y_ + pivot.y};
    float s = 0;
    float c = 1;
    SinCos(rotation_, s, c);
    const float dx = (p.x - pivot.x) * scaleX_ * MirrorFactor(rotationY_);
    const float dy = (p.y - pivot.y) * scaleY_;
    return {anchor.x + dx * c - dy * s, anchor.y + dx * s + dy * c};
}

Engine::Vector2 Object::ParentToLocal(Engine::Vector2 p) const {
    const Engine::Vector2 pivot{pivotX_ * width_, pivotY_ * height_};
    const Engine::Vector2 anchor =
        pivotAsAnchor_ ? Engine::Vector2{x_, y_} : Engine::Vector2{x_ + pivot.x, y_ + pivot.y};
    float s = 0;
    float c = 1;
    SinCos(rotation_, s, c);
    const float dx = p.x - anchor.x;
    const float dy = p.y - anchor.y;
    // The inverse rotation comes before the division by the scale, the reverse of LocalToParent.
    // In the example there, (60, 145) gives ux 100 and uy 0, which leads back to local (100, 25).
    const float ux = dx * c + dy * s;
    const float uy = -dx * s + dy * c;
    return {pivot.x + SafeDivide(ux, scaleX_ * MirrorFactor(rotationY_)),
            pivot.y + SafeDivide(uy, scaleY_)};
}

// The topmost ancestor's own placement is applied too. For a detached tree the result is therefore
// in the space around its topmost object.
Engine::Vector2 Object::LocalToRoot(Engine::Vector2 p) const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        p = o->LocalToParent(p);
    }
    return p;
}

Engine::Vector2 Object::RootToLocal(Engine::Vector2 p) const {
    // Ancestors from the top down: collect them first (no allocation for shallow trees).
    const Object* chain[64];
    int depth = 0;
    for (const Object* o = this; o != nullptr && depth < 64; o = o->parent_) {
        chain[depth++] = o;
    }
    for (int i = depth - 1; i >= 0; --i) {
        p = chain[i]->ParentToLocal(p);
    }
    return p;
}

Engine::Vector2 Object::LocalToGlobal(Engine::Vector2 p) const {
    const Root* root = Root::Instance();
    return LocalToRoot(p) * (root != nullptr ? root->ContentScaleFactor() : 1.0f);
}

Engine::Vector2 Object::GlobalToLocal(Engine::Vector2 p) const {
    const Root* root = Root::Instance();
    const float scale = root != nullptr ? root->ContentScaleFactor() : 1.0f;
    // A content scale of 0 leaves the point undivided, which avoids infinite coordinates.
    return RootToLocal(scale != 0 ? p / scale : p);
}

bool Object::HitTestLocal(Engine::Vector2 p) const {
    // The right and bottom edges are excluded, so neighbours that share an edge do not both claim
    // it, and an object of zero width or height is never hit.
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
}

void Object::DispatchHere(EventContext& context) {
    if (disposed_) {
        return;
    }
    // One context travels up the whole chain, so sender is rewritten at each stop while initiator
    // stays the object that started the event.
    context.sender = this;
    On(context.type).Dispatch(context);
}

void Object::Bubble(EventContext& context) {
    // parent_ is read after the handlers have run, so the object must outlive them; Dispose
    // ensures this for parent-owned objects by delaying the release.
    for (Object* o = this; o != nullptr; o = o->parent_) {
        o->DispatchHere(context);
        if (context.IsPropagationStopped()) {
            break;
        }
    }
}

void Object::DispatchEvent(EventType type, std::any data) {
    // Skips building a context when nobody can hear the event: no handler here, and either the
    // type does not bubble or there is no parent. With a parent, a bubbling event goes on even if
    // this object has no handlers.
    if (disposed_ || (On(type).IsEmpty() && (!Bubbles(type) || parent_ == nullptr))) {
        return;
    }
    EventContext context;
    context.type = type;
    context.initiator = this;
    context.data = std::move(data);
    if (Bubbles(type)) {
        Bubble(context);
    } else {
        DispatchHere(context);
    }
}

void Object::Draw(DrawContext& /*context*/) {}

}  // namespace Toolkit
