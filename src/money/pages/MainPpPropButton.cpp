/*
 * Runs the bubble as a cycle in which each step starts the next from a timer or fade callback:
 * StartCycle waits, Appear fades in, StartCountdown runs the bar down, and Disappear hides the
 * object and calls StartCycle again. Init enters the cycle once, from Start or from a switch
 * message, when the game has started and a reward is allowed. A fetch message for this placement
 * restarts it. The two timer handles and the fade are the state these steps share, and
 * RemoveTimers clears all three before a new cycle begins.
 */
#include "money/pages/MainPpPropButton.h"

#include <string>

#include "canvas/Button.h"
#include "canvas/CanvasGroup.h"
#include "canvas/Graphic.h"
#include "canvas/Slider.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/pages/PpCardOutputPlacement.h"
#include "tween/Tween.h"

namespace Mm::Scripts::UI::GamePlay::Main {

using Logic::GamePlay::PpCardOutputPlacement;
using ProjectApp::GpCardCtrl;

void MainPpPropButton::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"videoBtn", "slider", "sliderImg"});
    proRefreshTime = fields.GetFloat("proRefreshTime", proRefreshTime);
    propLifeTime = fields.GetFloat("propLifeTime", propLifeTime);
}

void MainPpPropButton::Awake() {
    videoBtn = m_parts.Get<Canvas::Button>(*this, "videoBtn");
    slider = m_parts.Get<Canvas::Slider>(*this, "slider");
    sliderImg = m_parts.Get<Canvas::Image>(*this, "sliderImg");
}

void MainPpPropButton::Start() {
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        gpCardCtrl = dynamic_cast<GpCardCtrl*>(registry->GetCtrl("GpCardCtrl"));
    }
    if (Engine::SceneObject* object = GetSceneObject()) {
        canvasGroup = object->GetComponent<Canvas::CanvasGroup>();
    }
    // Joins the inherited listener set, so the base OnDestroy removes it together with the switch
    // listener.
    listeners.Add<&MainPpPropButton::OnFetchSuccessSource>(
        QuorelCore::UICtrlDispatcher::Instance(),
        ProjectApp::UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource, this);
    // The base Start sets mmGlobalCtrl, so it has to run before the check below. It can also reach
    // Init through the overridden UpdateUI_GiftSwitch; isInit then turns the second call into a
    // no-op.
    GiftsSwitchComponent::Start();
    if (mmGlobalCtrl != nullptr && mmGlobalCtrl->isGameStart) {
        Init();
    }
    // A tap on the bubble does nothing; the button only keeps the tap from what lies under it.
    if (Canvas::Button* button = videoBtn.Get()) {
        button->onClick.AddListener([] {});
    }
}

void MainPpPropButton::OnDestroy() {
    GiftsSwitchComponent::OnDestroy();
    RemoveTimers();
}

// Unlike the base, a true payload does not activate the object. It only lets the cycle begin, and
// Appear shows the bubble after the wait.
void MainPpPropButton::UpdateUI_GiftSwitch(const QuorelCore::Payload& payload) {
    if (!SwitchOf(payload)) {
        Hide();
        return;
    }
    if (mmGlobalCtrl != nullptr && mmGlobalCtrl->isGameStart) {
        Init();
    }
}

void MainPpPropButton::On_UpdateUI_GiftCardFetchSuccessSource(const QuorelCore::Payload& payload) {
    const std::string* placement = std::any_cast<std::string>(&payload);
    // A fetch made from another placement carries a different string and leaves the running cycle
    // alone.
    if (placement == nullptr || *placement != PpCardOutputPlacement::mainProp) {
        return;
    }
    // The old timers and fade end before the hide, so no pending step of theirs can show the
    // bubble again.
    RemoveTimers();
    Hide();
    SetProgress(static_cast<float>(LifeTicks));
    if (GpCardCtrl::IsCanRewardCard()) {
        StartCycle();
    }
}

void MainPpPropButton::SetProgress(float value) {
    // The last life tick passes 0, which is dropped here, so the bar stays at its previous value
    // while the bubble fades out.
    if (value <= 0 || value > static_cast<float>(LifeTicks)) {
        return;
    }
    if (Canvas::Slider* bar = slider.Get()) {
        bar->SetValue(value);
    }
    // The canvas's images draw whole; without a slider the bar shows no progress.
}

void MainPpPropButton::Init() {
    if (isInit || !GpCardCtrl::IsCanRewardCard()) {
        return;
    }
    // Set only after the reward check has passed, so a refused call leaves Init open to a later
    // one.
    isInit = true;
    StartCycle();
}

void MainPpPropButton::StartCycle() {
    // Clearing first keeps a single cycle alive, and it happens even when no reward is allowed and
    // no new wait starts.
    RemoveTimers();
    if (!GpCardCtrl::IsCanRewardCard()) {
        return;
    }
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        return;
    }
    Engine::Ref<MainPpPropButton> self(this);
    m_refreshTimer = timer->AddTimer(proRefreshTime, [self](QuorelCore::TimerTask&) {
        if (MainPpPropButton* bubble = self.Get()) {
            // The wait has fired, so its handle is dropped before the next step; IsWaiting turns
            // false and RemoveTimers has no finished task to dispose of.
            bubble->m_refreshTimer.reset();
            bubble->Appear();
        }
    });
}

void MainPpPropButton::Appear() {
    if (Engine::SceneObject* object = GetSceneObject()) {
        object->SetActive(true);
    }
    FadeTo(1.0f, FadeInSeconds, &MainPpPropButton::StartCountdown);
}

void MainPpPropButton::StartCountdown() {
    SetProgress(static_cast<float>(LifeTicks));
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        return;
    }
    Engine::Ref<MainPpPropButton> self(this);
    // The life is split evenly over the ticks: with the defaults, 30 seconds over 100 ticks gives
    // one tick every 0.3 seconds.
    m_lifeTimer = timer->AddRepeatTimer(LifeTicks, propLifeTime / static_cast<float>(LifeTicks),
                                        [self](QuorelCore::TimerTask& task) {
                                            if (MainPpPropButton* bubble = self.Get()) {
                                                bubble->OnLifeTick(task);
                                            }
                                        });
}

// The task counts the ticks still to come when it fires.
void MainPpPropButton::OnLifeTick(QuorelCore::TimerTask& task) {
    SetProgress(static_cast<float>(task.repeatCount));
    // Zero marks the final tick. The handle is released without Dispose, since the task has no
    // ticks left, and IsCounting turns false before the fade out starts.
    if (task.repeatCount == 0) {
        m_lifeTimer.reset();
        FadeTo(0.0f, FadeOutSeconds, &MainPpPropButton::Disappear);
    }
}

void MainPpPropButton::Disappear() {
    Hide();
    // StartCycle asks again whether a reward is allowed; if not, the bubble stays hidden with no
    // wait running.
    StartCycle();
}

// The fades belong to the cycle too: a cycle restarted while one runs must not get a second
// countdown from the old fade's end.
void MainPpPropButton::RemoveTimers() {
    // The loop goes over pointers to the handles so that reset clears the members themselves and
    // not copies of them.
    for (QuorelCore::TimerTaskPtr* task : {&m_refreshTimer, &m_lifeTimer}) {
        if (*task) {
            (*task)->Dispose();
            task->reset();
        }
    }
    m_fade.Kill();
}

// Replaces any running fade, moves the group's alpha from its present value to the given one and
// then calls `then` on this bubble.
void MainPpPropButton::FadeTo(float alpha, float seconds, void (MainPpPropButton::*then)()) {
    m_fade.Kill();
    Canvas::CanvasGroup* group = canvasGroup.Get();
    Engine::Ref<MainPpPropButton> self(this);
    auto finish = [self, then] {
        if (MainPpPropButton* bubble = self.Get()) {
            // The finished fade is not killed again by what follows it.
            bubble->m_fade = Tween::Tweener();
            (bubble->*then)();
        }
    };
    // Without a canvas group the next step runs at once, so the cycle goes on with no fade.
    if (group == nullptr) {
        finish();
        return;
    }
    Engine::Ref<Canvas::CanvasGroup> target(group);
    m_fade = Tween::To(
                 [target] {
                     const Canvas::CanvasGroup* g = target.Get();
                     return g != nullptr ? g->alpha : 0.0f;
                 },
                 [target](float value) {
                     if (Canvas::CanvasGroup* g = target.Get()) {
                         g->alpha = value;
                     }
                 },
                 alpha, seconds)
                 .SetLink(GetSceneObject())
                 .OnComplete(finish);
}

void MainPpPropButton::Hide() {
    if (Engine::SceneObject* object = GetSceneObject()) {
        object->SetActive(false);
    }
}

}  // namespace Mm::Scripts::UI::GamePlay::Main
