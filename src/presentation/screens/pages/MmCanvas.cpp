/*
 * Sets up a canvas that outlives scene loads and plays particle effects on it. Awake publishes the
 * instance; Start then makes the object persistent, runs the root UI hook on it, and wires and
 * hides the test button. To play an effect, the holder object is switched on first and its
 * particle system played after; null references are skipped along the way.
 */
#include "presentation/screens/pages/MmCanvas.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/GameDispatcher.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "util/scene/EngineObjectUtil.h"

namespace QuorelCore {

namespace {

void Activate(Engine::SceneObject* object) {
    if (object != nullptr && !object->ActiveSelf()) {
        object->SetActive(true);
    }
}

}  // namespace

void MmCanvas::Awake() {
    s_instance = this;
}

void MmCanvas::Start() {
    // The flag is static and so shared by all instances: once one canvas has run the body below, a
    // later one returns here with its own m_textBtn still unset.
    if (isStart) {
        return;
    }
    isStart = true;
    EngineObjectUtil::SetDontDestroyOnLoad(GetSceneObject());
    if (MmPageSeams::initMmRootUI) {
        MmPageSeams::initMmRootUI(*GetSceneObject());
    }
    // Looked up once and kept, as SetTextBtn and OpenLog work through this reference.
    m_textBtn = GetSceneObject()->FindChild("TestTool");
    if (Engine::SceneObject* test = m_textBtn.Get(); test != nullptr) {
        if (auto* button = test->GetComponent<Canvas::Button>(); button != nullptr) {
            // Captures nothing and asks for the bus on each click, so the handler does not depend
            // on this canvas.
            button->onClick.AddListener([] {
                if (GameDispatcher* bus = GameDispatcher::Instance(); bus != nullptr) {
                    bus->Dispatch(TestToolClickId);
                }
            });
        }
    }
    SetTextBtn(false);
}

void MmCanvas::SetTextBtn(bool isShow) {
    // Recorded even when there is no button object, so TextBtn() gives the last request rather
    // than what is on screen.
    m_TextBtn = isShow;
    if (Engine::SceneObject* test = m_textBtn.Get(); test != nullptr) {
        test->SetActive(isShow);
    }
}

void MmCanvas::PlayCoinEffect(bool /*isPlay*/) {
    Activate(EffectGo.Get());
    for (const Engine::Ref<Engine::ParticleSystem>& effect : Effects) {
        if (Engine::ParticleSystem* system = effect.Get(); system != nullptr) {
            system->Play();
        }
    }
}

void MmCanvas::PlayPPKEffect(bool /*isPlay*/) {
    Activate(ppkEffectGo.Get());
    if (Engine::ParticleSystem* system = ppkEffect.Get(); system != nullptr) {
        system->Play();
    }
}

void MmCanvas::PlaySwanEffect(bool isPlay) {
    if (Engine::SceneObject* holder = swanEffectGo.Get(); holder != nullptr) {
        holder->SetActive(isPlay);
    }
    if (Engine::ParticleSystem* system = swanEffect.Get(); system != nullptr) {
        if (isPlay) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void MmCanvas::PlayBigGiftPPKEffect() {
    PlayFirstChildEffect(EffectPPKFlyReward.Get());
}

void MmCanvas::PlayBigGiftCoinEffect() {
    PlayFirstChildEffect(EffectCoinFlyReward.Get());
}

void MmCanvas::PlayFirstChildEffect(Engine::SceneObject* holder) {
    if (holder == nullptr) {
        return;
    }
    Activate(holder);
    if (auto* system = holder->GetComponentInChildren<Engine::ParticleSystem>();
        system != nullptr) {
        system->Play();
    }
}

#ifndef NDEBUG
void MmCanvas::OpenLog() {
    if (MmPageSeams::requestCashReward) {
        MmPageSeams::requestCashReward(300);
    }
    // The labels are gathered on the first call that finds some and reused afterwards.
    if (texts.empty()) {
        if (Engine::SceneObject* test = m_textBtn.Get(); test != nullptr) {
            for (Canvas::Text* label : test->GetComponentsInChildren<Canvas::Text>(true)) {
                texts.emplace_back(label);
            }
        }
    }
    // Without the hook the state counts as closed, and the label says so.
    const bool isOpen = MmPageSeams::toggleDebugLog ? MmPageSeams::toggleDebugLog() : false;
    // Index 1 is the second label, so at least two are needed.
    if (texts.size() >= 2) {
        if (Canvas::Text* second = texts[1].Get(); second != nullptr) {
            second->text = isOpen ? "Log is Open" : "Log is Close";
        }
    }
}
#endif

}  // namespace QuorelCore
