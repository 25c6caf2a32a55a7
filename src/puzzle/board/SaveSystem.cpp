/*
 * Keeps the board and its score in the player's preferences and lays them out again on request.
 * Both listeners and outside callers end in SaveGame, which snapshots the level and copies the
 * running score beside it. LoadGame goes the other way: it cleans a copy of the stored board,
 * hands it to the generator, then puts the stored score back.
 */
#include "puzzle/board/SaveSystem.h"

#include "core/bus/GameDispatcher.h"
#include "data/state/PreferencesMgr.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using Listener = QuorelCore::GameDispatcher::ListenerType;
using Data::BlockType;
using Data::LevelData;

// A negative value would turn into a huge index, so only cells of the board may be passed.
std::size_t Index(int32_t value) {
    return static_cast<std::size_t>(value);
}

// Compares the underlying numbers, since a saved value may match none of the enumerators.
bool IsKnownType(BlockType type) {
    const auto number = static_cast<int32_t>(type);
    return number >= static_cast<int32_t>(BlockType::Normal) &&
           number <= static_cast<int32_t>(BlockType::PPK);
}

// The save with unknown colours made empty and unknown types made normal.
LevelData Sanitised(const LevelData& saved) {
    LevelData data = saved;
    // One flag for each kind of damage, so a board with twenty bad cells still logs a single line.
    bool badColour = false;
    bool badType = false;
    for (std::size_t x = 0; x < LevelData::Size; ++x) {
        for (std::size_t y = 0; y < LevelData::Size; ++y) {
            if (data.blockColors[x][y] >= GameSettingConst::BlockColorEnd) {
                data.blockColors[x][y] = 0;
                badColour = true;
            }
            if (!IsKnownType(data.blockTypes[x][y])) {
                data.blockTypes[x][y] = BlockType::Normal;
                badType = true;
            }
        }
    }
    if (badColour) {
        LogUtil::LogError("[SaveSystem] saved board has colours outside 0-5; read as empty cells");
    }
    if (badType) {
        LogUtil::LogError("[SaveSystem] saved board has block types outside 0-3; read as normal");
    }
    return data;
}

}  // namespace

SaveSystem::SaveSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level,
                       LevelGenerateSystem& generator)
    : BaseSystem(world), mLevel(level), mGenerator(generator) {
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    bus->AddListener(GamePlayMsg::EliminateEnd, Listener::Of<&SaveSystem::OnEliminateEnd>(this));
    bus->AddListener(GamePlayMsg::ConfirmUseProp,
                     Listener::Of<&SaveSystem::OnConfirmUseProp>(this));
}

SaveSystem::~SaveSystem() {
    // Both listeners are bound to this object, so they must leave the bus before it is gone.
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    bus->RemoveListener(GamePlayMsg::EliminateEnd, Listener::Of<&SaveSystem::OnEliminateEnd>(this));
    bus->RemoveListener(GamePlayMsg::ConfirmUseProp,
                        Listener::Of<&SaveSystem::OnConfirmUseProp>(this));
}

void SaveSystem::OnEliminateEnd(const QuorelCore::Payload& /*payload*/) {
    SaveGame();
}

void SaveSystem::OnConfirmUseProp(const QuorelCore::Payload& /*payload*/) {
    SaveGame();
}

std::shared_ptr<LevelData> SaveSystem::ReadBoard(const LevelEntity& level) {
    auto data = std::make_shared<LevelData>();
    for (Vector2Int cell : level.GetAllCell()) {
        const BlockUnitEntity* block = level.GetBlock(cell);
        data->blockColors[Index(cell.x)][Index(cell.y)] = block->color();
        data->blockTypes[Index(cell.x)][Index(cell.y)] = block->type();
    }
    return data;
}

void SaveSystem::SaveGame() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    prefs->Set(PreferencesField::lastLevel, ReadBoard(mLevel));
    // The score is stored with the board it belongs to: with exp at 120, loadScores becomes 120,
    // and a later LoadGame returns exp to 120 whatever was scored since.
    prefs->Set(PreferencesField::loadScores, prefs->exp());
    prefs->ImmediateSendSave();
}

void SaveSystem::LoadGame() {
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    const std::shared_ptr<LevelData>& saved = prefs->lastLevel();
    if (saved == nullptr) {
        // Returning here leaves the board and the running score untouched.
        LogUtil::LogWarning("[SaveSystem] no saved board to restore");
        return;
    }
    const LevelData data = Sanitised(*saved);
    // The types are passed by pointer into a local copy, valid only until LoadGame returns. The
    // stored board keeps its bad values until the next SaveGame.
    mGenerator.UpdateLevel(data.blockColors, &data.blockTypes);
    prefs->Set(PreferencesField::exp, prefs->loadScores());
}

}  // namespace ProjectApp
