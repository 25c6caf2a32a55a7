/*
 * Shows a cash reward, pays it when collected and plays a flight of pieces to the balance. Start
 * fixes the amount through ShowReward, so placement and custom amount must be set before it. A tap
 * on collect goes straight to VideoAdCallback for a free reward, otherwise through a video ad;
 * that callback pays, reports and starts the flight, whose timers close the dialog. m_shownReward
 * carries the amount from display to payment, and m_collected keeps the payment to one.
 */
#include "money/pages/GiftCardRewardTemplate.h"

#include <cmath>
#include <numbers>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "money/cash/GpCardCtrl.h"
#include "money/common/MmLocalPrefsKey.h"
#include "money/config/MmConfig.h"
#include "money/translate/TranslatorTools.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "tween/Shortcuts.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

// A piece grows and scatters from 0 to 0.25 seconds, rests until 0.75, then flies and shrinks
// until 1.25. FlyDelay must stay at or above GrowSeconds, or the two pairs of tweens would overlap
// on the same transform.
constexpr float GrowSeconds = 0.25f;
constexpr float FlySeconds = 0.5f;
constexpr float FlyDelay = 0.75f;
constexpr float PieceStartScale = 0.1f;
constexpr float PieceMinScale = 1.3f;
constexpr float PieceMaxScale = 2.0f;

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Sets up both phases at once and leaves their order to the delays. The piece first swells from
// 0.1 to a random size between 1.3 and 2, then shrinks back to 0.1 on its way to the target.
void FlyPiece(Engine::SceneObject& piece, std::vector<Engine::Vector3>& used,
              Engine::Vector3 target) {
    Engine::Transform& transform = piece.GetTransform();
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalScale({PieceStartScale, PieceStartScale, PieceStartScale});
    Tween::Scale(transform, Engine::Random::Range(PieceMinScale, PieceMaxScale), GrowSeconds)
        .SetEase(Tween::Ease::OutQuad)
        .SetLink(&piece);
    Tween::Scale(transform, PieceStartScale, FlySeconds)
        .SetDelay(FlyDelay)
        .SetEase(Tween::Ease::InQuad)
        .SetLink(&piece);
    // The scatter point is an offset, so this move is relative; the later one goes to the target
    // as an absolute position.
    Tween::Move(transform, GiftCardRewardTemplate::GetNextEndPos(used), GrowSeconds)
        .SetRelative()
        .SetEase(Tween::Ease::OutQuad)
        .SetLink(&piece);
    Tween::Move(transform, target, FlySeconds)
        .SetDelay(FlyDelay)
        .SetEase(Tween::Ease::InQuad)
        .SetLink(&piece);
}

}  // namespace

void GiftCardRewardTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "giftCardBtn", "rewardText", "collectBtn", "rewardTypeImg",
                          "desText", "btnText"});
    flightEffect = fields.GetString("flightEffect", "");
}

void GiftCardRewardTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    giftCardBtn = m_parts.Get<Canvas::Button>(*this, "giftCardBtn");
    rewardText = m_parts.Get<Canvas::Text>(*this, "rewardText");
    collectBtn = m_parts.Get<Canvas::Button>(*this, "collectBtn");
    rewardTypeImg = m_parts.Get<Canvas::Image>(*this, "rewardTypeImg");
    desText = m_parts.Get<Canvas::Text>(*this, "desText");
    btnText = m_parts.Get<Canvas::Text>(*this, "btnText");
    BaseDialog::Awake();
}

void GiftCardRewardTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        // ShowReward and the collect both depend on this pointer: without the controller no amount
        // is shown and a tap pays nothing.
        gpCardCtrl = dynamic_cast<GpCardCtrl*>(registry->GetCtrl("GpCardCtrl"));
    }
    if (gpCardCtrl != nullptr) {
        ShowReward();
    }
    m_listeners.Add<&GiftCardRewardTemplate::OnUpdateUI_GiftCardUpdateCredit>(
        QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_GiftCardUpdateCredit, this);
    if (Canvas::Button* button = collectBtn.Get()) {
        Engine::Ref<GiftCardRewardTemplate> self(this);
        button->onClick.AddListener([self] {
            if (GiftCardRewardTemplate* dialog = self.Get()) {
                dialog->OnCollectBtnClick();
            }
        });
    }
    if (Canvas::Text* text = desText.Get()) {
        Mm::Scripts::TranslatorTools::Translate(*text, DesKey);
    }
    if (Canvas::Text* text = btnText.Get()) {
        Mm::Scripts::TranslatorTools::Translate(*text, BtnKey);
    }
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_impression();
    }
}

// The amount is fixed here: the collect pays this one, whatever the engine draws meanwhile.
void GiftCardRewardTemplate::ShowReward() {
    m_shownReward = IsCustomReward() ? m_customReward : GpCardCtrl::NextReward();
    if (Canvas::Text* text = rewardText.Get()) {
        text->text = QuorelCore::TextFormat::Of("+${0}", m_shownReward);
    }
    if (GpCardCtrl::IsFreeReward()) {
        if (Canvas::Image* mark = rewardTypeImg.Get()) {
            mark->GetSceneObject()->SetActive(false);
        }
    }
}

void GiftCardRewardTemplate::OnDestroy() {
    BaseDialog::OnDestroy();
    m_listeners.RemoveAll();
    // Also runs for a dialog closed without collecting. After a collect it replaces the time
    // stored at the payment.
    StoreOutputTime();
}

void GiftCardRewardTemplate::OnCollectBtnClick() {
    // Counted before the checks, so taps that lead to no payment are included.
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_click();
    }
    if (gpCardCtrl == nullptr) {
        return;
    }
    if (GpCardCtrl::IsFreeReward()) {
        LogUtil::Log("[GiftCardRewardTemplate] free reward, no video");
        VideoAdCallback(true);
        return;
    }
    ChannelMgr* channel = ChannelMgr::Instance();
    if (channel == nullptr) {
        return;
    }
    // The ad answers later, when the dialog may be gone; the Ref then keeps the reward from being
    // paid through a dead object.
    Engine::Ref<GiftCardRewardTemplate> self(this);
    channel->ShowMMVideoAd(
        [self](bool earned) {
            // The button is still enabled here, so the player can try again. The toast does not
            // use the dialog and appears even if that has closed.
            if (!earned) {
                if (QuorelCore::BaseChannel* native = QuorelCore::Channel::Current()) {
                    native->toast(LanguageCtrl::Instance()->Get(
                        Data::LanguageVOSKey::Video_is_loading_Please_try_again));
                }
                return;
            }
            if (GiftCardRewardTemplate* dialog = self.Get()) {
                dialog->VideoAdCallback(true);
            }
        },
        std::string(VideoPlacement));
}

void GiftCardRewardTemplate::VideoAdCallback(bool earned) {
    Canvas::Button* button = collectBtn.Get();
    // A second earned callback, for example from two taps that each started an ad, stops here at
    // m_collected.
    if (button == nullptr || !earned || gpCardCtrl == nullptr || m_collected) {
        return;
    }
    // Set before the payment, so a callback that arrives during the calls below cannot pay again.
    m_collected = true;
    button->SetEnabled(false);
    // Pays the amount on display. A custom reward passes no placement to the controller, while the
    // event and the bus message below still carry it.
    gpCardCtrl->SpecifiedFetchReward(
        m_shownReward, IsCustomReward() ? std::string_view() : m_outputPlacement, false);
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEventWithParam(SuccessEvent, m_outputPlacement);
    }
    if (QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance()) {
        bus->Dispatch(UICtrlMsg::UpdateUI_GiftCardFetchSuccessSource,
                      QuorelCore::Payload(m_outputPlacement));
    }
    StoreOutputTime();
    Engine::Ref<GiftCardRewardTemplate> self(this);
    PlayCollectAni([self] {
        if (GiftCardRewardTemplate* dialog = self.Get()) {
            dialog->OnCloseBtnClick();
        }
    });
}

// A configured end position wins as soon as one coordinate is not zero, so {0, 5, 0} is used and
// {0, 0, 0} counts as unset. The fallback is the gift card button's position, or zero without that
// button.
Engine::Vector3 GiftCardRewardTemplate::FlightTarget() const {
    const auto& config = Mm::Scripts::MmConfig::customConfig;
    if (config != nullptr) {
        const Mm::Scripts::Position3 end = config->FlyGiftCardEndPos;
        if (end.x != 0 || end.y != 0 || end.z != 0) {
            return {end.x, end.y, end.z};
        }
    }
    const Canvas::Button* button = giftCardBtn.Get();
    return button != nullptr ? button->GetSceneObject()->GetTransform().Position()
                             : Engine::Vector3::Zero();
}

void GiftCardRewardTemplate::PlayCollectAni(std::function<void()> onComplete) {
    // The effect becomes a sibling of the dialog, not a child, so closing the dialog does not take
    // the flight with it.
    Engine::SceneObject* parent = GetSceneObject()->Parent();
    Engine::SceneObject* effect =
        flightEffect.empty() ? nullptr : Engine::Resources::Instantiate(flightEffect, parent);
    if (effect == nullptr) {
        return;
    }
    Engine::SceneObject* root = effect->FindChild(FlightRoot);
    if (root == nullptr) {
        // Without the flight root there is nothing to animate, so the fresh effect is removed
        // instead of being left on screen.
        Engine::Object::Destroy(effect);
        return;
    }
    effect->SetAsLastSibling();
    root->GetTransform().SetLocalPosition(Engine::Vector3::One());
    // Shared by the whole loop, so each piece can keep its distance from those placed before it.
    std::vector<Engine::Vector3> used;
    const Engine::Vector3 target = FlightTarget();
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        FlyPiece(*root->GetChild(i), used, target);
    }
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    if (timer == nullptr) {
        return;
    }
    Engine::Ref<GiftCardRewardTemplate> self(this);
    // The completion passed by VideoAdCallback asks for the same close; its Ref makes that a no-op
    // once the dialog is gone.
    timer->AddTimer(CloseAfter, [self](QuorelCore::TimerTask&) {
        if (GiftCardRewardTemplate* dialog = self.Get()) {
            dialog->OnCloseBtnClick();
        }
    });
    // MmUIToolCtrl::CloseAllPages destroys everything under the pages' root, which can include
    // this effect before the timer fires, hence the Ref.
    Engine::Ref<Engine::SceneObject> effectRef(effect);
    timer->AddTimer(FinishAfter, [onComplete, effectRef](QuorelCore::TimerTask&) {
        if (onComplete) {
            onComplete();
        }
        if (Engine::SceneObject* object = effectRef.Get()) {
            Engine::Object::Destroy(object);
        }
    });
}

// Draws a random angle and length until the point keeps its spacing from the used ones, then
// records it there. At 90 degrees and length 100 the point is about (0, 100).
Engine::Vector3 GiftCardRewardTemplate::GetNextEndPos(std::vector<Engine::Vector3>& used) {
    Engine::Vector3 point;
    // The first draw plus ScatterRedraws further ones; if all are crowded the last is taken, so
    // the search ends even when there is no room.
    for (int draw = 0; draw <= ScatterRedraws; ++draw) {
        const float degrees = static_cast<float>(Engine::Random::Range(0, 360));
        const float length =
            ScatterBase * Engine::Random::Range(ScatterMinFactor, ScatterMaxFactor);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        point = {std::cos(radians) * length, std::sin(radians) * length, 0.0f};
        bool crowded = false;
        for (const Engine::Vector3& other : used) {
            // A point exactly ScatterSpacing away is still accepted.
            crowded = crowded || Distance(other, point) < ScatterSpacing;
        }
        if (!crowded) {
            break;
        }
    }
    used.push_back(point);
    return point;
}

void GiftCardRewardTemplate::StoreOutputTime() {
    // The time is stored as text, so whoever reads this key has to parse it back into a number.
    Engine::PrefsStore::Shared().SetString(
        Mm::Scripts::MmLocalPrefsKey::mmOutputTime,
        QuorelCore::TextFormat::FloatText(Engine::Time::ScaledTime()));
}

}  // namespace ProjectApp
