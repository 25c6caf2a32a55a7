#pragma once

#include <optional>

#include "data/tables/money/PpCardVOModel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"

namespace Canvas {
class Button;
class Image;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// One card of the list: its value and kind; a tap leads to its tasks once the player has
// agreed to the privacy notice.
class PpCardRedeemItemTemplate : public Engine::Component {
  public:
    Engine::Ref<Canvas::Button> itemBtn;
    Engine::Ref<Canvas::Text> rewardText;
    Engine::Ref<Canvas::Image> image;
    Engine::SpritePtr ppSprite;
    Engine::SpritePtr amazonSprite;
    std::optional<ProjectApp::Data::PpCardVO> card;

    // "itemBtn", "rewardText", "image": paths ("." the item itself); "ppSprite",
    // "amazonSprite": resource paths.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;

    void SetCard(const ProjectApp::Data::PpCardVO& value);
    void OnItemClick();

  private:
    ProjectApp::PageParts m_parts;
};

}  // namespace Mm::Scripts::UI::PpCard
