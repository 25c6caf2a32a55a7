/*
 * Plays praise banners with fireworks and holds one stage-clear banner ready while the screen is
 * open. Both kinds are added to the toolkit's root, not to this screen's component, so each needs
 * its own removal. The stage-clear banner is created hidden in OnOpenBefore, shown through
 * PlayPassAnim and taken down in OnClose. A praise banner removes itself when its transition ends,
 * which may be after the screen has closed.
 */
#include "puzzle/screens/EncourageUI.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/timer/RoutineMgr.h"
#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/screens/EncourageUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G501_encourage/com_container.h"
#include "puzzle/screens/binders/G501_encourage/com_encourage.h"
#include "toolkit/Root.h"
#include "toolkit/Transition.h"

namespace ProjectApp {

namespace {

struct Praise {
    const char* sound;
    int32_t fireworks;
};
// Indexed by the numeric value of AnimType, so the order must follow that enum. Index 0 gives
// music_good with two bursts, index 3 music_Amazing with five.
constexpr std::array<Praise, 4> Praises = {
    Praise{"music_good", 2}, {"music_great", 3}, {"music_Excellent", 4}, {"music_Amazing", 5}};

Toolkit::Transition* PraiseTransition(UI::G501_encourage::com_encourage& com,
                                      EncourageUI::AnimType type) {
    switch (type) {
        case EncourageUI::AnimType::Good:
            return com.tra_good;
        case EncourageUI::AnimType::Great:
            return com.tra_great;
        case EncourageUI::AnimType::Excellent:
            return com.tra_excellent;
        // Amazing has no case of its own and lands here, as would any value added to the enum
        // later.
        default:
            return com.tra_amazing;
    }
}

}  // namespace

EncourageUI::EncourageUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<EncourageUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void EncourageUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G501_encourage";
    info.assetName = "com_container";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void EncourageUI::OnBind() {
    ui = dynamic_cast<UI::G501_encourage::com_container*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[EncourageUI]The bound component is not a com_container");
    }
}

void EncourageUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr) {
        return;
    }
    std::unique_ptr<UI::G501_encourage::com_encourage> banner =
        UI::G501_encourage::com_encourage::CreateInstance();
    banner->SetVisible(false);
    banner->SetSortingOrder(100);
    banner->SetTouchable(false);
    // The root owns the banner from here on and passUi only points to it. Without a root it stays
    // null, and the methods that use it test for that.
    passUi = root->Add(std::move(banner));
    if (uiMgr != nullptr) {
        uiMgr->SetGObjectUILayer(static_cast<int32_t>(QuorelCore::UILayerType::Normal), {passUi});
    }
}

// Marks the screen as gone first, so that praise banners still playing no longer touch its
// counter, then takes the stage-clear banner back from the root.
void EncourageUI::OnClose() {
    *mAlive = false;
    if (passUi == nullptr) {
        return;
    }
    if (uiMgr != nullptr) {
        uiMgr->ResetGObjectUILayer({passUi});
    }
    passUi->tra_Pass->Stop(true, false);
    std::unique_ptr<Toolkit::Object> banner = passUi->RemoveFromParent();
    // Cleared at once, so a later PlayPassAnim or SetPassActive does nothing instead of reaching a
    // removed banner.
    passUi = nullptr;
    // Removal hands ownership back, and the banner is kept to the end of the frame rather than
    // destroyed in the middle of it.
    Toolkit::Root::KeepUntilFrameEnd(std::move(banner));
}

void EncourageUI::PlayAnim(AnimType type) {
    const Praise& praise = Praises[static_cast<std::size_t>(type)];
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root != nullptr) {
        std::unique_ptr<UI::G501_encourage::com_encourage> made =
            UI::G501_encourage::com_encourage::CreateInstance();
        // Looked up before the banner is handed to the root. If the transition is missing, the
        // banner is dropped here, as nothing would ever remove it; the sound and fireworks still
        // play.
        Toolkit::Transition* transition = PraiseTransition(*made, type);
        if (transition != nullptr) {
            made->SetTouchable(false);
            UI::G501_encourage::com_encourage* shown = root->Add(std::move(made));
            ++mPraiseCount;
            std::weak_ptr<bool> alive = mAlive;
            transition->Play([this, shown, alive] {
                // The screen may be destroyed or closed by now. The weak flag covers both: the
                // lock fails, or the value is false, and the counter behind this is left alone.
                if (const auto live = alive.lock(); live && *live) {
                    --mPraiseCount;
                }
                // This runs from the banner's own transition, so destroying the banner here would
                // pull the transition away beneath its callback.
                Toolkit::Root::KeepUntilFrameEnd(shown->RemoveFromParent());
            });
        }
    }
    PuzzleScreenUtil::PlaySound(praise.sound);
    PlayFireWorksEffect(praise.fireworks);
}

void EncourageUI::PlayFireWorksEffect(int32_t count) {
    if (count > 0) {
        QuorelCore::RoutineMgr::Instance()->StartRoutine(CoFireWorks(count));
    }
}

Engine::Routine EncourageUI::CoFireWorks(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // The wait comes before each burst, the first included, so five bursts spread over 3 to 5
        // seconds.
        co_await Engine::Wait::Seconds{Engine::Random::Range(0.6f, 1.0f)};
        const int32_t k = Engine::Random::Range(0, 5);
        const Engine::Vector3 at{Engine::Random::Range(-3.0f, 3.0f),
                                 Engine::Random::Range(2.5f, 6.5f), 0};
        const float scale = Engine::Random::Range(0.5f, 0.7f);
        EffectSystem::PlayEffect(
            std::string(FireworksPath) + std::to_string(k), at, 1.0f, nullptr,
            [scale](Engine::SceneObject* effect) {
                if (effect != nullptr) {
                    effect->GetTransform().SetLocalScale({scale, scale, scale});
                }
            });
        PuzzleScreenUtil::PlaySound("fireworks_0" + std::to_string(Engine::Random::Range(0, 3)));
    }
}

void EncourageUI::PlayPassAnim(bool needAnim) {
    if (passUi == nullptr) {
        return;
    }
    passUi->SetVisible(true);
    passUi->tra_Pass->Play();
    if (needAnim) {
        PuzzleScreenUtil::PlaySound("StageClear");
    } else {
        // Without animation the transition is started and stopped within the same call, and no
        // sound is played.
        passUi->tra_Pass->Stop(true, false);
    }
}

void EncourageUI::SetPassActive(bool active) {
    if (passUi != nullptr) {
        passUi->SetVisible(active);
    }
}

void EncourageUI::HidePassUi() {
    SetPassActive(false);
}

// Reports the banner's actual visibility, so it is false before opening, after closing and after
// HidePassUi.
bool EncourageUI::HasShowPassUi() const {
    return passUi != nullptr && passUi->Visible();
}

}  // namespace ProjectApp
