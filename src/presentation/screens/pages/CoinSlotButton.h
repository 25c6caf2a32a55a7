#pragma once

#include <cstdint>
#include <string>

#include "core/bus/Listener.h"
#include "core/bus/Payload.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Button;
class RichText;
}  // namespace Canvas

namespace QuorelCore {

class BaseCtrl;

// The coin slot of the template toolbar: shows the coins of the latest user info, refreshed on
// every user-info update.
class CoinSlotButton : public Engine::Component {
  public:
    Engine::Ref<Canvas::Button> coinsBtn;
    Engine::Ref<Canvas::RichText> coinsText;
    BaseCtrl* mmGlobalCtrl = nullptr;

    // "coinsBtn" and "coinsText": the parts' paths below the slot ("." the slot itself).
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The label shows the number in decimal.
    void SetCoins(int64_t coins);

  private:
    void ShowCachedCoins(const Payload& payload = {});

    Listener<Payload> m_infoUpdated;
    std::string m_coinsBtnPath;
    std::string m_coinsTextPath;
    bool m_listening = false;
};

}  // namespace QuorelCore
