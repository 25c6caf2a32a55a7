#pragma once

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Component.h"

namespace ProjectApp {
class MmGlobalCtrl;
}  // namespace ProjectApp

namespace Mm::Scripts::UI {

// Shows its object only while the gift switch is on, following every change of it.
class GiftsSwitchComponent : public Engine::Component {
  public:
    ProjectApp::MmGlobalCtrl* mmGlobalCtrl = nullptr;

    void Start() override;
    void OnDestroy() override;
    // Active exactly when the payload is a boxed true.
    virtual void UpdateUI_GiftSwitch(const QuorelCore::Payload& payload);

  protected:
    void OnGiftSwitch(const QuorelCore::Payload& payload) { UpdateUI_GiftSwitch(payload); }
    // The switch's value in a 201 payload; false for anything but a boxed bool.
    static bool SwitchOf(const QuorelCore::Payload& payload);

    QuorelCore::ListenerSet listeners;
};

}  // namespace Mm::Scripts::UI
