#pragma once

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Button;
class Image;
}  // namespace Canvas

namespace ProjectApp {

// The help dialog: a horizontal drag pages through its pictures, a drag to the left to the next
// one and any other to the previous one, round in both directions; OK closes it.
class HelpTemplate : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
  public:
    Engine::Ref<Canvas::Image> helpImg;
    Engine::Ref<Canvas::Button> okBtn;
    std::vector<Engine::SpritePtr> spritesList;
    float starX = 0;
    bool isMoveRight = false;
    int curPos = 0;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // "helpImg", "okBtn" (paths below the dialog's object) and "spritesList" (sprite paths).
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;

  private:
    std::string m_helpImgPath;
    std::string m_okBtnPath;
};

}  // namespace ProjectApp
