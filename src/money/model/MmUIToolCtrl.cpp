#include "money/model/MmUIToolCtrl.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"

namespace ProjectApp {

void MmUIToolCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MmUIToolCtrl::InitMmRootUI(Engine::SceneObject& canvas) {
    if (m_root.Get() != nullptr) {
        return;
    }
    m_root = Engine::Resources::Instantiate(QuorelCore::MmTemplatePathConst::MmRootUI, &canvas);
}

}  // namespace ProjectApp
