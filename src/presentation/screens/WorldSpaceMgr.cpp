/*
 * Init creates the root object, publishes it in AppObjConst::WorldSpaceGo and hangs it under the
 * framework root; In then parents objects to it, so Init has to come first.
 */
#include "presentation/screens/WorldSpaceMgr.h"

#include "core/app/AppObjConst.h"
#include "util/scene/SceneObjectExtend.h"

namespace QuorelCore {

void WorldSpaceMgr::Init() {
    // A repeated Init keeps the living root, so objects already parented to it stay where they
    // are.
    if (m_root.Get() != nullptr) {
        return;
    }
    Engine::SceneObject* root = Engine::SceneObject::Create(AppObjConst::WorldSpaceGoName);
    m_root = root;
    AppObjConst::WorldSpaceGo = root;
    SceneObjectExtend::SetParent(root, AppObjConst::QuorelFrameGo.Get());
}

void WorldSpaceMgr::SetWorldMaskActive(bool active) {
    if (Engine::SceneObject* mask = worldMask.Get(); mask != nullptr) {
        mask->SetActive(active);
    }
}

void WorldSpaceMgr::In(Engine::SceneObject* object) {
    SceneObjectExtend::SetParent(object, m_root.Get(), false);
}

void WorldSpaceMgr::OnDestroy() {
    BaseComponentMgr<WorldSpaceMgr>::OnDestroy();
    if (Engine::SceneObject* root = m_root.Get(); root != nullptr) {
        Engine::Object::Destroy(root);
    }
}

}  // namespace QuorelCore
