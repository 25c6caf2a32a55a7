#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Canvas {
class Text;
}  // namespace Canvas

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace QuorelCore {

// The money canvas: the one canvas of the template pages, kept across scene loads, with the
// particle effects the reward flights and the flying gift play on it.
class MmCanvas : public Engine::Component {
  public:
    // Sent on the game bus by the hidden test button.
    static constexpr uint32_t TestToolClickId = 19921129;

    static MmCanvas* Instance() { return s_instance.Get(); }
    // The canvas has been initialised in this run.
    static inline bool isStart = false;

    std::vector<Engine::Ref<Engine::ParticleSystem>> Effects;
    Engine::Ref<Engine::SceneObject> EffectGo;
    Engine::Ref<Engine::ParticleSystem> ppkEffect;
    Engine::Ref<Engine::SceneObject> ppkEffectGo;
    Engine::Ref<Engine::ParticleSystem> swanEffect;
    Engine::Ref<Engine::SceneObject> swanEffectGo;
    // The gift-card icon the coin flights show.
    Engine::SpritePtr flyPaypal;
    Engine::Ref<Engine::SceneObject> EffectPPKFlyReward;
    Engine::Ref<Engine::SceneObject> EffectCoinFlyReward;

    Engine::SceneObject* textBtn() const { return m_textBtn.Get(); }
    bool TextBtn() const { return m_TextBtn; }
    // Shows or hides the test button.
    void SetTextBtn(bool isShow);

    void Awake() override;
    void Start() override;

    // The flag is not consulted.
    void PlayCoinEffect(bool isPlay);
    // The flag is not consulted.
    void PlayPPKEffect(bool isPlay);
    void PlaySwanEffect(bool isPlay);
    void PlayBigGiftPPKEffect();
    void PlayBigGiftCoinEffect();
#ifndef NDEBUG
    // A debug build's test operation: asks the cash engine for 300 (the server decides) and
    // toggles the tagged debug log, shown on the test button's second label.
    void OpenLog();
#endif

  private:
    static void PlayFirstChildEffect(Engine::SceneObject* holder);

    static inline Engine::Ref<MmCanvas> s_instance;
    Engine::Ref<Engine::SceneObject> m_textBtn;
    bool m_TextBtn = false;
    std::vector<Engine::Ref<Canvas::Text>> texts;
};

}  // namespace QuorelCore
