#pragma once

#include "engine/scene/Ref.h"
#include "presentation/screens/pages/BasePage.h"
#include "tween/Sequence.h"

namespace Canvas {
class Button;
}  // namespace Canvas

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace QuorelCore {

// A page with a close button, the shared dialog background behind its content and an opening
// that pops its single content child up from small, whatever the game's time scale.
class BaseDialog : public BasePage {
  public:
    static constexpr float PopScale = 1.2f;
    static constexpr float PopSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.1f;
    static constexpr float StartScale = 0.1f;

    Engine::Ref<Canvas::Button> closeBtn;
    // The content the opening scales; none when the dialog has more than one child.
    Engine::Ref<Engine::SceneObject> aniTransform;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The background and the opening; dialogs call it before their first frame.
    void ShowBg();
    void PlayOpenAni();
    // Destroys the dialog's object; dialogs may do otherwise.
    virtual void OnCloseBtnClick();
    static void DestoryChildrens(Engine::SceneObject* parent);

  private:
    Tween::Sequence m_openAni;
};

}  // namespace QuorelCore
