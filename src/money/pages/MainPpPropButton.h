#pragma once

#include "core/bus/Payload.h"
#include "core/timer/TimerTask.h"
#include "engine/scene/Ref.h"
#include "money/pages/GiftsSwitchComponent.h"
#include "money/pages/PageParts.h"
#include "tween/Tweener.h"

namespace Canvas {
class Button;
class CanvasGroup;
class Image;
class Slider;
}  // namespace Canvas

namespace ProjectApp {
class GpCardCtrl;
}  // namespace ProjectApp

namespace Mm::Scripts::UI::GamePlay::Main {

// The in-level cash bubble: while cash may be given it comes back every `proRefreshTime`
// seconds, fades in, counts its life down on its progress bar and fades out again.
class MainPpPropButton : public GiftsSwitchComponent {
  public:
    static constexpr int32_t LifeTicks = 100;
    static constexpr float FadeInSeconds = 1.5f;
    static constexpr float FadeOutSeconds = 0.8f;

    Engine::Ref<Canvas::Button> videoBtn;
    Engine::Ref<Canvas::Slider> slider;
    Engine::Ref<Canvas::Image> sliderImg;
    float proRefreshTime = 300;
    float propLifeTime = 30;
    bool isInit = false;
    ProjectApp::GpCardCtrl* gpCardCtrl = nullptr;
    Engine::Ref<Canvas::CanvasGroup> canvasGroup;

    // "videoBtn", "slider", "sliderImg": paths below the object; "proRefreshTime" and
    // "propLifeTime" in seconds.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateUI_GiftSwitch(const QuorelCore::Payload& payload) override;
    virtual void On_UpdateUI_GiftCardFetchSuccessSource(const QuorelCore::Payload& payload);

    // Ignored outside (0, 100].
    void SetProgress(float value);
    bool IsWaiting() const { return m_refreshTimer != nullptr; }
    bool IsCounting() const { return m_lifeTimer != nullptr; }

  private:
    void Init();
    void StartCycle();
    void Appear();
    void StartCountdown();
    void OnLifeTick(QuorelCore::TimerTask& task);
    void Disappear();
    void RemoveTimers();
    void FadeTo(float alpha, float seconds, void (MainPpPropButton::*then)());
    void Hide();
    void OnFetchSuccessSource(const QuorelCore::Payload& payload) {
        On_UpdateUI_GiftCardFetchSuccessSource(payload);
    }

    ProjectApp::PageParts m_parts;
    QuorelCore::TimerTaskPtr m_refreshTimer;
    QuorelCore::TimerTaskPtr m_lifeTimer;
    Tween::Tweener m_fade;
};

}  // namespace Mm::Scripts::UI::GamePlay::Main
