/*
 * Runs the gift-card redeem dialog, whose redeem button either moves on to the PP-card list or
 * shows a toast. Awake resolves the buttons, and Start attaches the redeem handler through a Ref.
 */
#include "money/pages/GiftCardRedeemTemplate.h"

#include "canvas/Button.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "native/Channel.h"

namespace ProjectApp {

void GiftCardRedeemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "redeemBtn", "tosBtn"});
}

void GiftCardRedeemTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    redeemBtn = m_parts.Get<Canvas::Button>(*this, "redeemBtn");
    tosBtn = m_parts.Get<Canvas::Button>(*this, "tosBtn");
    BaseDialog::Awake();
}

void GiftCardRedeemTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (Canvas::Button* button = redeemBtn.Get()) {
        Engine::Ref<GiftCardRedeemTemplate> self(this);
        button->onClick.AddListener([self] {
            if (GiftCardRedeemTemplate* dialog = self.Get()) {
                dialog->OnRedeemBtnClick();
            }
        });
    }
}

void GiftCardRedeemTemplate::OnRedeemBtnClick() {
    // The balance is read at the tap: a dialog opened at 95 lets the player on once it has reached
    // 100, while 99.5 still gets the toast.
    if (GpCardCtrl::CurReward() >= RedeemFrom) {
        MmUIToolCtrl::OpenPpCardRedeem();
        OnCloseBtnClick();
        return;
    }
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(TooLittle);
    }
}

}  // namespace ProjectApp
