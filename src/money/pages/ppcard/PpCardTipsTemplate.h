#pragma once

#include <string>

#include "core/timer/TimerTask.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"

namespace Canvas {
class Button;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// How a card is earned: its three steps with their targets, three pictures and a blinking
// hand.
class PpCardTipsTemplate : public BasePpCardDialog {
  public:
    static constexpr float BlinkSeconds = 0.3f;
    static constexpr std::string_view DefaultRowPrefab = "Prefab/PpCard/PpCardTipsItemPrefab";
    static constexpr std::string_view DefaultPicturePrefab = "Prefab/PpCard/PpCardTipsImagePrefab";

    Engine::Ref<Engine::SceneObject> tipsContent;
    Engine::Ref<Engine::SceneObject> pictureContent;
    Engine::Ref<Canvas::Button> okBtn;
    Engine::Ref<Engine::SceneObject> handImg;
    Engine::Ref<Canvas::Text> descText;
    Engine::Ref<Canvas::Text> redeemLabel;
    std::string rowPrefab;
    std::string picturePrefab;

    // "tipsContent", "pictureContent", "okBtn", "handImg", "descText", "redeemLabel": paths;
    // "rowPrefab", "picturePrefab": template paths.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetCard(const ProjectApp::Data::PpCardVO& card);

  private:
    void Blink();

    QuorelCore::TimerTaskPtr m_blinkTimer;
    int32_t m_blinkTicks = 0;
};

}  // namespace Mm::Scripts::UI::PpCard
