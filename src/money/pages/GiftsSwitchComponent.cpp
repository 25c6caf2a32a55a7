/*
 * Ties an object's active state to the gift switch. Start finds the controller, subscribes to the
 * switch message and then applies the current value once; OnDestroy drops the subscription. Both
 * routes go through the virtual UpdateUI_GiftSwitch, so a subclass changes the reaction in one
 * place.
 */
#include "money/pages/GiftsSwitchComponent.h"

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MmGlobalCtrl.h"

namespace Mm::Scripts::UI {

void GiftsSwitchComponent::Start() {
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        mmGlobalCtrl = dynamic_cast<ProjectApp::MmGlobalCtrl*>(registry->GetCtrl("MmGlobalCtrl"));
    }
    listeners.Add<&GiftsSwitchComponent::OnGiftSwitch>(
        QuorelCore::UICtrlDispatcher::Instance(), ProjectApp::UICtrlMsg::UpdateUI_GiftSwitch, this);
    // Without the controller there is no value to apply, and the object keeps its active state
    // until a message comes.
    if (mmGlobalCtrl != nullptr) {
        UpdateUI_GiftSwitch(QuorelCore::Payload(mmGlobalCtrl->giftSwitch()));
    }
}

void GiftsSwitchComponent::OnDestroy() {
    listeners.RemoveAll();
}

void GiftsSwitchComponent::UpdateUI_GiftSwitch(const QuorelCore::Payload& payload) {
    if (Engine::SceneObject* object = GetSceneObject()) {
        object->SetActive(SwitchOf(payload));
    }
}

bool GiftsSwitchComponent::SwitchOf(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null on a type mismatch and does not throw, so an empty
    // payload or an int 1 reads as off.
    const bool* flag = std::any_cast<bool>(&payload);
    return flag != nullptr && *flag;
}

}  // namespace Mm::Scripts::UI
