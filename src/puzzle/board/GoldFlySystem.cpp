#include "puzzle/board/GoldFlySystem.h"

#include <any>
#include <cmath>
#include <functional>

#include "core/bus/GameDispatcher.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Random.h"
#include "engine/time/Time.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/CameraMgr.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/WorldMoneyGate.h"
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

GoldFlySystem::~GoldFlySystem() {
    if (QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance()) {
        bus->RemoveListener(GamePlayMsg::EliminateGoldBlock,
                            Listener::Of<&GoldFlySystem::OnEliminateGoldBlock>(this));
    }
}

bool GoldFlySystem::IsPaypleReward() {
    return Data::AppCommonVOStatic::EachFlyOpenPayple == 1 && BoardRewardGate::IsGiftSwitchOn();
}

float GoldFlySystem::DrawCashReward() {
    const auto& range = Data::AppCommonVOStatic::EachFlyPayPleReward;
    const float low = range.size() > 0 ? range[0] : 0.0f;
    const float high = range.size() > 1 ? range[1] : low;
    const float value = low + (high - low) * Engine::Random::Value();
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

void GoldFlySystem::OnEliminateGoldBlock(const QuorelCore::Payload& payload) {
    const auto* config = std::any_cast<BlockUnitEntity::EliminateConfig>(&payload);
    if (config == nullptr) {
        LogUtil::LogError("[GoldFlySystem] EliminateGoldBlock without the block's record");
        return;
    }
    CreateFlyGold(LevelEntity::CoordinateToPos(config->coord.x, config->coord.y), config->color);
}

void GoldFlySystem::CreateFlyGold(Engine::Vector3 position, uint8_t /*colour*/) {
    const bool cash = IsPaypleReward();
    const Engine::Vector2 from = QuorelCore::CameraMgr::WorldPosToUiKitPos(position);
    const Engine::Vector2 to = WorldMoneyGate::CounterAnchor(cash);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float jitter = Engine::Random::Range(0.0f, 0.15f);
    const float reward = DrawCashReward();
    QuorelCore::TimerUtil::General()->AddTimer(
        distance / FlySpeed + jitter,
        [this, cash, reward](QuorelCore::TimerTask&) { Land(cash, reward); });
}

void GoldFlySystem::Land(bool cash, float reward) {
    const Engine::Vector3 at =
        QuorelCore::CameraMgr::UiKitPosToWorldPos(WorldMoneyGate::CounterAnchor(cash));
    const std::function<void()> pay = [cash, reward] {
        if (cash) {
            AddPayple(reward);
        } else {
            AddCoin();
        }
    };
    // Without its spark the block is paid at once, so no coin is lost to a missing asset.
    Engine::SceneObject* spark = EffectSystem::PlayEffect(
        SparkPath, at, SparkSeconds, pay, [this, cash](Engine::SceneObject* spark) {
            spark->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
            const int64_t frame = Engine::Time::FrameCount();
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
