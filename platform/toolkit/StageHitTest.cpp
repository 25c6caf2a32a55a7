/*
 * Searches the tree by mutual recursion: InChildren tries children in reverse drawing order, and
 * At converts the point to an object's own space before descending. A null result lets the search
 * go on to the object below.
 */
#include "toolkit/StageHitTest.h"

#include "toolkit/Component.h"

namespace Toolkit {
namespace {

// Outside the clip or the mask nothing of the component is hit, its own area included.
bool ClippedAway(const Component& container, Engine::Vector2 point) {
    if (container.ClipChildren() && !container.HitTestLocal(point)) {
        return true;
    }
    const Object* mask = container.Mask();
    // The mask sits in the container's space, so the point needs one more conversion.
    return mask != nullptr && !mask->HitTestLocal(mask->ParentToLocal(point));
}

}  // namespace

Object* StageHitTest::InChildren(const Component& container, Engine::Vector2 point) {
    if (ClippedAway(container, point)) {
        return nullptr;
    }
    const auto& children = container.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (it->get() == container.Mask()) {
            continue;
        }
        if (Object* hit = At(**it, point); hit != nullptr) {
            return hit;
        }
    }
    return nullptr;
}

Object* StageHitTest::At(const Object& object, Engine::Vector2 point) {
    if (!object.IsShown() || !object.Touchable() || object.IsDisposed()) {
        return nullptr;
    }
    const Engine::Vector2 local = object.ParentToLocal(point);
    Object& self = const_cast<Object&>(object);
    if (Component* component = self.AsComponent(); component != nullptr) {
        // InChildren checks this too, but its null result alone would still let an opaque
        // component be hit outside its clip.
        if (ClippedAway(*component, local)) {
            return nullptr;
        }
        if (Object* hit = InChildren(*component, local); hit != nullptr) {
            return hit;
        }
        // Reached when no child was hit; a component that is not opaque lets the point through.
        return component->Opaque() && component->HitTestLocal(local) ? component : nullptr;
    }
    return object.HitTestLocal(local) ? &self : nullptr;
}

}  // namespace Toolkit
