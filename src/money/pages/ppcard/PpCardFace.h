#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Image;
class Text;
}  // namespace Canvas

namespace Engine {
class Component;
class TemplateFields;
}  // namespace Engine

namespace ProjectApp {
class PageParts;
}  // namespace ProjectApp

namespace Mm::Scripts::UI::PpCard {

// The card's picture on the task and confirm pages: the PayPal or Amazon sprite, the value
// text and the cash-out label that goes with the kind.
class PpCardFace {
  public:
    static constexpr std::string_view PpkLabel = "CASH OUT";
    static constexpr std::string_view OtherLabel = "EXCHANGE";

    Engine::Ref<Canvas::Image> image;
    Engine::Ref<Canvas::Text> valueText;
    Engine::Ref<Canvas::Text> cashOutLabel;
    Engine::SpritePtr ppSprite;
    Engine::SpritePtr amazonSprite;
    bool mIsPpk = false;
    std::string mMsg;

    // Reads "image", "valueText", "cashOutLabel" (paths) and "ppSprite", "amazonSprite"
    // (resource paths).
    static void Read(ProjectApp::PageParts& parts, const Engine::TemplateFields& fields);
    void Resolve(const Engine::Component& page, const ProjectApp::PageParts& parts);
    void Show(bool isPpk, const std::string& text);
};

}  // namespace Mm::Scripts::UI::PpCard
