#pragma once

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"

namespace Canvas {
class Button;
class RichText;
class Text;
}  // namespace Canvas

namespace QuorelCore {
class BaseCtrl;
}  // namespace QuorelCore

namespace ProjectApp {

// The cash balance button of the template pages: the balance in rupiah, kept up to date, and a
// tap that opens the cash-out road the balance allows.
class GiftCardButton : public Engine::Component {
  public:
    Engine::Ref<Canvas::Button> giftCardBtn;
    Engine::Ref<Canvas::RichText> balanceRichText;
    Engine::Ref<Canvas::Text> balanceText;
    QuorelCore::BaseCtrl* mmGlobalCtrl = nullptr;

    void OnUpdateUI_GiftCardUpdateCredit(const QuorelCore::Payload& payload = {});
    void OnGiftCardBtnClick();

    // "giftCardBtn", "balanceRichText", "balanceText": paths below the button's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
