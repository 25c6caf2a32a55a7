#pragma once

#include <string>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// The player's card cash-outs, as the server lists them.
class PpCardBalanceTemplate : public BasePpCardDialog {
  public:
    static constexpr std::string_view DefaultRowPrefab = "Prefab/PpCard/PpCardBalanceItemPrefab";

    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Canvas::Button> okBtn;
    Engine::Ref<Canvas::Text> timeHeader;
    Engine::Ref<Canvas::Text> giftHeader;
    Engine::Ref<Canvas::Text> statusHeader;
    Engine::Ref<Canvas::Text> okLabel;
    std::string rowPrefab;
    int32_t rewardType = 0;

    // "content", "okBtn", "timeHeader", "giftHeader", "statusHeader", "okLabel": paths;
    // "rowPrefab": the row's template path.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateUI_PpCardRedeemHistory(const QuorelCore::Payload& payload);

  private:
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace Mm::Scripts::UI::PpCard
