/*
 * Generates a board in a fixed sequence over two grids: mBlockData holds the id of the walker
 * owning a cell, mColorData its colour, and 0 means free or unpainted. DoPrepare must succeed
 * first, since it clears both grids, sets mVo and places the walkers that the later stages read.
 * Walking, painting and gap filling then touch only this working state. UpdateLevel copies the
 * colours into the LevelEntity, and GenerateBlockType comes last because it retypes blocks that
 * must already exist. When the difficulty has no table row, the LevelEntity is left as it was.
 */
#include "puzzle/board/LevelGenerateSystem.h"

#include <algorithm>

#include "core/timer/RoutineMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/puzzle/LevelGenerateVOModel.h"
#include "engine/app/Random.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/DirectConst.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/RandomUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

constexpr int32_t Size = GameSettingConst::LevelSize;
using Data::AppCommonVOStatic;
using Data::BlockType;

std::size_t Index(int32_t value) {
    return static_cast<std::size_t>(value);
}

// Bit c set for each colour c in `colours`.
uint32_t MaskOf(std::span<const uint8_t> colours) {
    uint32_t mask = 0;
    for (uint8_t colour : colours) {
        // Shifting a 32-bit value by 32 or more is undefined, so larger colours are skipped.
        // Colours 2 and 5 give 4 + 32 = 36.
        if (colour < 32) {
            mask |= 1u << colour;
        }
    }
    return mask;
}

// A colour 1 to 5 outside the mask, each equally likely; 0 when all five are excluded.
uint8_t PickColour(uint32_t excluded) {
    // Free colours are packed at the front, so a single draw is enough. With mask 36 the array
    // starts 1, 3, 4, count is 3 and the draw picks index 0 to 2.
    std::array<uint8_t, GameSettingConst::BlockColorCount> free{};
    int32_t count = 0;
    for (uint8_t c = GameSettingConst::BlockColorStart; c < GameSettingConst::BlockColorEnd; ++c) {
        if ((excluded & (1u << c)) == 0) {
            free[Index(count++)] = c;
        }
    }
    return count == 0 ? 0 : free[Index(Engine::Random::Range(0, count))];
}

}  // namespace

// --- walker

LevelGenerateSystem::RandomWalker::RandomWalker(int32_t x, int32_t y, LevelGenerateSystem* system)
    : coordinate{x, y}, id(NextId++), mSystem(system) {
    posArr.reserve(Index(GameSettingConst::TotalBlockCount));
    // A zero step claims the start cell the same way as later steps, so posArr begins with the
    // head and the cell carries this id.
    Move(Vector2Int{0, 0});
}

bool LevelGenerateSystem::RandomWalker::Move() {
    if (isDie) {
        return false;
    }
    const auto owned = static_cast<int32_t>(posArr.size());
    const Data::LevelGenerateVO& vo = *mSystem->mVo;
    // With minBlockSize 3 and maxBlockSize 6, a walker owning 2 cells tries to grow without a
    // draw, one owning 4 needs a draw of at most largeSizeChance, and one owning 6 stops.
    const bool grow = owned < vo.maxBlockSize &&
                      (owned < vo.minBlockSize || Engine::Random::Value() <= vo.largeSizeChance);
    if (grow) {
        // Shuffling reorders the shared DirectArr itself, and the first free direction wins. Code
        // that reads the array elsewhere must not depend on its order.
        DirectConst::Shuffle();
        for (Vector2Int direction : DirectConst::DirectArr) {
            if (Move(direction)) {
                return true;
            }
        }
    }
    // A failed size draw and a head with no free neighbour both end here, and the walker never
    // moves again.
    Die();
    return false;
}

bool LevelGenerateSystem::RandomWalker::Move(Vector2Int direction) {
    const Vector2Int next = coordinate + direction;
    if (!LevelEntity::ContainCoordinate(next)) {
        return false;
    }
    // The board test has to come first, because next is used as an index here. The reference lets
    // the write below mark the cell as taken for the other walkers too.
    uint8_t& owner = mSystem->mBlockData[Index(next.x)][Index(next.y)];
    if (owner != 0) {
        return false;
    }
    owner = id;
    coordinate = next;
    posArr.push_back(next);
    return true;
}

// --- system

LevelGenerateSystem::LevelGenerateSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level)
    : BaseSystem(world), mLevel(level) {
    // DoPrepare clamps the walker count to the same limit, so adding walkers does not reallocate
    // the list.
    mWalkerList.reserve(Index(Data::LevelGenerateVOModel::MaxRegions));
}

LevelGenerateSystem::~LevelGenerateSystem() {
    // The routine works on members of this object, so it must not outlive them.
    if (mCreatEnumerator.Running()) {
        QuorelCore::RoutineMgr::Instance()->StopRoutine(mCreatEnumerator);
    }
}

void LevelGenerateSystem::CreateLevel(int32_t difficult, bool /*isDebug*/) {
    // A run still in progress uses the same grids and walkers, so it is stopped before the next
    // one clears them.
    if (mCreatEnumerator.Running()) {
        QuorelCore::RoutineMgr::Instance()->StopRoutine(mCreatEnumerator);
    }
    mCreatEnumerator = QuorelCore::RoutineMgr::Instance()->StartRoutine(CreateLevelImp(difficult));
}

Engine::Routine LevelGenerateSystem::CreateLevelImp(int32_t difficult) {
    if (DoPrepare(difficult)) {
        DoWalkers();
        DoColorBlocks();
        DoFullEmpty();
        UpdateLevel(mColorData, nullptr);
        GenerateBlockType();
    }
    mCreatEnumerator = {};
    co_return;
}

bool LevelGenerateSystem::DoPrepare(int32_t difficult) {
    mBlockData = {};
    mColorData = {};
    mWalkerList.clear();
    mVo = Data::LevelGenerateVOModel::Instance()->GetVO(difficult);
    if (mVo == nullptr) {
        LogUtil::LogErrorFormat("{0}no LevelGenerate row for difficult:{1}", TAG, difficult);
        return false;
    }
    const std::optional<int32_t> picked =
        RandomUtil::ValueByWeight<int32_t>(mVo->countArr, mVo->weightArr);
    // Never more walkers than start cells are sure to exist.
    const int32_t count = std::clamp(picked.value_or(0), 0, Data::LevelGenerateVOModel::MaxRegions);
    const std::vector<int32_t> positions =
        GetRandomPos(0, GameSettingConst::TotalBlockCount, count);
    LogUtil::LogWarningFormat("{0}start generate difficult:{1}, count:{2}", TAG, difficult, count);
    // Ids restart at 1 for each board, because 0 marks a free cell in mBlockData.
    RandomWalker::NextId = 1;
    for (int32_t position : positions) {
        // Positions count along x first: if Size were 8, position 19 would give x = 3 and y = 2.
        mWalkerList.emplace_back(position % Size, position / Size, this);
    }
    return true;
}

void LevelGenerateSystem::DoWalkers() {
    for (int32_t step = 0; step < GameSettingConst::MaxWalkStep; ++step) {
        int32_t moved = 0;
        // Each pass offers every walker one step, so regions grow side by side. Going from last to
        // first gives the later walker first claim when two compete for a cell.
        for (auto walker = mWalkerList.rbegin(); walker != mWalkerList.rend(); ++walker) {
            moved += walker->Move() ? 1 : 0;
        }
        // A walker that fails to move is dead, so after a pass without movement no further pass
        // could change anything.
        if (moved == 0) {
            return;
        }
    }
}

void LevelGenerateSystem::DoColorBlocks() {
    for (RandomWalker& walker : mWalkerList) {
        // Each walker draws on its own, so two touching walkers can get the same colour.
        walker.color = static_cast<uint8_t>(Engine::Random::Range(GameSettingConst::BlockColorStart,
                                                                  GameSettingConst::BlockColorEnd));
        for (Vector2Int cell : walker.posArr) {
            mColorData[Index(cell.x)][Index(cell.y)] = walker.color;
        }
    }
}

void LevelGenerateSystem::DoFullEmpty() {
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            // Gaps are painted in place, so a cell filled earlier in this loop already counts as a
            // coloured neighbour for the next ones.
            uint8_t& colour = mColorData[Index(x)][Index(y)];
            if (colour != 0) {
                continue;
            }
            uint32_t neighbours = 0;
            for (Vector2Int direction : DirectConst::DirectArr) {
                const Vector2Int next = Vector2Int{x, y} + direction;
                if (LevelEntity::ContainCoordinate(next)) {
                    neighbours |= 1u << mColorData[Index(next.x)][Index(next.y)];
                }
            }
            // Unpainted neighbours set bit 0, which is no real colour and is removed here.
            // Neighbours 2, 2, 5 and 0 give 37, then 36, leaving 1, 3 and 4. Four neighbours
            // exclude at most four of the five colours, so one is left to pick.
            colour = PickColour(neighbours & ~1u);
        }
    }
}

void LevelGenerateSystem::GenerateBlockType() {
    const int32_t goldReward = PreferencesMgr::Instance()->goldBlockReward();
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            if (goldReward < AppCommonVOStatic::GoldBlockLimit &&
                Engine::Random::Value() < AppCommonVOStatic::GoldBlockPercent) {
                if (BlockUnitEntity* block = mLevel.GetBlock({x, y})) {
                    block->SetType(BlockType::Gold);
                }
            }
        }
    }
    if (!(AppCommonVOStatic::RandomChestPercent > 100 * Engine::Random::Value())) {
        return;
    }
    const float v = Engine::Random::Value();
    // The gift switch is needed in both cases; while it is off, the reward block is a chest
    // whatever was drawn.
    const bool ppk =
        (v < AppCommonVOStatic::RandomBoxOrPaypal || BoardRewardGate::IsRewardCardAllowed()) &&
        BoardRewardGate::IsGiftSwitchOn();
    // The upper bound is exclusive, so x and y run from 1 to Size - 2 and the reward block stays
    // off the border. It replaces a gold type set above on the same cell.
    const int32_t x = Engine::Random::Range(1, Size - 1);
    const int32_t y = Engine::Random::Range(1, Size - 1);
    if (BlockUnitEntity* block = mLevel.GetBlock({x, y})) {
        block->SetType(ppk ? BlockType::PPK : BlockType::Chest);
    }
}

void LevelGenerateSystem::UpdateLevel(const ByteGrid& colorData, const TypeGrid* typeData) {
    const bool giftSwitch = BoardRewardGate::IsGiftSwitchOn();
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            // The block is added as Normal first; a saved type, when given, is then set on the
            // block found at that cell.
            mLevel.AddBlock(x, y, colorData[Index(x)][Index(y)], BlockType::Normal);
            if (typeData == nullptr) {
                continue;
            }
            BlockType type = (*typeData)[Index(x)][Index(y)];
            if (type == BlockType::PPK && !giftSwitch) {
                type = BlockType::Chest;
            }
            if (BlockUnitEntity* block = mLevel.GetBlock({x, y})) {
                block->SetType(type);
            }
        }
    }
}

// --- colour helpers

std::vector<uint8_t> LevelGenerateSystem::GetColors(std::span<const uint8_t> excluded) {
    const uint32_t mask = MaskOf(excluded);
    std::vector<uint8_t> colours;
    for (uint8_t c = GameSettingConst::BlockColorStart; c < GameSettingConst::BlockColorEnd; ++c) {
        if ((mask & (1u << c)) == 0) {
            colours.push_back(c);
        }
    }
    return colours;
}

uint8_t LevelGenerateSystem::GetRandomColor(std::span<const uint8_t> excluded) {
    return PickColour(MaskOf(excluded));
}

// Each pick also removes its direct neighbours from the list. From 0 to 5, picking 2 drops 1 and 3
// and leaves 0, 4 and 5; picking 4 next drops 5 and leaves only 0.
std::vector<int32_t> LevelGenerateSystem::GetRandomPos(int32_t min, int32_t max, int32_t count) {
    std::vector<int32_t> list;
    for (int32_t n = min; n < max; ++n) {
        list.push_back(n);
    }
    std::vector<int32_t> picked;
    for (int32_t k = 0; k < count && !list.empty(); ++k) {
        const auto i =
            static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())));
        const int32_t value = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        picked.push_back(value);
        std::erase_if(list, [value](int32_t n) { return n == value - 1 || n == value + 1; });
    }
    return picked;
}

std::vector<uint8_t> LevelGenerateSystem::AdjustColors(int32_t x, int32_t y) const {
    std::vector<uint8_t> colours;
    for (Vector2Int direction : DirectConst::DirectArr) {
        const Vector2Int next = Vector2Int{x, y} + direction;
        if (!LevelEntity::ContainCoordinate(next)) {
            continue;
        }
        const uint8_t colour = mColorData[Index(next.x)][Index(next.y)];
        // Colour 0 is an unpainted cell and is not reported.
        if (colour != 0 && std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    return colours;
}

}  // namespace ProjectApp
