/*
 * Shows the cash balance on a button that the gift switch turns on and off. Awake resolves the
 * parts and controllers, subscribes to the switch and credit messages, then applies the current
 * switch state itself. Both messages end in RefreshText, which writes the same string to whichever
 * of the two texts exists.
 */
#include "money/pages/GamePpCardButton.h"

#include "canvas/Button.h"
#include "canvas/RichText.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "util/text/TextFormat.h"

namespace Mm::Scripts::Game {

using ProjectApp::UICtrlMsg;

void GamePpCardButton::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"button", "richText", "text"});
}

void GamePpCardButton::Awake() {
    button = m_parts.Get<Canvas::Button>(*this, "button");
    richText = m_parts.Get<Canvas::RichText>(*this, "richText");
    text = m_parts.Get<Canvas::Text>(*this, "text");
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        mmGlobalCtrl = dynamic_cast<ProjectApp::MmGlobalCtrl*>(registry->GetCtrl("MmGlobalCtrl"));
        gpCardCtrl = dynamic_cast<ProjectApp::GpCardCtrl*>(registry->GetCtrl("GpCardCtrl"));
    }
    auto* bus = QuorelCore::UICtrlDispatcher::Instance();
    m_listeners.Add<&GamePpCardButton::UpdateUI_GiftSwitch>(bus, UICtrlMsg::UpdateUI_GiftSwitch,
                                                            this);
    m_listeners.Add<&GamePpCardButton::UpdateUI_GiftCardUpdateCredit>(
        bus, UICtrlMsg::UpdateUI_GiftCardUpdateCredit, this);
    if (Canvas::Button* tap = button.Get()) {
        // Captures nothing of the button, so the handler needs no Ref to guard it.
        tap->onClick.AddListener([] { ProjectApp::MmUIToolCtrl::OpenRedeemPage(); });
    }
    if (mmGlobalCtrl != nullptr) {
        // Calls the handler directly with the present state, so the button is right without
        // waiting for the next switch message.
        UpdateUI_GiftSwitch(QuorelCore::Payload(mmGlobalCtrl->giftSwitch()));
    }
}

void GamePpCardButton::OnDestroy() {
    // The listeners were registered with a raw this, so they must go before the object does.
    m_listeners.RemoveAll();
}

void GamePpCardButton::UpdateUI_GiftSwitch(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for another type instead of throwing; such a payload
    // leaves the button as it was.
    const bool* flag = std::any_cast<bool>(&payload);
    if (flag == nullptr) {
        return;
    }
    if (Engine::SceneObject* object = GetSceneObject()) {
        object->SetActive(*flag);
    }
    if (*flag) {
        RefreshText();
    }
}

void GamePpCardButton::UpdateUI_GiftCardUpdateCredit(const QuorelCore::Payload& /*payload*/) {
    RefreshText();
}

// Writes the number as given, without MMCtrl::GetString; the next RefreshText replaces it with the
// balance.
void GamePpCardButton::setPpcardValues(float value) {
    SetTexts("Rp" + QuorelCore::TextFormat::FloatText(value));
}

void GamePpCardButton::RefreshText() {
    // The controller serves only as a check that the cash module is there; the balance itself
    // comes from a static call.
    if (gpCardCtrl == nullptr) {
        return;
    }
    SetTexts("Rp" + ProjectApp::MMCtrl::GetString(ProjectApp::GpCardCtrl::CurReward()));
}

void GamePpCardButton::SetTexts(const std::string& value) {
    if (Canvas::RichText* rich = richText.Get()) {
        rich->text = value;
    }
    if (Canvas::Text* plain = text.Get()) {
        plain->text = value;
    }
}

}  // namespace Mm::Scripts::Game
