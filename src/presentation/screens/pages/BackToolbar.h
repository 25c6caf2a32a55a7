#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace QuorelCore {

class CoinSlotButton;

// The toolbar of template pages: a back button, the coin slot and the gift-card balance.
class BackToolbar : public Engine::Component {
  public:
    Engine::Ref<Canvas::Button> backBtn;
    Engine::Ref<CoinSlotButton> coinSlotButton;
    // The gift-card balance's value text.
    Engine::Ref<Canvas::Text> giftCardButton;

    const std::function<void()>& backAction() const { return m_backAction; }
    void SetBackAction(std::function<void()> action) { m_backAction = std::move(action); }

    // "backBtn", "coinSlotButton" and "giftCardButton": the parts' paths below the toolbar.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    // Switches the board's input back on, tells that the gift switch may have changed, then
    // runs the back action.
    void OnBackBtnClick();
    void SetCoins(int32_t coins);
    // "Rp" followed by the value.
    void SetPpCardValues(float value);

  private:
    std::function<void()> m_backAction;
    std::string m_backBtnPath;
    std::string m_coinSlotPath;
    std::string m_giftCardPath;
};

}  // namespace QuorelCore
