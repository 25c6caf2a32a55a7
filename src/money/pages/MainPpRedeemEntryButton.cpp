/*
 * Adds a click to the base's switch-driven visibility: the button's path is kept when the template
 * is read, resolved in Awake and wired in Start to open the redeem page.
 */
#include "money/pages/MainPpRedeemEntryButton.h"

#include "canvas/Button.h"
#include "engine/scene/TemplateFields.h"
#include "money/model/MmUIToolCtrl.h"
#include "presentation/screens/pages/TemplateLink.h"

namespace Mm::Scripts::UI::GamePlay::Main {

void MainPpRedeemEntryButton::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_entryBtnPath = fields.GetString("entryBtn", ".");
}

void MainPpRedeemEntryButton::Awake() {
    entryBtn = ProjectApp::TemplateLink::Get<Canvas::Button>(*this, m_entryBtnPath);
}

void MainPpRedeemEntryButton::Start() {
    // The base Start subscribes to the switch; without this call the entry would not follow it.
    GiftsSwitchComponent::Start();
    if (Canvas::Button* button = entryBtn.Get()) {
        button->onClick.AddListener([] { ProjectApp::MmUIToolCtrl::OpenRedeemPage(); });
    }
}

}  // namespace Mm::Scripts::UI::GamePlay::Main
