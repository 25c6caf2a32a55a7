#pragma once

#include "engine/render/MathTypes.h"

namespace Engine {

class SceneObject;

// The placement of a scene object: local position, rotation and scale relative
// to its parent, plus the layer and sorting order its renderers use. World
// values compose the parents' placements (scale is taken component-wise, as a
// "lossy" scale, so shear is not represented).
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { localRotation_ = value; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    // Local point of this node to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  private:
    SceneObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    int layer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Engine
