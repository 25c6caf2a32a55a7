#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "tween/Tweener.h"

namespace Canvas {
class Image;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// One condition of a card: its text, a mark when met, and a red flash when the player tries to
// cash out before it is met.
class PpCardTaskItemTemplate : public Engine::Component {
  public:
    static constexpr float FlashStepSeconds = 0.2f;
    static constexpr int32_t FlashSteps = 4;

    Engine::Ref<Canvas::Image> redFrame;
    Engine::Ref<Engine::SceneObject> statusImg;
    Engine::Ref<Canvas::Text> descText;
    bool completeStatus = false;
    std::function<void()> TipsEndCallback;

    // "redFrame", "statusImg", "descText": paths below the row.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetText(const std::string& text);
    void SetCompleteStatus(bool complete);
    // Flashes the red frame, then hides it and runs TipsEndCallback.
    void Flash();
    bool IsFlashing() const { return m_flash.IsActive(); }

  private:
    void EndFlash();

    ProjectApp::PageParts m_parts;
    Tween::Tweener m_flash;
};

}  // namespace Mm::Scripts::UI::PpCard
