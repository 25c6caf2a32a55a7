#pragma once

namespace Engine {

class SceneObject;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// The engine's built-in shapes: an object named after the kind ("Cube"),
// with a mesh renderer of the shape's size and a collider. The sphere gets a
// sphere collider; every other kind a box collider around its mesh.
class Primitive {
  public:
    static SceneObject* Create(PrimitiveType type);
};

}  // namespace Engine
