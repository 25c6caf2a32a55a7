#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

// The cash-out page for balances under $100: its redeem button leads on to the PP-card list only
// once the balance reaches $100.
class GiftCardRedeemTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view TooLittle = "At least $100 to redeem, come on!";
    static constexpr double RedeemFrom = 100.0;

    Engine::Ref<Canvas::Button> redeemBtn;
    Engine::Ref<Canvas::Button> tosBtn;

    void OnRedeemBtnClick();

    // "closeBtn", "redeemBtn", "tosBtn": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    PageParts m_parts;
};

}  // namespace ProjectApp
