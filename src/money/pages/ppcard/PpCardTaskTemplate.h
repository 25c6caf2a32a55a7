#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"
#include "money/pages/ppcard/PpCardFace.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

class PpCardTaskItemTemplate;

// A card's three conditions; once all are met its cash-out asks the rules whether the card
// may be cashed out now.
class PpCardTaskTemplate : public BasePpCardDialog {
  public:
    static constexpr std::string_view DefaultRowPrefab = "Prefab/PpCard/PpCardTaskItemPrefab";

    Engine::Ref<Canvas::Button> balanceBtn;
    Engine::Ref<Canvas::Button> tipsBtn;
    Engine::Ref<Canvas::Button> cashOutBtn;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Canvas::Text> descText;
    std::string rowPrefab;
    PpCardFace face;
    std::optional<ProjectApp::Data::PpCardVO> card;
    std::vector<Engine::Ref<PpCardTaskItemTemplate>> rows;

    // "balanceBtn", "tipsBtn", "cashOutBtn", "content", "descText" and the face's parts;
    // "rowPrefab": the row's template path.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetCard(const ProjectApp::Data::PpCardVO& value);
    void SetPicture(bool isPpk, const std::string& text);
    void OnCashOutClick();
    void OnBalanceClick();
    void OnTipsClick();
    void UpdateUI_PpCardInventoryStatus(const QuorelCore::Payload& payload);

  private:
    void ClearRows();

    QuorelCore::ListenerSet m_listeners;
};

}  // namespace Mm::Scripts::UI::PpCard
