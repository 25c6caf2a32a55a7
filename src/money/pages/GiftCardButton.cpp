/*
 * Shows the cash balance on a button and opens a redeem page on a tap. The text is written on
 * enable and again on each credit message once Start has subscribed. Awake must have resolved the
 * texts by then, and a missing one is skipped.
 */
#include "money/pages/GiftCardButton.h"

#include <string>

#include "canvas/Button.h"
#include "canvas/RichText.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MMCtrl.h"
#include "money/model/MmUIToolCtrl.h"

namespace ProjectApp {

void GiftCardButton::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"giftCardBtn", "balanceRichText", "balanceText"});
}

void GiftCardButton::Awake() {
    giftCardBtn = m_parts.Get<Canvas::Button>(*this, "giftCardBtn");
    balanceRichText = m_parts.Get<Canvas::RichText>(*this, "balanceRichText");
    balanceText = m_parts.Get<Canvas::Text>(*this, "balanceText");
}

void GiftCardButton::OnEnable() {
    // The handler ignores its payload and reads the balance afresh, so the empty default is enough
    // here.
    OnUpdateUI_GiftCardUpdateCredit();
}

void GiftCardButton::Start() {
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        mmGlobalCtrl = registry->GetCtrl("MmGlobalCtrl");
    }
    m_listeners.Add<&GiftCardButton::OnUpdateUI_GiftCardUpdateCredit>(
        QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_GiftCardUpdateCredit, this);
    if (Canvas::Button* button = giftCardBtn.Get()) {
        // The Ref lets a click that comes after the button's end do nothing.
        Engine::Ref<GiftCardButton> self(this);
        button->onClick.AddListener([self] {
            if (GiftCardButton* owner = self.Get()) {
                owner->OnGiftCardBtnClick();
            }
        });
    }
}

void GiftCardButton::OnDestroy() {
    // Ends the subscription made with a raw this in Start.
    m_listeners.RemoveAll();
}

void GiftCardButton::OnUpdateUI_GiftCardUpdateCredit(const QuorelCore::Payload& /*payload*/) {
    const std::string text = "Rp" + MMCtrl::GetString(GpCardCtrl::CurReward());
    if (Canvas::RichText* rich = balanceRichText.Get()) {
        rich->text = text;
    }
    if (Canvas::Text* plain = balanceText.Get()) {
        plain->text = text;
    }
}

void GiftCardButton::OnGiftCardBtnClick() {
    // The balance at the moment of the tap picks the page, not the text on the button.
    MmUIToolCtrl::OpenRedeemPage();
}

}  // namespace ProjectApp
