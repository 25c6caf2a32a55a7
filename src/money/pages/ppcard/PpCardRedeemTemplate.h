#pragma once

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardTemplate.h"

namespace Mm::Scripts::UI::PpCard {

// The card list: one item per card the rules offer.
class PpCardRedeemTemplate : public BasePpCardTemplate {
  public:
    static constexpr std::string_view DefaultItemPrefab = "Prefab/PpCard/PpCardRedeemItemPrefab";

    Engine::Ref<Engine::SceneObject> content;
    std::string itemPrefab;

    // "content": the list's content below the page; "itemPrefab": the item's template path.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateUI_PpCardEnableList(const QuorelCore::Payload& payload);

  private:
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace Mm::Scripts::UI::PpCard
