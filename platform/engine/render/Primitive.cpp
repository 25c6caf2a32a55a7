/*
 * Builds a scene object for a basic shape. ShapeOf supplies the name and size, and Create uses
 * that one size for both the mesh and the box collider, so the two agree.
 */
#include "engine/render/Primitive.h"

#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct Shape {
    const char* name;
    Vector3 size;
};

Shape ShapeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return {"Sphere", {1, 1, 1}};
        case PrimitiveType::Capsule:
            return {"Capsule", {1, 2, 1}};
        case PrimitiveType::Cylinder:
            return {"Cylinder", {1, 2, 1}};
        case PrimitiveType::Cube:
            return {"Cube", {1, 1, 1}};
        case PrimitiveType::Plane:
            // Flat: 10 by 10 units in x and z with no height, while the quad is flat in z.
            return {"Plane", {10, 0, 10}};
        case PrimitiveType::Quad:
            return {"Quad", {1, 1, 0}};
    }
    // Reached only for a value outside the enum, which is treated as a cube.
    return {"Cube", {1, 1, 1}};
}

}  // namespace

SceneObject* Primitive::Create(PrimitiveType type) {
    const Shape shape = ShapeOf(type);
    SceneObject* object = SceneObject::Create(shape.name);
    object->AddComponent<MeshRenderer>()->meshSize = shape.size;
    if (type == PrimitiveType::Sphere) {
        object->AddComponent<SphereCollider>();
    } else {
        object->AddComponent<BoxCollider>()->size = shape.size;
    }
    return object;
}

}  // namespace Engine
