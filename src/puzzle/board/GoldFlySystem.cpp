/*
 * Turns each cleared gold block into a payout: a trail flies from the block to a money counter, a
 * spark plays there, and the coins or cash are paid when the spark ends. The kind of money and the
 * cash amount are settled at launch and carried through the callbacks, so a later change of
 * settings does not alter a flight under way. Trail holders are kept in mTrails and reused. If the
 * trail or the spark cannot be shown, the same payment is still made by a timer or directly.
 */
#include "puzzle/board/GoldFlySystem.h"

#include <any>
#include <cmath>
#include <functional>
#include <memory>

#include "core/bus/GameDispatcher.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIInfo.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardFlight.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "toolkit/Graph.h"
#include "toolkit/ObjectRef.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {
using Listener = QuorelCore::GameDispatcher::ListenerType;
constexpr const char* GoldRowKey = "GoldBlockReward";
}  // namespace

GoldFlySystem::GoldFlySystem(QuorelCore::BaseECSWorld* world) : BaseSystem(world) {
    QuorelCore::GameDispatcher::Instance()->AddListener(
        GamePlayMsg::EliminateGoldBlock, Listener::Of<&GoldFlySystem::OnEliminateGoldBlock>(this));
}

// Holders are released first, then the listener is removed with the same method and object it was
// added with. The bus is checked for null because it may already be gone.
GoldFlySystem::~GoldFlySystem() {
    for (const std::unique_ptr<BoardFlight>& trail : mTrails) {
        trail->Release();
    }
    if (QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance()) {
        bus->RemoveListener(GamePlayMsg::EliminateGoldBlock,
                            Listener::Of<&GoldFlySystem::OnEliminateGoldBlock>(this));
    }
}

// Cash needs both the table value to be exactly 1 and the gift switch to be on; otherwise the
// block pays coins.
bool GoldFlySystem::IsPaypleReward() {
    return Data::AppCommonVOStatic::EachFlyOpenPayple == 1 && BoardRewardGate::IsGiftSwitchOn();
}

// Picks a point between the two table bounds and rounds it to cents. With bounds 0.2 and 0.5 and a
// random value of 0.42, 0.326 becomes 0.33. An empty table gives 0, and a single entry serves as
// both bounds.
float GoldFlySystem::DrawCashReward() {
    const auto& range = Data::AppCommonVOStatic::EachFlyPayPleReward;
    const float low = range.size() > 0 ? range[0] : 0.0f;
    const float high = range.size() > 1 ? range[1] : low;
    const float value = low + (high - low) * Engine::Random::Value();
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

void GoldFlySystem::OnEliminateGoldBlock(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so a wrong message is logged and dropped.
    const auto* config = std::any_cast<BlockUnitEntity::EliminateConfig>(&payload);
    if (config == nullptr) {
        LogUtil::LogError("[GoldFlySystem] EliminateGoldBlock without the block's record");
        return;
    }
    CreateFlyGold(LevelEntity::CoordinateToPos(config->coord.x, config->coord.y), config->color);
}

void GoldFlySystem::CreateFlyGold(Engine::Vector3 position, uint8_t colour) {
    const bool cash = IsPaypleReward();
    BoardFlight& trail = FreeTrailHolder();
    const bool drawn = trail.Take(TrailPath, position);
    if (drawn) {
        ShowTrailIcon(*trail.Object(), cash);
    }
    // Up to 0.15 seconds of extra flight spreads out the landings of blocks cleared together. The
    // cash amount is drawn for coin blocks too, where it goes unused.
    const float jitter = Engine::Random::Range(0.0f, 0.15f);
    const float reward = DrawCashReward();
    if (!drawn) {
        LandLater(position, cash, jitter, reward);
        return;
    }
    FlyTrail(trail, cash, colour, jitter, reward);
}

void GoldFlySystem::FlyTrail(BoardFlight& trail, bool cash, uint8_t colour, float jitter,
                             float reward) {
    const Engine::Vector2 from = trail.HolderPos();
    // The target is converted to the holder's own space so that it can be compared with HolderPos;
    // the distance then sets the flight time. Offsets of 300 and 400 give 500, hence 500 /
    // FlySpeed seconds plus the jitter.
    const Engine::Vector2 to = trail.ToHolderSpace(WorldMoneyGate::CounterAnchor(cash));
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    TintTrail(*trail.Object(), colour);
    BoardFlight* flying = &trail;
    trail.Fly(to, distance / FlySpeed + jitter, Tween::Ease::InBack, TrailOvershoot,
              [this, flying, cash, reward] {
                  // Released before landing, so the holder is free for another block while the
                  // spark plays.
                  flying->Release();
                  Land(cash, reward);
              });
}

void GoldFlySystem::ShowTrailIcon(Engine::SceneObject& trail, bool cash) {
    auto* icon = trail.GetComponent<Engine::SpriteRenderer>();
    if (icon == nullptr) {
        return;
    }
    // The coin sprite is remembered from the first trail, before any cash sprite replaces it, so a
    // trail that last showed cash can be given its coin back.
    if (!mCoinIconRead) {
        mCoinIconRead = true;
        mCoinIcon = icon->sprite;
    }
    const QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance();
    if (cash && canvas != nullptr && canvas->flyPaypal != nullptr) {
        icon->sprite = canvas->flyPaypal;
    } else if (!cash) {
        icon->sprite = mCoinIcon;
    }
}

void GoldFlySystem::TintTrail(Engine::SceneObject& trail, uint8_t colour) {
    static const int32_t emisColor = Engine::Shader::PropertyToID("_EmisColor");
    // Colours outside the table fall back to white: 3 takes entry 3, while 6 takes entry 0.
    const Engine::Color tint = colour < GameSettingConst::BlockColors.size()
                                   ? GameSettingConst::BlockColors[colour]
                                   : GameSettingConst::BlockColors[0];
    for (Engine::Renderer* renderer : trail.GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->GetMaterial()->SetColor(emisColor, tint);
    }
}

// Stands in for a trail that could not be drawn: it waits for a time worked out by the same
// distance formula, then lands as usual.
void GoldFlySystem::LandLater(Engine::Vector3 position, bool cash, float jitter, float reward) {
    const Engine::Vector2 from = QuorelCore::CameraMgr::WorldPosToUiKitPos(position);
    const Engine::Vector2 to = WorldMoneyGate::CounterAnchor(cash);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    QuorelCore::TimerUtil::General()->AddTimer(
        distance / FlySpeed + jitter,
        [this, cash, reward](QuorelCore::TimerTask&) { Land(cash, reward); });
}

BoardFlight& GoldFlySystem::FreeTrailHolder() {
    for (const std::unique_ptr<BoardFlight>& trail : mTrails) {
        if (!trail->IsHeld()) {
            return *trail;
        }
    }
    // The vector owns pointers, so when it grows the BoardFlight objects stay where they are and
    // the pointers held by flights under way remain valid.
    mTrails.push_back(std::make_unique<BoardFlight>());
    return *mTrails.back();
}

int32_t GoldFlySystem::HeldTrailCount() const {
    int32_t held = 0;
    for (const std::unique_ptr<BoardFlight>& trail : mTrails) {
        held += trail->IsHeld() ? 1 : 0;
    }
    return held;
}

void GoldFlySystem::Land(bool cash, float reward) {
    const Engine::Vector3 at =
        QuorelCore::CameraMgr::UiKitPosToWorldPos(WorldMoneyGate::CounterAnchor(cash));
    // Captures plain values and not the system, since it usually runs after Land has returned.
    const std::function<void()> pay = [cash, reward] {
        if (cash) {
            AddPayple(reward);
        } else {
            AddCoin();
        }
    };
    // The spark flies over the screens in a holder of its own until it goes back to its pool.
    auto holder = std::make_shared<Toolkit::ObjectRef<Toolkit::Graph>>();
    // The holder is shared because the setup callback below fills it and this one reads it when
    // the spark ends. Unwrapping is skipped if the holder no longer exists, but payment still
    // follows.
    const std::function<void()> unwrapAndPay = [holder, pay] {
        if (Toolkit::Graph* shown = holder->Get()) {
            QuorelCore::UiKitExtension::Unwrap(shown);
        }
        pay();
    };
    // Without its spark the block is paid at once, so no coin is lost to a missing asset.
    Engine::SceneObject* spark = EffectSystem::PlayEffect(
        SparkPath, at, SparkSeconds, unwrapAndPay,
        [this, cash, holder](Engine::SceneObject* spark) {
            spark->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
            *holder = QuorelCore::UiKitExtension::CreateHolder(
                *spark, static_cast<int32_t>(QuorelCore::UILayerType::Animation));
            const int64_t frame = Engine::Time::FrameCount();
            // Sparks that start in the same frame share one sound, whichever kind comes first:
            // three landings in one frame play it once.
            if (mLastSfxFrame != frame) {
                mLastSfxFrame = frame;
                if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
                    audio->PlayDynamicEffect(cash ? "openPanel" : "add_coin", 0, false);
                }
            }
        });
    if (spark == nullptr) {
        pay();
    }
}

void GoldFlySystem::AddCoin() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Coins come from the fixed table amount, not the value drawn at launch. With a reward of 5, a
    // stored total of 40 becomes 45.
    const int32_t coins = Data::AppCommonVOStatic::GoldBlockReward;
    prefs->Set(PreferencesField::goldBlockReward, prefs->goldBlockReward() + coins);
    const auto* row = Data::AppCommonVOModel::Instance()->GetVOByStaticKey(GoldRowKey);
    if (row == nullptr) {
        LogUtil::LogError("[GoldFlySystem] no AppCommon row \"GoldBlockReward\"; coins not asked");
        return;
    }
    prefs->SaveCredit(coins, *row, "staticValue");
}

void GoldFlySystem::AddPayple(float amount) {
    WorldMoneyGate::PayCash(amount);
}

}  // namespace ProjectApp
