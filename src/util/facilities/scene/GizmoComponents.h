#pragma once

#include "engine/scene/Component.h"

namespace QuorelCore {

// Editor drawing aids placed on authored objects: collider outlines, cubes,
// lines and spheres drawn only in the scene view. None has run-time behaviour;
// they exist so that scenes and templates that carry them load.
class GizmosHelper : public Engine::Component {};
class SphereColliderGizmos : public Engine::Component {};
class AllBoxColliderGizmos : public Engine::Component {};
class BoxColliderGizmos : public Engine::Component {};
class CapsuleColliderGizmos : public Engine::Component {};
class CubeGizmos : public Engine::Component {};
class DrawGizmosLine : public Engine::Component {};
class DrawGizmosSphere : public Engine::Component {};

}  // namespace QuorelCore
