/*
 * Plays one reward flight on a prepared timeline. OnOpen copies the flight's record, places the
 * overlay, aims the icons, lifts the counter to a higher layer and starts the timeline, whose
 * labels then trigger the arrivals and the close. Finish undoes the lift, runs the completion
 * action and reports to the controller, which starts the next flight. Timeline and tween callbacks
 * can fire after the overlay is gone, so they hold weak references or share the record and never
 * rely on the overlay being alive.
 */
#include "activities/flight/RewardTrasitionUI.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/binders/MM202_rewardAni/com_rewardAni.h"
#include "activities/flight/RewardTrasitionUICtrl.h"
#include "money/flight/RewardConst.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/WindowPayload.h"
#include "toolkit/Loader.h"
#include "toolkit/Object.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"
#include "tween/Ease.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

// The counter grows by 12 percent and shrinks back, 0.03 seconds each way.
constexpr float kPulseScale = 1.12f;
constexpr float kPulseTime = 0.03f;

// Gives the timeline's arrival labels, which count from 1: endMove1 to endMove7.
std::string ArrivalLabel(int k) {
    return "endMove" + std::to_string(k);
}

}  // namespace

RewardTrasitionUI::RewardTrasitionUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<RewardTrasitionUICtrl*>(&uiCtrl);
    uiName = "RewardTrasitionUI";
}

void RewardTrasitionUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM202_rewardAni";
    info.assetName = "com_rewardAni";
    info.layerType = QuorelCore::UILayerType::Animation;
    info.isTickUpdate = true;
    info.isNeedUIMask = needMask;
    info.isClosetWorldRaycast = needMask;
    // Without a custom colour the info keeps the mask colour it came with.
    if (maskColor.has_value()) {
        info.uiMaskCustomColor = *maskColor;
    }
}

void RewardTrasitionUI::OnBind() {
    ui = dynamic_cast<UI::MM202_rewardAni::com_rewardAni*>(baseUI);
    gld_reward.clear();
    if (ui == nullptr) {
        LogUtil::LogError("[RewardTrasitionUI]com_rewardAni is not bound");
        return;
    }
    for (Toolkit::Loader* loader :
         {ui->gld_reward1, ui->gld_reward2, ui->gld_reward3, ui->gld_reward4, ui->gld_reward5,
          ui->gld_reward6, ui->gld_reward7}) {
        // Icons missing from the layout are left out, so the list may be shorter than kIconCount
        // and holds no nulls.
        if (loader != nullptr) {
            gld_reward.push_back(loader);
        }
    }
    if (ui->tra_rewardAni != nullptr) {
        std::weak_ptr<BaseUI> self = weak_from_this();
        ui->tra_rewardAni->SetHook("EndAni", [this, self] {
            // The overlay must still exist and still be the one its controller holds; otherwise a
            // late label could close the overlay of a following flight.
            if (self.lock() != nullptr && ctrl != nullptr && ctrl->ui() == this) {
                ctrl->CloseUI({});
            }
        });
    }
}

void RewardTrasitionUI::OnOpen(const QuorelCore::Payload& arg) {
    const auto* info = WindowPayloadAs<RewardTrasitionInfo>(arg);
    // Returning here leaves the timeline stopped, so IsFlying stays false; the controller checks
    // that right after opening and completes the flight itself.
    if (info == nullptr || ui == nullptr || ui->tra_rewardAni == nullptr) {
        LogUtil::LogError("[RewardTrasitionUI]Cannot Play The Flight");
        return;
    }
    // A private copy, because the count-up later overwrites lastValue in it.
    m_info = std::make_shared<RewardTrasitionInfo>(*info);
    callBack = info->callback;
    if (info->setStart) {
        // The overlay is placed by its centre. This must come before SetPosition, which returns
        // the pivot to the corner and converts the target relative to where the overlay now
        // stands.
        ui->SetPivot(0.5f, 0.5f, true);
        QuorelCore::UiKitExtension::SetUIPos(*ui, {info->start.x, info->start.y});
    }
    SetPosition();
    ShowIcons();
    LiftCounter();
    // The end label closes the overlay; the end of the timeline does too, should the art lack it.
    std::weak_ptr<BaseUI> self = weak_from_this();
    ui->tra_rewardAni->Play([this, self] {
        if (self.lock() != nullptr && ctrl != nullptr && ctrl->ui() == this) {
            ctrl->CloseUI({});
        }
    });
}

bool RewardTrasitionUI::IsFlying() const {
    return m_info != nullptr && ui != nullptr && ui->tra_rewardAni != nullptr &&
           ui->tra_rewardAni->Playing();
}

// Converts the counter's root position into the overlay's own coordinates and makes it the end
// point of all seven icons. It needs m_info and has to run before Play, so that the timeline
// starts with the right values and hooks.
void RewardTrasitionUI::SetPosition() {
    ui->SetPivot(0, 0, false);
    const Engine::Vector2 local = ui->RootToLocal(m_info->GetUIPos());
    std::weak_ptr<BaseUI> self = weak_from_this();
    for (int k = 1; k <= kIconCount; ++k) {
        const std::string label = ArrivalLabel(k);
        ui->tra_rewardAni->SetValue(label, local.x, local.y);
        ui->tra_rewardAni->SetHook(label, [this, self] {
            if (self.lock() != nullptr) {
                OnArrive();
            }
        });
    }
}

void RewardTrasitionUI::ShowIcons() {
    const std::string url = m_info->GetRewardURL();
    for (Toolkit::Loader* loader : gld_reward) {
        loader->SetUrl(url);
    }
}

void RewardTrasitionUI::LiftCounter() {
    Toolkit::Object* lifted = m_info->GetHighestObj();
    QuorelCore::UIMgr* mgr = uiMgr != nullptr ? uiMgr : QuorelCore::UIMgr::Instance();
    if (lifted == nullptr || mgr == nullptr) {
        return;
    }
    // Remembered by reference so that Finish can put the object back, or skip it if it has been
    // disposed of by then.
    highestGObject.emplace_back(lifted);
    mgr->SetGObjectUILayer(static_cast<int32_t>(QuorelCore::UILayerType::System), {lifted});
}

// Runs once for each arrival label. The sound is requested every time, but the pulse is skipped
// while an earlier one is still running.
void RewardTrasitionUI::OnArrive() {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance(); audio != nullptr) {
        audio->PlayDynamicEffect(m_info->GetAudio(), 0, true);
    }
    Toolkit::Object* pulsed = m_info->GetScaleObj();
    if (pulsed != nullptr && !mIsScaling) {
        Pulse(*pulsed);
    }
}

void RewardTrasitionUI::Pulse(Toolkit::Object& target) {
    mIsScaling = true;
    // Read while the counter is at rest, which the mIsScaling check in OnArrive ensures for
    // overlapping arrivals. Starting from an enlarged counter would take 1.12 to 1.2544 and then
    // restore the wrong size.
    const Engine::Vector2 scale = target.Scale();
    std::weak_ptr<BaseUI> self = weak_from_this();
    Toolkit::ObjectRef<Toolkit::Object> ref(&target);
    auto done = [self] {
        if (std::shared_ptr<BaseUI> still = self.lock(); still != nullptr) {
            static_cast<RewardTrasitionUI*>(still.get())->mIsScaling = false;
        }
    };
    Toolkit::Tweens::ScaleTo(target, scale * kPulseScale, kPulseTime)
        ->SetEase(Tween::Ease::OutBack)
        .OnComplete([ref, scale, done] {
            Toolkit::Object* back = ref.Get();
            // With the counter gone there is nothing to shrink, but the flag must still be cleared
            // or later arrivals would never pulse.
            if (back == nullptr || back->IsDisposed()) {
                done();
                return;
            }
            Toolkit::Tweens::ScaleTo(*back, scale, kPulseTime)
                ->SetEase(Tween::Ease::OutBack)
                .OnComplete(done);
        });
}

// Needs the record from OnOpen, and must be called before the timeline reaches startMove. The old
// value is shown at once, so the counter does not give away the new total before the icons set
// off.
void RewardTrasitionUI::SetTextAni() {
    if (m_info == nullptr) {
        return;
    }
    Toolkit::Object* field = m_info->GetGTextField();
    if (field == nullptr || m_info->lastValue == m_info->newValue) {
        return;
    }
    ShowCount(*field, *m_info);
    if (ui == nullptr || ui->tra_rewardAni == nullptr) {
        return;
    }
    Toolkit::ObjectRef<Toolkit::Object> ref(field);
    std::shared_ptr<RewardTrasitionInfo> record = m_info;
    // The hook captures the record and a reference to the text, not this overlay.
    ui->tra_rewardAni->SetHook("startMove", [record, ref] {
        // The count runs on after the overlay has closed.
        Toolkit::Tweens::To(static_cast<float>(record->lastValue),
                            static_cast<float>(record->newValue), RewardConst::textTime)
            ->OnUpdate([record, ref](Toolkit::Tweener& tween) {
                // ShowCount prints lastValue, so each step stores its value there first.
                record->lastValue = tween.Value();
                if (Toolkit::Object* text = ref.Get(); text != nullptr && !text->IsDisposed()) {
                    ShowCount(*text, *record);
                }
            });
    });
}

void RewardTrasitionUI::ShowCount(Toolkit::Object& field, const RewardTrasitionInfo& info) {
    // A counter that is not a text field is left untouched.
    auto* text = dynamic_cast<Toolkit::TextField*>(&field);
    if (text == nullptr) {
        return;
    }
    text->SetText(QuorelCore::TextFormat::Of(info.isToInt ? "{0:0}" : "{0:0.00}", info.lastValue));
}

void RewardTrasitionUI::OnClose() {
    Finish();
}

// Covers an overlay destroyed without a close; after a normal close, Finish returns at once.
void RewardTrasitionUI::OnDestroy() {
    Finish();
}

void RewardTrasitionUI::Finish() {
    if (m_finished) {
        return;
    }
    // Set before anything else runs, so that a completion action that closes this overlay again
    // cannot repeat the work.
    m_finished = true;
    std::vector<Toolkit::Object*> lifted;
    for (const auto& ref : highestGObject) {
        if (Toolkit::Object* object = ref.Get(); object != nullptr && !object->IsDisposed()) {
            lifted.push_back(object);
        }
    }
    highestGObject.clear();
    QuorelCore::UIMgr* mgr = uiMgr != nullptr ? uiMgr : QuorelCore::UIMgr::Instance();
    if (!lifted.empty() && mgr != nullptr) {
        mgr->ResetGObjectUILayer(lifted);
    }
    // Moved out before the call, so the overlay no longer holds the action while it runs.
    std::function<void()> action = std::move(callBack);
    callBack = nullptr;
    if (action) {
        action();
    }
    if (ctrl != nullptr) {
        // Comes last: until this call the controller still counts the flight as playing, so a
        // flight requested by the action above waits in the queue and does not open during this
        // close.
        ctrl->OnFlightEnded(*this);
    }
}

}  // namespace ProjectApp
