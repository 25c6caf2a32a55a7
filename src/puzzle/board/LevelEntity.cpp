/*
 * Runs the block board from a tap to settled columns. EliminateConnected gathers the tapped group
 * with FindConnected and hands it to CoStartEliminate, which gives up if the columns are busy,
 * pops the blocks one by one, drops those above and closes an emptied column to the left. The grid
 * changes at once while tweens catch up, so the tamping methods return the seconds their caller
 * has to wait. Popped blocks leave the grid for mEliminated, where AddBlock finds them for the
 * next layout, and PlayStartAni shows and drops that layout. A cell counts as filled only if its
 * block is also shown.
 */
#include "puzzle/board/LevelEntity.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <numbers>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/TimerUtil.h"
#include "data/player/PreferencesRecords.h"
#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Wait.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/DirectConst.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/MatrixUtil.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

constexpr int32_t Size = GameSettingConst::LevelSize;
// Seconds between two looks at the busy ranges while CloseColumns waits for them to clear.
constexpr float ClosingPoll = 0.1f;
constexpr float EndPause = 0.1f;

std::size_t Index(int32_t value) {
    return static_cast<std::size_t>(value);
}

bool Contains(const LevelEntity::Group& group, Vector2Int cell) {
    return std::find(group.begin(), group.end(), cell) != group.end();
}

// Numbers the cells column by column: (3, 7) gives 37. The cell must lie on the board, as (1, -1)
// would give 9, the number of (0, 9).
std::size_t CellIndex(Vector2Int cell) {
    return Index(cell.x * Size + cell.y);
}

using CellSet = std::bitset<GameSettingConst::TotalBlockCount>;

// Marks the start block's whole group in `seen` and gives its size. Only membership counts
// here, not the order of the cells, so no direction shuffle is drawn.
int32_t MarkGroup(const LevelEntity& level, Vector2Int start, CellSet& seen) {
    constexpr std::array<Vector2Int, 4> neighbours{Vector2Int{0, 1}, Vector2Int{0, -1},
                                                   Vector2Int{1, 0}, Vector2Int{-1, 0}};
    // Each cell is pushed once, when it is first marked.
    std::array<Vector2Int, GameSettingConst::TotalBlockCount> stack{};
    // The start cell must hold a block, since its colour is read without a check;
    // GetAllEliminateCell tests ExistBlock before it calls.
    const uint8_t color = level.GetBlock(start)->color();
    std::size_t top = 0;
    int32_t size = 0;
    stack[top++] = start;
    // Marking at the push, not at the pop, keeps a cell from being stacked twice, so the fixed
    // array of one entry per board cell cannot overflow.
    seen.set(CellIndex(start));
    while (top > 0) {
        const Vector2Int cell = stack[--top];
        ++size;
        for (Vector2Int direction : neighbours) {
            const Vector2Int next = cell + direction;
            // The bounds test has to come first, because CellIndex has no valid number for a cell
            // off the board.
            if (!LevelEntity::ContainCoordinate(next) || seen.test(CellIndex(next)) ||
                !level.ExistBlock(next.x, next.y) || level.GetBlock(next)->color() != color) {
                continue;
            }
            seen.set(CellIndex(next));
            stack[top++] = next;
        }
    }
    return size;
}

QuorelCore::Payload Boxed(int32_t value) {
    return QuorelCore::Payload(value);
}

}  // namespace

// Fills every grid cell at once, so later layouts only recolour or move these blocks and create
// none. mBlocks owns them; the grid, mEliminated and the routines hold plain pointers, which stay
// valid as long as the board does.
LevelEntity::LevelEntity(Engine::SceneObject* gamePlay) {
    Engine::SceneObject* root = Engine::SceneObject::Create(LevelRootName, gamePlay);
    levelRoot = root;
    mBlocks.reserve(Index(GameSettingConst::TotalBlockCount));
    mEliminated.reserve(Index(GameSettingConst::TotalBlockCount));
    mRangeList.reserve(8);
    // FindConnected queues four neighbours for each group cell, so a board of a single colour
    // needs about 400 entries.
    mQueue.reserve(Index(4 * GameSettingConst::TotalBlockCount));
    mTapGroup.reserve(Index(GameSettingConst::TotalBlockCount));
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            auto block = std::make_unique<BlockUnitEntity>(GameSettingConst::BlockColorStart, this);
            block->blockGo->SetParent(root);
            block->blockGo->GetTransform().SetPosition(CoordinateToPos(x, y));
            block->blockGo->SetName(QuorelCore::TextFormat::Of("blockUnit[{0}][{1}]", x, y));
            block->coord = {x, y};
            blockUnitMatrix[Index(x)][Index(y)] = block.get();
            mBlocks.push_back(std::move(block));
        }
    }
}

// Clearing routines, the start sequence's completion callback and the hint timer all hold this
// board's pointer, so they are stopped here before its members go.
LevelEntity::~LevelEntity() {
    for (const Engine::RoutineHandle& handle : mRoutines) {
        if (handle.Running()) {
            QuorelCore::RoutineMgr::Instance()->StopRoutine(handle);
        }
    }
    mStartAniSequence.Kill();
    if (mHintTimerInfo) {
        mHintTimerInfo->Dispose();
    }
}

// --- cells

Engine::Vector3 LevelEntity::CoordinateToPos(int32_t x, int32_t y) {
    // Shifts by half the board: column 0 lies at -5 block sizes and column 9 at +4, relative to
    // levelRoot.
    return {(static_cast<float>(x) - mHalfSize) * GameSettingConst::BlockUnitSize,
            (static_cast<float>(y) - mHalfSize) * GameSettingConst::BlockUnitSize, 0};
}

Vector2Int LevelEntity::PosToCoordinate(Engine::Vector3 pos) const {
    const Engine::Vector3 local =
        levelRoot ? levelRoot->GetTransform().InverseTransformPoint(pos) : pos;
    return {
        static_cast<int32_t>(std::lround(local.x / GameSettingConst::BlockUnitSize + mHalfSize)),
        static_cast<int32_t>(std::lround(local.y / GameSettingConst::BlockUnitSize + mHalfSize))};
}

bool LevelEntity::ContainCoordinate(Vector2Int cell) {
    return cell.x >= 0 && cell.x < Size && cell.y >= 0 && cell.y < Size;
}

// Null means either a cell off the board or one whose block was popped. A block that is not null
// may still be hidden; ExistBlock tests that as well.
BlockUnitEntity* LevelEntity::GetBlock(Vector2Int cell) const {
    return ContainCoordinate(cell) ? blockUnitMatrix[Index(cell.x)][Index(cell.y)] : nullptr;
}

bool LevelEntity::ExistBlock(int32_t x, int32_t y) const {
    const BlockUnitEntity* block = GetBlock({x, y});
    return block != nullptr && block->IsShown();
}

std::vector<Vector2Int> LevelEntity::GetAllCell() const {
    std::vector<Vector2Int> cells;
    cells.reserve(Index(GameSettingConst::TotalBlockCount));
    for (int32_t x = 0; x < Size; ++x) {
        // The top-down order matters: GetAllEliminateCell walks the cells the same way, and
        // RandomCells turns a random number into a position in this list.
        for (int32_t y = Size - 1; y >= 0; --y) {
            if (ExistBlock(x, y)) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

int32_t LevelEntity::remainCount() const {
    int32_t count = 0;
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            count += ExistBlock(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Tests a column, despite the name. Hidden blocks do not count, and a column off the board comes
// out as empty.
bool LevelEntity::IsEmptyRow(int32_t column) const {
    for (int32_t y = 0; y < Size; ++y) {
        if (ExistBlock(column, y)) {
            return false;
        }
    }
    return true;
}

// --- groups

LevelEntity::Group LevelEntity::FindConnected(Vector2Int start) const {
    Group result;
    // mQueue is shared scratch space, so its contents last only until the next search.
    FindConnected(start, result, mQueue);
    return result;
}

void LevelEntity::FindConnected(Vector2Int start, Group& result, Group& queue) const {
    result.clear();
    queue.clear();
    if (!ExistBlock(start.x, start.y)) {
        return;
    }
    const uint8_t color = GetBlock(start)->color();
    std::bitset<GameSettingConst::TotalBlockCount> inResult;
    queue.push_back(start);
    // The queue is read by a moving head and never popped, which gives breadth-first order.
    // Neighbours go in unchecked, so a cell can be queued several times; the tests below drop
    // repeats, cells off the board and other colours when their turn comes.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Vector2Int cell = queue[head];
        if (!ContainCoordinate(cell) || inResult.test(Index(cell.x * Size + cell.y))) {
            continue;
        }
        if (!ExistBlock(cell.x, cell.y) || GetBlock(cell)->color() != color) {
            continue;
        }
        result.push_back(cell);
        inResult.set(Index(cell.x * Size + cell.y));
        // Reorders the shared DirectArr before each spread, so the group's order, and with it the
        // order of the pops, varies while staying breadth-first. Each member costs one shuffle, a
        // count that GetAllEliminateCell reproduces.
        DirectConst::Shuffle();
        for (Vector2Int direction : DirectConst::DirectArr) {
            queue.push_back(cell + direction);
        }
    }
}

// True means that a clearing routine was handed over, not that blocks will pop: CoStartEliminate
// can still give up when the columns are busy. A lone block gives false and starts nothing.
bool LevelEntity::EliminateConnected(Vector2Int start) {
    if (IsPlayingStartAni()) {
        LogUtil::LogWarningFormat("[LevelEntity] tap during the start drop ignored: ({0}, {1})",
                                  start.x, start.y);
        return false;
    }
    if (!ExistBlock(start.x, start.y)) {
        LogUtil::LogWarningFormat("[LevelEntity] tap without a block ignored: ({0}, {1})", start.x,
                                  start.y);
        return false;
    }
    // The search reuses kept storage: a tap without a group allocates nothing, and a clear
    // copies its group once, at its size, for its own routine.
    FindConnected(start, mTapGroup, mQueue);
    if (mTapGroup.size() < 2) {
        return false;
    }
    StartOnRoutineMgr(CoStartEliminate(Group(mTapGroup.begin(), mTapGroup.end())));
    return true;
}

// Clears one cell whatever its neighbours are, so the two-block minimum of a tap does not apply.
void LevelEntity::EliminateBlock(Vector2Int cell) {
    if (!ExistBlock(cell.x, cell.y)) {
        LogUtil::LogWarningFormat("[LevelEntity] no block to clear at ({0}, {1})", cell.x, cell.y);
        return;
    }
    StartOnRoutineMgr(CoStartEliminate(Group{cell}));
}

void LevelEntity::StartOnRoutineMgr(Engine::Routine routine) {
    // Finished handles are dropped at each start, which keeps the list to the clears the
    // destructor may have to stop.
    std::erase_if(mRoutines, [](const Engine::RoutineHandle& h) { return !h.Running(); });
    Engine::RoutineHandle handle =
        QuorelCore::RoutineMgr::Instance()->StartRoutine(std::move(routine));
    // A routine that meets a busy column ends without waiting, so it may already be over here and
    // need no record.
    if (handle.Running()) {
        mRoutines.push_back(handle);
    }
}

// --- the clearing routine

Engine::Routine LevelEntity::CoStartEliminate(Group group) {
    if (group.empty()) {
        co_return;
    }
    const IntBounds bounds = GetBounds(group);
    // Nothing waits between this check and AddRange, so two routines cannot both pass it for the
    // same columns. A refused clear sends no message and marks no block.
    if (IsBusy(bounds)) {
        co_return;
    }
    const auto size = static_cast<int32_t>(group.size());
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateStart, Boxed(size));

    std::vector<BlockUnitEntity*> blocks;
    blocks.reserve(group.size());
    for (Vector2Int cell : group) {
        BlockUnitEntity* block = GetBlock(cell);
        if (block != nullptr) {
            block->Highlight(true);
            // Tells the tamping of another clear to treat this block as gone already, although it
            // stays in the grid until its own pop.
            block->waitEliminate = true;
        }
        blocks.push_back(block);
    }
    // Has to be worked out before the first pop, because HasFallDownBlock looks for the group's
    // blocks still standing in the grid.
    const IntRange range = GetEffectRange(bounds, group);
    // With nothing above to fall the length is 0 and no range is taken; id 0 then makes
    // RemoveRange do nothing.
    const uint32_t rangeId = range.length > 0 ? AddRange(range) : 0;

    LastPop last;
    co_await PopGroup(std::move(blocks), last);
    // An index of 0 means that no block was popped, so there is no cell or score to report.
    if (last.index > 0) {
        QuorelCore::GameDispatcher::Instance()->Dispatch(
            GamePlayMsg::EliminateFinalEach,
            QuorelCore::Payload(BlockUnitEntity::EliminateConfig(
                last.cell, ScoreSystem::CalculateScoreSum(last.index), last.color)));
    }
    // The grid is settled as soon as TampingDown returns; the wait lets the blocks reach their
    // cells before the columns are released.
    co_await Engine::Wait::Seconds{TampingDown(bounds)};
    // Must come before CloseColumns, which waits until no range is left and would never go on
    // while this one stood.
    RemoveRange(rangeId);

    for (int32_t column = bounds.xMin; column <= bounds.xMax; ++column) {
        if (IsEmptyRow(column)) {
            co_await CloseColumns(column);
            // One call is enough, because closing the leftmost empty column also packs the columns
            // to its right over further gaps.
            break;
        }
    }
    co_await Engine::Wait::Seconds{EndPause};
    ReportDayTasks(size, last.color);
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EliminateEnd, Boxed(size));
}

// Works on block pointers rather than cells, since another clear's tamping may move a block during
// the pauses. The last parameter refers to a local of the awaiting CoStartEliminate, which
// outlives this routine.
Engine::Routine LevelEntity::PopGroup(std::vector<BlockUnitEntity*> blocks, LastPop& last) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        BlockUnitEntity* block = blocks[i];
        // Another clear may have taken the block, or moved it: it pops where it stands now.
        if (block == nullptr || GetBlock(block->coord) != block) {
            continue;
        }
        // The index is the place in the group, so a skipped block leaves a gap: with the third of
        // five gone the pops are 1, 2, 4 and 5, and the final score is still taken for 5. A
        // skipped block costs no pause either.
        const auto index = static_cast<int32_t>(i + 1);
        block->EliminateSelf(index, true);
        mEliminated.push_back(block);
        last = {index, block->coord, block->color()};
        // Emptying the cell is what makes the check above fail for any other clear that still
        // lists this block.
        blockUnitMatrix[Index(block->coord.x)][Index(block->coord.y)] = nullptr;
        co_await Engine::Wait::Seconds{GameSettingConst::BlockEliminateGap};
    }
}

Engine::Routine LevelEntity::CloseColumns(int32_t column) {
    while (!mRangeList.empty()) {
        co_await Engine::Wait::Seconds{ClosingPoll};
    }
    // Covers everything from the column left of the gap to past the right edge: column 4 gives 3
    // to 13. Taps on those columns are refused until the shift is done.
    const uint32_t closing = AddRange({column - 1, Size});
    co_await Engine::Wait::Seconds{TampingLeft(column)};
    RemoveRange(closing);
}

// Sends two records after each clear unless the day task check says they are done. For five blocks
// ending on colour 3, the first has type 3, complete 1, combo 5, and the second has type 2,
// complete 5, combo 3; the second record's combo field thus carries a colour.
void LevelEntity::ReportDayTasks(int32_t groupSize, uint8_t lastColor) const {
    if (LongTermRewardModel::CheckDayTaskFnish()) {
        return;
    }
    QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
    Data::DayTaskDate combo;
    combo.daytaskType = 3;
    combo.daytaskComplete = 1;
    combo.combo = groupSize;
    bus->Dispatch(UICtrlMsg::LongTermRewardReach, QuorelCore::Payload(combo));
    Data::DayTaskDate colour;
    colour.daytaskType = 2;
    colour.daytaskComplete = groupSize;
    colour.combo = lastColor;
    bus->Dispatch(UICtrlMsg::LongTermRewardReach, QuorelCore::Payload(colour));
}

// Compares the group's two outer columns with each range, ends included. With 3 to 5 busy, a group
// over columns 5 to 7 is refused and one over 6 to 7 goes ahead.
bool LevelEntity::IsBusy(const IntBounds& bounds) const {
    for (const BusyRange& busy : mRangeList) {
        if (busy.range.Contains(bounds.xMin) || busy.range.Contains(bounds.xMax)) {
            return true;
        }
    }
    return false;
}

uint32_t LevelEntity::AddRange(IntRange range) {
    const uint32_t id = mNextRangeId++;
    mRangeList.push_back({range, id});
    return id;
}

void LevelEntity::RemoveRange(uint32_t id) {
    if (id != 0) {
        std::erase_if(mRangeList, [id](const BusyRange& busy) { return busy.id == id; });
    }
}

LevelEntity::IntBounds LevelEntity::GetBounds(const Group& group) {
    // Starts inverted so that the first cell sets all four limits. An empty group keeps xMax below
    // xMin, and a loop over it runs zero times.
    IntBounds bounds{Size, -1, Size, -1};
    for (Vector2Int cell : group) {
        bounds.xMin = std::min(bounds.xMin, cell.x);
        bounds.xMax = std::max(bounds.xMax, cell.x);
        bounds.yMin = std::min(bounds.yMin, cell.y);
        bounds.yMax = std::max(bounds.yMax, cell.y);
    }
    return bounds;
}

// --- falling

bool LevelEntity::HasFallDownBlock(int32_t column, int32_t firstRow, const Group& group) const {
    // Turns true at the first group block met going up. From there a shown block outside the group
    // will fall, while a gap ends the search: a group block in row 2 with another colour in row 3
    // gives true, and with row 3 empty gives false.
    bool passed = false;
    for (int32_t row = firstRow; row < Size; ++row) {
        const bool present = ExistBlock(column, row);
        const bool member = Contains(group, {column, row});
        if (!member && present && passed) {
            return true;
        }
        if (passed && !present) {
            return false;
        }
        passed = passed || (present && member);
    }
    return false;
}

// Trims the columns at both sides where nothing will fall, keeping one still column as a margin.
// For a group over 3 to 5 where only column 4 has blocks to drop, a stops at 3 and b at 5. If all
// three drop, the range is 2 to 6.
LevelEntity::IntRange LevelEntity::GetEffectRange(const IntBounds& bounds,
                                                  const Group& group) const {
    int32_t a = bounds.xMin - 1;
    for (int32_t column = bounds.xMin; column <= bounds.xMax; ++column) {
        if (HasFallDownBlock(column, bounds.yMin, group)) {
            break;
        }
        a = column;
    }
    int32_t b = bounds.xMax + 1;
    for (int32_t column = bounds.xMax; column >= bounds.xMin; --column) {
        if (HasFallDownBlock(column, bounds.yMin, group)) {
            break;
        }
        b = column;
        // Happens when no column has a falling block: a has run up to xMax, b meets it there, and
        // the length becomes 0.
        if (b == a) {
            break;
        }
    }
    const IntRange range{a, b - a};
    LogUtil::LogFormat("GetEffectRange ({0}, {1}), {2}", range.start, range.end(), range.length);
    return range;
}

// Packs each column downward from yMin, with target as the next free row. With rows 2 and 3 popped
// and blocks in 4 and 5, those go to 2 and 3. Rows below yMin are left alone, and the result is
// the longest single move, as all moves run together.
float LevelEntity::TampingDown(const IntBounds& bounds) {
    useSpeed = true;
    float longest = 0;
    for (int32_t x = bounds.xMin; x <= bounds.xMax; ++x) {
        int32_t target = bounds.yMin;
        for (int32_t y = bounds.yMin; y < Size; ++y) {
            const BlockUnitEntity* block = blockUnitMatrix[Index(x)][Index(y)];
            if (block == nullptr || !block->IsShown() || block->waitEliminate) {
                // Target stays put here, so the next standing block swaps into this cell and a
                // waiting block is carried upward, its coord updated for PopGroup.
                continue;
            }
            if (y != target) {
                longest = std::max(longest, SwapBlock(x, y, x, target, true));
            }
            ++target;
        }
    }
    return longest;
}

// Expects column left to be empty. Each filled column further right moves to it in turn, keeping
// its rows: with 4 and 6 empty, 5 goes to 4, 7 to 5, 8 to 6 and 9 to 7.
float LevelEntity::TampingLeft(int32_t left) {
    // Closings never overlap: the previous one's blocks jump to their cells first.
    for (Tween::AnyTween& tween : mTampingLeftTweens) {
        tween.Kill(true);
    }
    mTampingLeftTweens.clear();
    useSpeed = true;
    float longest = 0;
    for (int32_t a = left + 1; a < Size; ++a) {
        if (IsEmptyRow(a)) {
            continue;
        }
        for (int32_t y = 0; y < Size; ++y) {
            if (ExistBlock(a, y)) {
                longest = std::max(longest, SwapInto(a, y, left, y, false, &mTampingLeftTweens));
            }
        }
        ++left;
    }
    return longest;
}

float LevelEntity::SwapBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop) {
    return SwapInto(x1, y1, x2, y2, hop, nullptr);
}

float LevelEntity::SwapInto(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop,
                            std::vector<Tween::AnyTween>* tweens) {
    BlockUnitEntity*& first = blockUnitMatrix[Index(x1)][Index(y1)];
    BlockUnitEntity*& second = blockUnitMatrix[Index(x2)][Index(y2)];
    float longest = 0;
    // A hop goes up and down, hence twice jumpDuration. At the default speed of 8, a drop over a
    // distance of 2 takes 0.25 s, plus 0.16 s for the hop.
    const float hopSeconds = hop ? 2 * jumpDuration : 0;
    if (first != nullptr) {
        longest = std::max(longest, hopSeconds + MoveSeconds(*first, CoordinateToPos(x2, y2)));
    }
    if (second != nullptr) {
        longest = std::max(longest, MoveSeconds(*second, CoordinateToPos(x1, y1)));
    }
    // Both moves must start before the swap, because MoveBlock finds its block through the grid by
    // the old cell. The times above are taken earlier still, as they depend on where the blocks
    // stand now.
    Tween::AnyTween firstMove = MoveBlock(x1, y1, x2, y2, hop);
    Tween::AnyTween secondMove = MoveBlock(x2, y2, x1, y1, false);
    if (tweens != nullptr) {
        tweens->push_back(firstMove);
        tweens->push_back(secondMove);
    }
    std::swap(first, second);
    if (first != nullptr) {
        // After the swap, first is the block that came from the other cell. Keeping coord in step
        // with the grid is what lets PopGroup recognise a moved block.
        first->coord = {x1, y1};
        first->PlayScaleAni(false);
    }
    if (second != nullptr) {
        second->coord = {x2, y2};
        second->PlayScaleAni(false);
    }
    return longest;
}

Tween::AnyTween LevelEntity::MoveBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool hop) {
    BlockUnitEntity* block = GetBlock({x1, y1});
    if (block == nullptr) {
        return {};
    }
    const Engine::Vector3 target = CoordinateToPos(x2, y2);
    return block->MoveTo(target, MoveSeconds(*block, target), hop ? jumpY : 0, jumpDuration);
}

float LevelEntity::MoveSeconds(const BlockUnitEntity& block, Engine::Vector3 target) const {
    // Both tamping methods turn useSpeed on, so the fixed moveDuration counts only for moves made
    // while a caller has it off.
    if (!useSpeed) {
        return moveDuration;
    }
    const Engine::Vector3 from = block.blockGo->GetTransform().Position();
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    const float dz = target.z - from.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / moveSpeed;
}

Engine::Routine LevelEntity::ForceTamping() {
    Engine::RoutineHandle handle =
        QuorelCore::RoutineMgr::Instance()->StartRoutine(CoForceTamping());
    co_await handle;
}

Engine::Routine LevelEntity::CoForceTamping() {
    co_await Engine::Wait::Seconds{TampingDown({0, Size - 1, 0, Size - 1})};
    // The first empty column packs everything to its right, so empty columns found later are at
    // the right end and their calls return 0 seconds.
    for (int32_t column = 0; column < Size; ++column) {
        if (IsEmptyRow(column)) {
            co_await Engine::Wait::Seconds{TampingLeft(column)};
        }
    }
}

// --- the board's groups, hint and picks

std::vector<Vector2Int> LevelEntity::GetAllEliminateCell() const {
    // One marking pass finds every group, each named by its first cell in GetAllCell's order.
    // A search from each cell in turn appends every present block once and shuffles the
    // directions after each, and later random picks follow from those draws: the same number
    // of shuffles is drawn here.
    std::vector<Vector2Int> result;
    CellSet seen;
    int32_t present = 0;
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = Size - 1; y >= 0; --y) {
            if (!ExistBlock(x, y)) {
                continue;
            }
            ++present;
            // A lone block is marked too but not listed, since a group needs two.
            if (!seen.test(CellIndex({x, y})) && MarkGroup(*this, {x, y}, seen) >= 2) {
                result.push_back({x, y});
            }
        }
    }
    for (int32_t i = 0; i < present; ++i) {
        DirectConst::Shuffle();
    }
    return result;
}

LevelEntity::Group LevelEntity::GetMaxCells() const {
    Group best;
    Group group;
    for (Vector2Int cell : GetAllEliminateCell()) {
        FindConnected(cell, group, mQueue);
        // Strictly greater, so the first of several equally large groups wins. Without any group
        // of two the result is empty.
        if (group.size() > best.size()) {
            best = group;
        }
    }
    return best;
}

void LevelEntity::ShowHintDelay(float seconds) {
    // Replaces a pending hint, so at most one timer is waiting.
    if (mHintTimerInfo) {
        mHintTimerInfo->Dispose();
    }
    mHintTimerInfo = QuorelCore::TimerUtil::General()->AddTimer(
        seconds, [this](QuorelCore::TimerTask&) { ShowHintImmediate(); });
}

void LevelEntity::ShowHintImmediate() {
    HideHint();
    mHintCells = GetMaxCells();
    mHasHintCells = true;
    for (Vector2Int cell : mHintCells) {
        // The cells come from a search made just now, which returns only shown blocks, so GetBlock
        // cannot give null here.
        GetBlock(cell)->PlayScaleAni(true);
    }
}

void LevelEntity::HideHint() {
    if (mHintTimerInfo) {
        mHintTimerInfo->Dispose();
        mHintTimerInfo.reset();
    }
    if (!mHasHintCells) {
        return;
    }
    for (Vector2Int cell : mHintCells) {
        if (!ExistBlock(cell.x, cell.y)) {
            return;
        }
        GetBlock(cell)->PlayScaleAni(false);
    }
    mHintCells.clear();
    mHasHintCells = false;
}

std::vector<Vector2Int> LevelEntity::RandomCells(int32_t count, const BlockFilter& filter) const {
    std::vector<Vector2Int> candidates = GetAllCell();
    // Asking for as many cells as there are, or more, returns them all in board order, without the
    // filter or a random draw.
    if (count >= static_cast<int32_t>(candidates.size())) {
        return candidates;
    }
    std::vector<Vector2Int> result;
    while (static_cast<int32_t>(result.size()) < count && !candidates.empty()) {
        const auto pick = static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
        const Vector2Int cell = candidates[pick];
        // Once no more candidates are left than were asked for, the filter is ignored, so the
        // count is still reached. For 3 out of 10, the first seven draws must pass the filter and
        // the last three are taken regardless.
        const bool fewLeft = static_cast<int32_t>(candidates.size()) <= count;
        if (!filter || filter(*GetBlock(cell)) || fewLeft) {
            result.push_back(cell);
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

// A cell without a block counts as alone. Neighbours beyond the edge fail ExistBlock, so edge
// cells need no special case.
bool LevelEntity::IsAlone(Vector2Int cell) const {
    const BlockUnitEntity* block = GetBlock(cell);
    if (block == nullptr) {
        return true;
    }
    for (Vector2Int direction : DirectConst::DirectArr) {
        const Vector2Int next = cell + direction;
        if (ExistBlock(next.x, next.y) && GetBlock(next)->color() == block->color()) {
            return false;
        }
    }
    return true;
}

// --- laying out

BlockUnitEntity* LevelEntity::TakeEliminated() {
    if (mEliminated.empty()) {
        return nullptr;
    }
    BlockUnitEntity* block = mEliminated.back();
    mEliminated.pop_back();
    return block;
}

// A cell that still has its block, hidden or not, is restyled where it is; only an emptied cell
// draws on the popped blocks. Show is not called here, as PlayStartAni does that for the whole
// layout.
void LevelEntity::AddBlock(int32_t x, int32_t y, uint8_t color, Data::BlockType type) {
    if (!ContainCoordinate({x, y})) {
        LogUtil::LogErrorFormat("[LevelEntity] AddBlock outside the board: ({0}, {1})", x, y);
        return;
    }
    BlockUnitEntity*& entry = blockUnitMatrix[Index(x)][Index(y)];
    if (entry == nullptr) {
        entry = TakeEliminated();
        if (entry == nullptr) {
            LogUtil::LogErrorFormat("[LevelEntity] no block left for ({0}, {1})", x, y);
            return;
        }
        // Ends a move left over from the block's old cell first, so that it cannot carry the block
        // off after the new position is set.
        entry->CompleteMove();
        entry->PlayScaleAni(false);
        entry->coord = {x, y};
        entry->blockGo->GetTransform().SetPosition(CoordinateToPos(x, y));
    }
    // Without this reset, TampingDown would go on passing over a block marked by an earlier clear.
    entry->waitEliminate = false;
    entry->SetType(type);
    entry->SetColor(color);
    entry->Highlight(false);
}

// Hides the blocks but leaves them in their cells, where AddBlock restyles them in place.
void LevelEntity::ClearBlocks() {
    mRangeList.clear();
    MatrixUtil::ForEach(&blockUnitMatrix, [](BlockUnitEntity* block) { block->Show(false); });
}

void LevelEntity::PlayStartAni() {
    if (mStartAniSequence.IsActive()) {
        mStartAniSequence.Kill(true);
    }
    mStartAniSequence = Tween::CreateSequence();
    std::array<float, Size> offsets{};
    // World taps stay off during the drop; OnStartAniComplete decides whether they come back.
    QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(false);
    for (int32_t x = 0; x < Size; ++x) {
        for (int32_t y = 0; y < Size; ++y) {
            const float angle =
                static_cast<float>(10 * x + 90 * y) * std::numbers::pi_v<float> / 180;
            BlockUnitEntity* block = blockUnitMatrix[Index(x)][Index(y)];
            // A colour-0 block is an empty cell: it stays hidden.
            if (block == nullptr || block->color() == 0) {
                continue;
            }
            // The height read below becomes the landing height, so a move still running has to be
            // finished before it.
            block->CompleteMove();
            block->Show(true);
            float& offset = offsets[Index(x)];
            // Adds up along the column, so each block starts further above its cell than the one
            // below it. With draws of 1.0 in column 0, the sine adds 0, 1 and 0, and rows 0 to 2
            // get offsets of 1, 3 and 4.
            offset += Engine::Random::Range(0.5f, 1.5f) + std::fabs(std::sin(angle));
            Engine::Transform& transform = block->blockGo->GetTransform();
            Engine::Vector3 position = transform.Position();
            const float height = position.y;
            const float rise = GameSettingConst::BlockStartAniOffset + offset;
            position.y = height + rise;
            transform.SetPosition(position);
            // All drops begin at time 0 and last in proportion to their rise, so lower rows land
            // first and the sequence ends with the longest drop.
            mStartAniSequence.Insert(
                0, Tween::MoveY(transform, height, rise / GameSettingConst::BlockStartAniSpeed)
                       .SetEase(Tween::Ease::InOutSine));
        }
    }
    mStartAniSequence.OnComplete([this] { OnStartAniComplete(); });
    QuorelCore::AudioMgr::Instance()->PlayDynamicEffect(BlockDropSound, 0, false);
}

void LevelEntity::OnStartAniComplete() {
    // Drops ranges held by clears from before this layout. When such a clear later removes its
    // range, its id matches nothing, since newer ranges have higher ids.
    mRangeList.clear();
    // World taps come back only when no open screen keeps them off.
    if (QuorelCore::UIMgr::Instance()->closeWorldRaycastRefCount <= 0) {
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
    }
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::EndLevelStartAni);
}

}  // namespace ProjectApp
