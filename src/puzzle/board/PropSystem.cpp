/*
 * Runs the four board props from request to payment. RequestProp checks limits and stock, then
 * sends StartUseProp over the game bus, which comes back to OnStartUseProp and UseProp. Hammer and
 * brush wait for a target cell, while reset and meteor act at once. A use is paid for only in
 * OnConfirmUseProp, reached through the ConfirmUseProp message, and both confirming and cancelling
 * end in OnCancelUseProp. usingPropIndex ties these steps together, with -1 meaning that no prop
 * is in use.
 */
#include "puzzle/board/PropSystem.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <vector>

#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/GpCardConstVOStatic.h"
#include "engine/app/Random.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/CommonMaskUI.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardFlight.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "util/log/LogUtil.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

namespace {

using Listener = QuorelCore::GameDispatcher::ListenerType;
using QuorelCore::Payload;

// Both event tables are indexed by prop id, so their order must follow PropIdConst. Too few
// strings would leave null entries, which Statistic cannot turn into a string_view.
constexpr std::array<const char*, PropIdConst::Count> ClickEvents = {
    "item_hammer_click_times", "item_brush_click_times", "item_tranposition_click_times",
    "item_meteor_click_times"};
constexpr std::array<const char*, PropIdConst::Count> UseEvents = {
    "item_hammer_use_times", "item_brush_use_times", "item_tranpositon_use_times",
    "item_meteor_use_times"};
constexpr int32_t MeteorCount = 5;
constexpr float MeteorFlight = 0.8f;

void ToGame(uint32_t id, const Payload& payload = {}) {
    QuorelCore::GameDispatcher::Instance()->Dispatch(id, payload);
}

void ToScreens(uint32_t id, const Payload& payload = {}) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
}

void Statistic(std::string_view name) {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEvent(name);
    }
}

void PlaySound(std::string_view name) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(name, 0, false);
    }
}

// A missing list or entry reads as 0, so a prop without a record counts as never used and not in
// stock.
int32_t At(const std::shared_ptr<Data::Preferences::IntList>& list, int32_t index) {
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        return 0;
    }
    return (*list)[static_cast<std::size_t>(index)];
}

// A negative id turns into a huge unsigned value and fails the same test as one past the end. The
// resulting limit of 0 makes RequestProp refuse the prop, because 0 uses already reach it.
int32_t Limit(int32_t propId) {
    const auto& limits = Data::GpCardConstVOStatic::propLimit;
    return static_cast<std::size_t>(propId) < limits.size()
               ? limits[static_cast<std::size_t>(propId)]
               : 0;
}

// Adds `delta` to the prop's entry, never below 0; false when the list has no such entry.
bool AddTo(const std::shared_ptr<Data::Preferences::IntList>& list, int32_t propId, int32_t delta) {
    if (list == nullptr || static_cast<std::size_t>(propId) >= list->size()) {
        return false;
    }
    int32_t& entry = (*list)[static_cast<std::size_t>(propId)];
    // The entry is changed inside the shared list, so the caller has to save the field afterwards.
    // An entry of 0 with delta -1 stays 0.
    entry = std::max(0, entry + delta);
    return true;
}

}  // namespace

// Each registration here needs its matching removal in the destructor, because the listeners are
// bound to this object.
PropSystem::PropSystem(QuorelCore::BaseECSWorld* world, LevelEntity& level)
    : BaseSystem(world), mLevel(level) {
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    bus->AddListener(GamePlayMsg::StartUseProp, Listener::Of<&PropSystem::OnStartUseProp>(this));
    bus->AddListener(GamePlayMsg::CancelUseProp, Listener::Of<&PropSystem::OnCancelUseProp>(this));
    bus->AddListener(GamePlayMsg::ConfirmUseProp,
                     Listener::Of<&PropSystem::OnConfirmUseProp>(this));
    bus->AddListener(GamePlayMsg::EnterLevelBeforeAni,
                     Listener::Of<&PropSystem::OnEnterLevelBeforeAni>(this));
}

PropSystem::~PropSystem() {
    // The meteor routine uses mLevel and the holders across its waits, so it is stopped before the
    // meteors are released.
    if (mMeteorRoutine.Running()) {
        if (QuorelCore::RoutineMgr* routines = QuorelCore::RoutineMgr::Instance()) {
            routines->StopRoutine(mMeteorRoutine);
        }
    }
    DisposeMeteors();
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    if (bus == nullptr) {
        return;
    }
    bus->RemoveListener(GamePlayMsg::StartUseProp, Listener::Of<&PropSystem::OnStartUseProp>(this));
    bus->RemoveListener(GamePlayMsg::CancelUseProp,
                        Listener::Of<&PropSystem::OnCancelUseProp>(this));
    bus->RemoveListener(GamePlayMsg::ConfirmUseProp,
                        Listener::Of<&PropSystem::OnConfirmUseProp>(this));
    bus->RemoveListener(GamePlayMsg::EnterLevelBeforeAni,
                        Listener::Of<&PropSystem::OnEnterLevelBeforeAni>(this));
    UnselectPropTarget();
    usingPropIndex = -1;
}

void PropSystem::RequestProp(int32_t propId) {
    if (!IsKnownProp(propId)) {
        LogUtil::LogError(QuorelCore::StrExt::Format("[PropSystem] unknown prop {0}", propId));
        return;
    }
    // Requesting the prop already in use only puts it away. Requesting another one cancels the
    // first and goes on to start the new one.
    if (isUsingProp()) {
        const bool same = usingPropIndex == propId;
        ToGame(GamePlayMsg::CancelUseProp);
        if (same) {
            return;
        }
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    // The limit is tested before the stock, so a player at the limit gets the toast and not the
    // window for getting more.
    if (At(prefs->Get(PreferencesField::curPropTimes), propId) >= Limit(propId)) {
        if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
            channel->toast(LimitToast);
        }
        return;
    }
    if (At(prefs->Get(PreferencesField::propCount), propId) < 1) {
        ToScreens(UICtrlMsg::GetPropWindowUI_Open, Payload(propId));
        return;
    }
    ToGame(GamePlayMsg::StartUseProp, Payload(propId));
}

void PropSystem::OnStartUseProp(const Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const int32_t* propId = std::any_cast<int32_t>(&payload);
    if (propId == nullptr || !IsKnownProp(*propId)) {
        LogUtil::LogError("[PropSystem] StartUseProp without a known prop id; ignored");
        return;
    }
    mLevel.HideHint();
    UseProp(*propId);
}

void PropSystem::UseProp(int32_t propId) {
    // Set before the switch, because SelectPropTarget reads it to tell brush from hammer and the
    // confirm step reads it to know what to charge.
    usingPropIndex = propId;
    Statistic(ClickEvents[static_cast<std::size_t>(propId)]);
    switch (propId) {
        case PropIdConst::Hammer:
        case PropIdConst::Brush: {
            ToScreens(propId == PropIdConst::Hammer ? UICtrlMsg::HammerPropUI_Open
                                                    : UICtrlMsg::BrushPropUI_Open);
            // One random block is preselected, so a target is already highlighted when the prop's
            // screen opens.
            const std::vector<Vector2Int> cells = mLevel.RandomCells(1, nullptr);
            if (!cells.empty()) {
                SelectPropTarget(cells.front());
            }
            break;
        }
        case PropIdConst::Reset:
            UseReset();
            break;
        default:
            UseMeteor();
            break;
    }
}

void PropSystem::SelectPropTarget(Vector2Int cell) {
    if (!mLevel.ExistBlock(cell.x, cell.y)) {
        LogUtil::LogWarning("[PropSystem] no block to target at this cell; ignored");
        return;
    }
    // The first choice of a cell only highlights it; choosing the same cell again strikes it. This
    // holds for the hammer alone, as the brush just selects the cell anew.
    if (targetBlock != nullptr && cell == targetCell && usingPropIndex == PropIdConst::Hammer) {
        UseHammer(cell);
        return;
    }
    UnselectPropTarget();
    targetCell = cell;
    targetBlock = mLevel.GetBlock(cell);
    targetBlock->Highlight(true);
    targetBlock->PlayScaleAni(true);
    if (usingPropIndex == PropIdConst::Brush) {
        // The block's own colour is left out of the offer: a block of colour 3 is offered 1, 2, 4
        // and 5.
        const uint8_t colour = targetBlock->color();
        ToScreens(UICtrlMsg::BrushPropUI_Update,
                  Payload(LevelGenerateSystem::GetColors(std::span<const uint8_t>(&colour, 1))));
    }
    ToGame(GamePlayMsg::ChoosePropTarget, Payload(cell));
    LogUtil::Log(QuorelCore::StrExt::Format("[PropSystem] Choose cell ({0}, {1})", cell.x, cell.y));
}

void PropSystem::UnselectPropTarget() {
    if (targetBlock != nullptr) {
        targetBlock->PlayScaleAni(false);
        targetBlock->Highlight(false);
    }
    targetBlock = nullptr;
}

void PropSystem::UseHammer(Vector2Int cell) {
    // Highlight and scaling are undone while the block is still there; afterwards targetBlock no
    // longer points to a block about to be eliminated.
    UnselectPropTarget();
    mLevel.EliminateBlock(cell);
    ToGame(GamePlayMsg::ConfirmUseProp);
    PlaySound("Item_click");
}

void PropSystem::UseReset() {
    // The mask is opened before the blocks start to move and closed by the timer below after the
    // longest swap.
    ToScreens(UICtrlMsg::MM_CommonMaskUI_Open);
    PlaySound("su_brick_refresh");
    std::vector<Vector2Int> cells = mLevel.GetAllCell();
    mLevel.useSpeed = false;
    mLevel.moveDuration = 0.4f;
    float longest = 0;
    // Cells are drawn without being put back, so a block is swapped at most once. With 5 cells
    // there are two swaps and the last one stays where it is.
    while (cells.size() > 1) {
        const auto takeRandom = [&cells] {
            const int32_t i = Engine::Random::Range(0, static_cast<int32_t>(cells.size()));
            const Vector2Int cell = cells[static_cast<std::size_t>(i)];
            cells.erase(cells.begin() + i);
            return cell;
        };
        const Vector2Int a = takeRandom();
        const Vector2Int b = takeRandom();
        longest = std::max(longest, mLevel.SwapBlock(a.x, a.y, b.x, b.y));
    }
    // The use is charged as soon as the swaps have started, without waiting for the mask to close.
    ToGame(GamePlayMsg::ConfirmUseProp);
    QuorelCore::TimerUtil::General()->AddTimer(
        longest, [](QuorelCore::TimerTask&) { ToScreens(UICtrlMsg::MM_CommonMaskUI_Close); });
}

void PropSystem::UseMeteor() {
    mMeteorRoutine = QuorelCore::RoutineMgr::Instance()->StartRoutine(CoUseMeteor());
}

// Strikes up to MeteorCount lone blocks, one after another, then reports one joint score and lets
// the board settle before charging the prop. The strikes themselves run from callbacks set up in
// ProduceMeteor, so the waits here must stay in step with MeteorFlight.
Engine::Routine PropSystem::CoUseMeteor() {
    const std::vector<Vector2Int> cells = mLevel.RandomCells(
        MeteorCount, [this](const BlockUnitEntity& block) { return mLevel.IsAlone(block.coord); });
    // Without a lone block nothing is launched and ConfirmUseProp is not sent, so no stock is
    // spent.
    if (cells.empty()) {
        co_return;
    }
    PlaySound("item_metoer");
    CommonMaskUI::UILayer = QuorelCore::UILayerType::Tips;
    ToScreens(UICtrlMsg::MM_CommonMaskUI_Open);
    ToGame(GamePlayMsg::EliminateStart, Payload(MeteorCount));
    Vector2Int lastCell{};
    uint8_t lastColour = 0;
    for (Vector2Int cell : cells) {
        BlockUnitEntity* block = mLevel.GetBlock(cell);
        // Cell and colour are copied before the wait, because the block may be gone by the time
        // the score is reported.
        lastCell = cell;
        lastColour = block->color();
        ProduceMeteor(*block, MeteorFlight);
        co_await Engine::Wait::Seconds{0.2f};
    }
    // With 5 blocks the launches start at 0 to 0.8 s and the loop ends at 1.0 s. This wait lasts
    // until 1.8 s, past the last strike at 1.6 s.
    co_await Engine::Wait::Seconds{MeteorFlight};
    const int32_t hits = static_cast<int32_t>(cells.size());
    // One message carries the score for the whole group, placed at the last cell: the score for a
    // single block times the number of blocks chosen.
    ToGame(GamePlayMsg::EliminateFinalEach,
           Payload(BlockUnitEntity::EliminateConfig(
               lastCell, ScoreSystem::CalculateScoreSingle(1) * hits, lastColour)));
    co_await Engine::Wait::Seconds{0.1f};
    DisposeMeteors();
    // The prop is confirmed only after the board has finished this step, so the cancel handling
    // that follows does not run in the middle of it.
    co_await mLevel.ForceTamping();
    ToGame(GamePlayMsg::ConfirmUseProp);
    if (!LongTermRewardModel::CheckDayTaskFnish()) {
        Data::DayTaskDate strikes;
        strikes.daytaskType = 3;
        strikes.daytaskComplete = 1;
        strikes.combo = MeteorCount;
        ToScreens(UICtrlMsg::LongTermRewardReach, Payload(strikes));
        Data::DayTaskDate blocks;
        blocks.daytaskType = 2;
        blocks.daytaskComplete = MeteorCount;
        blocks.combo = lastColour;
        ToScreens(UICtrlMsg::LongTermRewardReach, Payload(blocks));
    }
    ToGame(GamePlayMsg::EliminateEnd, Payload(MeteorCount));
    ToScreens(UICtrlMsg::MM_CommonMaskUI_Close);
}

void PropSystem::ProduceMeteor(BlockUnitEntity& block, float seconds) {
    block.Highlight(true);
    BlockUnitEntity* target = &block;
    // The epoch is captured at launch. OnEnterLevelBeforeAni raises it, so a strike left over from
    // the previous level returns before it touches its target.
    const uint32_t epoch = mMeteorEpoch;
    auto strike = [this, target, epoch] {
        if (epoch != mMeteorEpoch) {
            return;
        }
        target->Highlight(false);
        // The block is looked up again on impact, because its cell may have been emptied during
        // the flight.
        if (mLevel.ExistBlock(target->coord.x, target->coord.y)) {
            target->EliminateSelf(1, true);
        }
    };
    BoardFlight& meteor = FreeMeteorHolder();
    const std::string path = MeteorPath + std::to_string(block.color());
    Engine::SceneObject* blockGo = block.blockGo.Get();
    // The timer uses the same delay and the same strike as the flight, so the timing in
    // CoUseMeteor holds with or without a visible meteor.
    if (blockGo == nullptr || !meteor.Take(path, GameSettingConst::MeteorPos)) {
        // Without a meteor to draw the block is still struck after the flight time.
        QuorelCore::TimerUtil::General()->AddTimer(seconds,
                                                   [strike](QuorelCore::TimerTask&) { strike(); });
        return;
    }
    const Engine::Vector2 at = meteor.ToHolderSpace(QuorelCore::UiKitExtension::GetUIPos(*blockGo));
    meteor.Fly(at, seconds, Tween::Ease::InCubic, Tween::kDefaultOvershoot, strike);
}

// Reuses a holder that is not held and adds one only when the others are busy. Holders sit behind
// unique_ptr, so a returned reference stays valid when the list grows.
BoardFlight& PropSystem::FreeMeteorHolder() {
    for (const std::unique_ptr<BoardFlight>& holder : mMeteorHolders) {
        if (!holder->IsHeld()) {
            return *holder;
        }
    }
    mMeteorHolders.push_back(std::make_unique<BoardFlight>());
    return *mMeteorHolders.back();
}

// Releases what the holders carry but keeps the holders themselves for the next use.
void PropSystem::DisposeMeteors() {
    for (const std::unique_ptr<BoardFlight>& holder : mMeteorHolders) {
        holder->Release();
    }
}

int32_t PropSystem::HeldMeteorCount() const {
    int32_t held = 0;
    for (const std::unique_ptr<BoardFlight>& holder : mMeteorHolders) {
        held += holder->IsHeld() ? 1 : 0;
    }
    return held;
}

void PropSystem::OnConfirmUseProp(const Payload& /*payload*/) {
    // A confirmation with no prop in use charges nothing and only runs the common clean-up.
    if (!isUsingProp()) {
        OnCancelUseProp({});
        return;
    }
    PreferencesMgr* prefs = PreferencesMgr::Instance();
    // Stock goes down and uses go up by one: 3 in stock and 1 use become 2 and 2. A list without
    // this entry is neither changed nor saved.
    if (AddTo(prefs->Get(PreferencesField::propCount), usingPropIndex, -1)) {
        prefs->Save(PreferencesField::propCount);
    }
    if (AddTo(prefs->Get(PreferencesField::curPropTimes), usingPropIndex, 1)) {
        prefs->Save(PreferencesField::curPropTimes);
    }
    ToScreens(UICtrlMsg::TopBarUI_Update);
    Statistic(UseEvents[static_cast<std::size_t>(usingPropIndex)]);
    // Must come last, since it sets usingPropIndex to -1 and the lines above still index with it.
    OnCancelUseProp({});
}

// Shared end of a use, called by the bus on a cancel and directly on a confirmation. It brings
// back the hint that OnStartUseProp hid, after a delay.
void PropSystem::OnCancelUseProp(const Payload& /*payload*/) {
    mLevel.ShowHintDelay(3);
    usingPropIndex = -1;
    UnselectPropTarget();
}

void PropSystem::OnEnterLevelBeforeAni(const Payload& /*payload*/) {
    // Raised first, so that strikes still pending from the old level are already void when the
    // meteors are released.
    ++mMeteorEpoch;
    DisposeMeteors();
    // The new level must not start behind a mask left open by a reset or meteor that was under
    // way.
    ToScreens(UICtrlMsg::MM_CommonMaskUI_Close);
    ToGame(GamePlayMsg::CancelUseProp);
}

}  // namespace ProjectApp
