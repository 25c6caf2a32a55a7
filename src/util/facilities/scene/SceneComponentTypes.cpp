/*
 * Hands the scene registry the name and type of each component in this group, in one static call.
 * The binding is a plain list with no state of its own, so what it leaves behind lives in the
 * registry. A lookup by one of these names can only succeed after the call has run, so it belongs
 * ahead of any loading that uses them.
 */
#include "util/facilities/scene/SceneComponentTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "util/facilities/scene/CenterRootPosSubObj.h"
#include "util/facilities/scene/CombineSubCollider.h"
#include "util/facilities/scene/CombineSubMesh.h"
#include "util/facilities/scene/FixABShader.h"
#include "util/facilities/scene/FollowTransform.h"
#include "util/facilities/scene/GizmoComponents.h"
#include "util/facilities/scene/IsometricStaticObject.h"
#include "util/facilities/scene/PosSortingOrder2D.h"
#include "util/facilities/scene/ReferenceCollector.h"

namespace QuorelCore {

// The string is independent of the C++ type: renaming a class here compiles without touching its
// string, while changing a string breaks data that still uses the old one.
void SceneComponentTypes::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<FollowTransform>("FollowTransform");
    ComponentRegistry::Register<CombineSubMesh>("CombineSubMesh");
    ComponentRegistry::Register<IsometricStaticObject>("IsometricStaticObject");
    ComponentRegistry::Register<PosSortingOrder2D>("PosSortingOrder2D");
    ComponentRegistry::Register<ReferenceCollector>("ReferenceCollector");
    ComponentRegistry::Register<CenterRootPosSubObj>("CenterRootPosSubObj");
    ComponentRegistry::Register<CombineSubCollider>("CombineSubCollider");
    ComponentRegistry::Register<FixABShader>("FixABShader");
    ComponentRegistry::Register<GizmosHelper>("GizmosHelper");
    ComponentRegistry::Register<SphereColliderGizmos>("SphereColliderGizmos");
    ComponentRegistry::Register<AllBoxColliderGizmos>("AllBoxColliderGizmos");
    ComponentRegistry::Register<BoxColliderGizmos>("BoxColliderGizmos");
    ComponentRegistry::Register<CapsuleColliderGizmos>("CapsuleColliderGizmos");
    ComponentRegistry::Register<CubeGizmos>("CubeGizmos");
    ComponentRegistry::Register<DrawGizmosLine>("DrawGizmosLine");
    ComponentRegistry::Register<DrawGizmosSphere>("DrawGizmosSphere");
}

}  // namespace QuorelCore
