/*
 * Composes world placement by walking up the parents on each call, and stores world values as
 * local ones through the inverse. Nothing is cached, so a moved parent shows at once in its
 * children.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A zero scale flattens its axis and has no inverse; 0 stands for the lost coordinate and avoids
// the division.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

const Transform* ParentOf(const Transform& t) {
    SceneObject* parent = t.Owner().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

}  // namespace

Vector3 Transform::Position() const {
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentOf(*this);
    localRotation_ = parent != nullptr ? parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentOf(*this);
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: position, rotation, then scale. With position (1, 0,
    // 0), no rotation and scale 2, world x 5 becomes 4 and then local x 2.
    Vector3 unrotated = Rotation().Inverse() * (world - Position());
    Vector3 scale = LossyScale();
    return {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y),
            SafeDivide(unrotated.z, scale.z)};
}

}  // namespace Engine
