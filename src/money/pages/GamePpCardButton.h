#pragma once

#include <string>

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

namespace ProjectApp {
class GpCardCtrl;
class MmGlobalCtrl;
}  // namespace ProjectApp

namespace Mm::Scripts::Game {

// The board's cash balance button: shows the balance in rupiah while the gift switch is on and
// leads into the cash-out pages.
class GamePpCardButton : public Engine::Component {
  public:
    Engine::Ref<Canvas::Button> button;
    Engine::Ref<Canvas::RichText> richText;
    Engine::Ref<Canvas::Text> text;
    ProjectApp::MmGlobalCtrl* mmGlobalCtrl = nullptr;
    ProjectApp::GpCardCtrl* gpCardCtrl = nullptr;

    // "button", "richText" and "text": paths below the object; either text may be left out.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void UpdateUI_GiftSwitch(const QuorelCore::Payload& payload);
    void UpdateUI_GiftCardUpdateCredit(const QuorelCore::Payload& payload);
    // "Rp" and the number's general text in both texts.
    void setPpcardValues(float value);

  private:
    void RefreshText();
    void SetTexts(const std::string& value);

    ProjectApp::PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace Mm::Scripts::Game
