/*
 * Drives a puzzle run from level to level: it builds the board's systems, listens on the game bus
 * and decides when a level starts, continues or ends. A click goes to the prop in use or to the
 * board, and the end of a clear opens the reward windows in turn before the board is checked for a
 * group to pop. With none left, an offer may come first; then the leftover cells set a bonus, and
 * the score leads to the chest and the next level or to game over. Progress is kept in the
 * preferences, while mIsEnding, mOfferOpen and mLevelEpoch stop repeated or late messages from
 * acting on the wrong level.
 */
#include "puzzle/board/GamePlayWorld.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "core/timer/Action.h"
#include "core/timer/RoutineMgr.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "core/timer/TimerTask.h"
#include "core/timer/TimerUtil.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/puzzle/RewardScoresVOModel.h"
#include "data/tables/rewards/PassNewCoinVariants.h"
#include "engine/scene/SceneObject.h"
#include "native/ChannelMgr.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/CommonWindowData.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/EffectSystem.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/GoldFlySystem.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/LevelGenerateSystem.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/board/SaveSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "toolkit/Button.h"
#include "tween/Tween.h"
#include "util/log/LogUtil.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

namespace {

using Listener = QuorelCore::GameDispatcher::ListenerType;
using QuorelCore::Payload;
using QuorelCore::TaskProcedure;

// Difficulties by diffIndex. A new game goes through the first row once, so levels 1 to 5 get 1,
// 2, 3, 3 and 4; after that, or after a revival, the second row is used from its start, which
// gives 2.
constexpr int32_t NewDiffConfig[GamePlayWorld::DiffLength] = {1, 2, 3, 3, 4};
constexpr int32_t NormalDiffConfig[GamePlayWorld::DiffLength] = {2, 4, 5, 3, 4};
constexpr uint32_t LevelTimeLimitMs = 4294967295u;
constexpr const char* PassNewCoinError = "[GamePlayWorld] 新通关配置表获取失败！";
constexpr const char* ChestIconOpen = "ui://A000_common/icon_box_o";

PreferencesMgr& Prefs() {
    return *PreferencesMgr::Instance();
}

void ToScreens(uint32_t id, const Payload& payload = {}) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(id, payload);
}

void ToGame(uint32_t id, const Payload& payload = {}) {
    QuorelCore::GameDispatcher::Instance()->Dispatch(id, payload);
}

// Without a language table the key itself is shown, so a key written as an English sentence still
// reads well.
std::string Translate(std::string_view key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language != nullptr ? language->Get(key) : std::string(key);
}

// Can be null, and the callers differ in what they do then: statistics are skipped, the restart
// button does nothing, and a plain chest collect goes on without the ad.
ChannelMgr* Channel() {
    return ChannelMgr::Instance();
}

void Statistic(std::string_view name) {
    if (ChannelMgr* channel = Channel()) {
        channel->SendStatisticEvent(name);
    }
}

void PlaySound(std::string_view name) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(name, 0, false);
    }
}

}  // namespace

// The state of one chest, shared by both buttons, the money module's callback and the coin flight,
// so it lives until the last of them lets go. `paid` is set at the click and `finished` when the
// level may go on; the coins fly between the two.
struct GamePlayWorld::ChestState {
    const Data::BasePassNewCoinVO* passVo = nullptr;
    // One share of the reward: a plain collect pays it once, a double collect twice.
    int32_t single = 0;
    bool paid = false;
    bool finished = false;
    std::function<void()> onFinish;

    // onFinish at most once, whichever road reaches it first.
    void Finish() {
        if (finished) {
            return;
        }
        finished = true;
        if (onFinish) {
            onFinish();
        }
    }
};

GamePlayWorld::GamePlayWorld() = default;

GamePlayWorld::~GamePlayWorld() {
    // The bus holds listeners bound to this object, so they must go before its systems do.
    RemoveListeners();
    // A newer world may have put itself here already, and its entry must stay.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

int32_t GamePlayWorld::targetScores() const {
    return ScoreSystem::TargetScore();
}

void GamePlayWorld::Awake() {
    sInstance = this;
    // Made first because the generator, the props and the save system take a reference to it; the
    // save system also needs the generator.
    levelEntity = std::make_unique<LevelEntity>(GetSceneObject());
    levelGenerateSystem = std::make_unique<LevelGenerateSystem>(this, *levelEntity);
    effectSystem = std::make_unique<EffectSystem>();
    propSystem = std::make_unique<PropSystem>(this, *levelEntity);
    saveSystem = std::make_unique<SaveSystem>(this, *levelEntity, *levelGenerateSystem);
    scoreSystem = std::make_unique<ScoreSystem>(this);
    goldFlySystem = std::make_unique<GoldFlySystem>(this);
    // A document without prop-use counts gets four zeros, so the limits can be read.
    if (Prefs().Get(PreferencesField::curPropTimes) == nullptr) {
        ResetLimit();
    }
    // Comes last, so no message can reach a handler whose system is not made yet.
    AddListeners();
}

void GamePlayWorld::AddListeners() {
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    bus->AddListener(GamePlayMsg::BlockClick, Listener::Of<&GamePlayWorld::OnBlockClick>(this));
    bus->AddListener(GamePlayMsg::NextLevel, Listener::Of<&GamePlayWorld::OnNextLevel>(this));
    bus->AddListener(GamePlayMsg::RevivalLevel, Listener::Of<&GamePlayWorld::OnRevivalLevel>(this));
    bus->AddListener(GamePlayMsg::RestartGame, Listener::Of<&GamePlayWorld::OnRestartGame>(this));
    bus->AddListener(GamePlayMsg::EliminateStart,
                     Listener::Of<&GamePlayWorld::OnEliminateStart>(this));
    bus->AddListener(GamePlayMsg::EliminateEnd, Listener::Of<&GamePlayWorld::OnEliminateEnd>(this));
    bus->AddListener(GamePlayMsg::CantEliminate,
                     Listener::Of<&GamePlayWorld::OnCantEliminate>(this));
    bus->AddListener(GamePlayMsg::IsGameOver, Listener::Of<&GamePlayWorld::OnIsGameOver>(this));
    bus->AddListener(GamePlayMsg::EndLevelStartAni,
                     Listener::Of<&GamePlayWorld::OnEndLevelStartAni>(this));
    bus->AddListener(GamePlayMsg::ConfirmUseProp,
                     Listener::Of<&GamePlayWorld::OnConfirmUseProp>(this));
    bus->AddListener(GamePlayMsg::EliminateChestBlock,
                     Listener::Of<&GamePlayWorld::OnEliminateChestBlock>(this));
    bus->AddListener(GamePlayMsg::EliminatePPKBlock,
                     Listener::Of<&GamePlayWorld::OnEliminatePPKBlock>(this));
}

// Must name the same pairs of id and method as AddListeners; a pair left out would keep this
// object on the bus after its end.
void GamePlayWorld::RemoveListeners() {
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    if (bus == nullptr) {
        return;
    }
    bus->RemoveListener(GamePlayMsg::BlockClick, Listener::Of<&GamePlayWorld::OnBlockClick>(this));
    bus->RemoveListener(GamePlayMsg::NextLevel, Listener::Of<&GamePlayWorld::OnNextLevel>(this));
    bus->RemoveListener(GamePlayMsg::RevivalLevel,
                        Listener::Of<&GamePlayWorld::OnRevivalLevel>(this));
    bus->RemoveListener(GamePlayMsg::RestartGame,
                        Listener::Of<&GamePlayWorld::OnRestartGame>(this));
    bus->RemoveListener(GamePlayMsg::EliminateStart,
                        Listener::Of<&GamePlayWorld::OnEliminateStart>(this));
    bus->RemoveListener(GamePlayMsg::EliminateEnd,
                        Listener::Of<&GamePlayWorld::OnEliminateEnd>(this));
    bus->RemoveListener(GamePlayMsg::CantEliminate,
                        Listener::Of<&GamePlayWorld::OnCantEliminate>(this));
    bus->RemoveListener(GamePlayMsg::IsGameOver, Listener::Of<&GamePlayWorld::OnIsGameOver>(this));
    bus->RemoveListener(GamePlayMsg::EndLevelStartAni,
                        Listener::Of<&GamePlayWorld::OnEndLevelStartAni>(this));
    bus->RemoveListener(GamePlayMsg::ConfirmUseProp,
                        Listener::Of<&GamePlayWorld::OnConfirmUseProp>(this));
    bus->RemoveListener(GamePlayMsg::EliminateChestBlock,
                        Listener::Of<&GamePlayWorld::OnEliminateChestBlock>(this));
    bus->RemoveListener(GamePlayMsg::EliminatePPKBlock,
                        Listener::Of<&GamePlayWorld::OnEliminatePPKBlock>(this));
}

void GamePlayWorld::OnEnable() {
    WorldMoneyGate::ClearCashFreeReward();
    // Only OnStartAniDue turns the count on, so a level continued from a save is not timed and
    // FinishLevel sends no end for it.
    mIsCountLevelTime = false;
    EnterGame();
}

void GamePlayWorld::Tick() {
    // Asked again on each tick until the flag turns true; this method does not set it itself.
    if (!ChannelMgr::isShowBanner) {
        LogUtil::LogWarning("ShowMMBanner MainUI");
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->ShowMMBanner();
        }
    }
}

void GamePlayWorld::EnterGame() {
    // GameOver sets isStartNewGame, so entering after a lost game starts over even though a saved
    // board exists.
    if (!Prefs().isStartNewGame() && Prefs().lastLevel() != nullptr) {
        LoadGame();
    } else {
        RestartGame();
    }
}

void GamePlayWorld::LoadGame() {
    mIsEnding = false;
    mOfferOpen = false;
    saveSystem->LoadGame();
    // A saved board can be a dead one, since EndGame saves too. The check then sends it on to its
    // end, and the question whether to continue is not asked.
    if (!CheckCantEliminate()) {
        levelEntity->ShowHintDelay(HintDelay);
        ShowContinueWindow();
    }
    ToScreens(UICtrlMsg::TopBarUI_Update);
}

void GamePlayWorld::ShowContinueWindow() {
    auto data = std::make_shared<CommonWindowData>();
    data->title = Translate("TIPS");
    data->content = Translate("Do you want to continue?");
    data->isShowClose = false;
    data->negativeBtnData =
        std::make_shared<CommonWindowData::Btn>(Translate("NO"), [](CommonWindowUICtrl& ctrl) {
            CommonWindowUICtrl* window = &ctrl;
            ChannelMgr* channel = Channel();
            if (channel == nullptr) {
                return;
            }
            // Restarting costs a video: unless it was earned, the window stays open and the loaded
            // board is kept.
            channel->ShowMMVideoAd(
                [window](bool isEarned) {
                    if (!isEarned) {
                        return;
                    }
                    window->CloseUI({});
                    ToGame(GamePlayMsg::RestartGame);
                },
                std::string("INGAME_RESTART"));
        });
    data->negativeBtnData->icon = std::string(CommonWindowData::Btn::VideoIconUrl);
    data->negativeBtnData->style = 1;
    // Needs no action of its own, because the saved board is already loaded behind the window.
    data->positiveBtnData = std::make_shared<CommonWindowData::Btn>(Translate("YES"), nullptr);
    // The layer belongs to the window class and not to this request, so it is set before the open
    // message goes out.
    CommonWindowUI::Layer = QuorelCore::UILayerType::Top;
    ToScreens(UICtrlMsg::MM_CommonWindowUI_Open, Payload(data));
}

// Runs as a sequence so that the help screen, shown while the prop tutorial is still due, comes
// before the first level. The blocks are cleared at once and do not stand behind that screen.
void GamePlayWorld::RestartGame() {
    QuorelCore::TaskSequence& sequence = NewSequence();
    if (!Prefs().hasPropTutorial()) {
        levelEntity->ClearBlocks();
        sequence.Add([](TaskProcedure& step) {
            // The window receives the step itself and has to complete it for the new level to
            // follow.
            ToScreens(UICtrlMsg::HelpUI_Open, Payload(step.shared_from_this()));
        });
    }
    sequence.Add([this](TaskProcedure& step) {
        PreferencesMgr& prefs = Prefs();
        // Taken before exp is set to zero. With a best of 3000 and a score of 3500, the best
        // becomes 3500; the cast gives std::max two values of the same type.
        prefs.Set(PreferencesField::max_score,
                  std::max(prefs.max_score(), static_cast<double>(prefs.exp())));
        prefs.Set(PreferencesField::exp, 0);
        // Lets the next entry continue this run from its save instead of starting over.
        prefs.Set(PreferencesField::isStartNewGame, false);
        NewLevel();
        step.InvokeComplete();
    });
    sequence.Run();
}

void GamePlayWorld::NewLevel() {
    PreferencesMgr& prefs = Prefs();
    prefs.Set(PreferencesField::curLevel, 1);
    prefs.Set(PreferencesField::diffIndex, 0);
    prefs.Set(PreferencesField::useNewDiff, true);
    ResetLimit();
    EnterLevel();
}

// Clears the revival count and the four prop-use counts of a run. NewLevel calls it, while
// NextLevel and RevivalLevel do not, so the counts run on across levels.
void GamePlayWorld::ResetLimit() {
    PreferencesMgr& prefs = Prefs();
    prefs.Set(PreferencesField::curRevivalTimes, 0);
    std::shared_ptr<Data::Preferences::IntList> times = prefs.Get(PreferencesField::curPropTimes);
    if (times == nullptr) {
        LogUtil::LogWarning("[GamePlayWorld] no prop-use counts; made as four zeros");
        prefs.Replace(PreferencesField::curPropTimes,
                      std::make_shared<Data::Preferences::IntList>(4, 0));
    } else {
        // The list is changed in place, which does not go through Set, so the field has to be
        // saved by hand.
        times->assign(4, 0);
        prefs.Save(PreferencesField::curPropTimes);
    }
}

int32_t GamePlayWorld::GetDiff() {
    const PreferencesMgr& prefs = Prefs();
    // Keeps a stored index from reading outside the tables: a negative one gives the first entry,
    // one past the end the last.
    const int32_t index = std::clamp(prefs.diffIndex(), 0, DiffLength - 1);
    return prefs.useNewDiff() ? NewDiffConfig[index] : NormalDiffConfig[index];
}

// New game, next level and revival all come here once they have set curLevel, diffIndex and the
// score. The offer marks are cleared, so each fresh board can make its offers again.
void GamePlayWorld::EnterLevel() {
    PreferencesMgr& prefs = Prefs();
    mIsEnding = false;
    mOfferOpen = false;
    prefs.Set(PreferencesField::isTipsPushed, false);
    prefs.Set(PreferencesField::isFailedPushed, false);
    // RevivalLevel puts the score back to this value, so it has to be stored before the level
    // earns anything.
    prefs.Set(PreferencesField::levelStartScores, prefs.exp());
    // The row is used up. Whichever row was running, the normal one starts from its first entry.
    if (prefs.diffIndex() >= DiffLength) {
        prefs.Set(PreferencesField::diffIndex, 0);
        prefs.Set(PreferencesField::useNewDiff, false);
    }
    // `level` is the highest level reached: a new game back at level 1 leaves it as it is, and the
    // chest's reward band is chosen by it.
    if (prefs.curLevel() >= prefs.level()) {
        prefs.Set(PreferencesField::level, prefs.curLevel());
    }
    const int32_t difficulty = GetDiff();
    levelEntity->HideHint();
    levelEntity->ClearBlocks();
    // Stopped before the new blocks are set up, so none of these routines carries on over the new
    // board.
    QuorelCore::RoutineMgr::Instance()->StopAllRoutine();
    levelGenerateSystem->CreateLevel(difficulty, false);
    ToGame(GamePlayMsg::EnterLevelBeforeAni);
    // Marks what was started for this level. If level 4's timer is still waiting when the next
    // board is entered, it finds a changed number and does nothing, so the start animation plays
    // for the latest board.
    const uint32_t epoch = ++mLevelEpoch;
    QuorelCore::TimerUtil::General()->AddTimer(StartAniDelay,
                                               [this, epoch](QuorelCore::TimerTask&) {
                                                   if (epoch == mLevelEpoch) {
                                                       OnStartAniDue();
                                                   }
                                               });
    ToScreens(UICtrlMsg::TopBarUI_Update);
    LogUtil::LogWarning(QuorelCore::StrExt::Format("[GamePlayWorld] EnterLevel level:{0}, diff:{1}",
                                                   prefs.curLevel(), difficulty));
}

void GamePlayWorld::OnStartAniDue() {
    levelEntity->PlayStartAni();
    // The new board replaces the saved one here, after the delay, and not yet in EnterLevel.
    saveSystem->SaveGame();
    mIsCountLevelTime = true;
    if (ChannelMgr* channel = Channel()) {
        channel->StartStatisticTimeEvent(LevelTimeEvent);
    }
}

void GamePlayWorld::NextLevel() {
    PreferencesMgr& prefs = Prefs();
    if (ChannelMgr* channel = Channel()) {
        // Sent before curLevel goes up, so it names the level just cleared.
        channel->SendStatisticEventWithParam("stage_clear_times_each_level",
                                             QuorelCore::StrExt::Format("{0}", prefs.curLevel()));
    }
    prefs.Set(PreferencesField::curLevel, prefs.curLevel() + 1);
    prefs.Set(PreferencesField::diffIndex, prefs.diffIndex() + 1);
    EnterLevel();
}

// Replays the current level without its earnings: a level begun at 2000 points and lost at 2900
// starts again at 2000. curLevel stays, and the difficulty returns to the start of the normal row,
// which is 2.
void GamePlayWorld::RevivalLevel() {
    PreferencesMgr& prefs = Prefs();
    prefs.Set(PreferencesField::diffIndex, 0);
    prefs.Set(PreferencesField::useNewDiff, false);
    // Takes back the mark set by GameOver; otherwise the next entry would throw the revived run
    // away.
    prefs.Set(PreferencesField::isStartNewGame, false);
    prefs.Set(PreferencesField::exp, prefs.levelStartScores());
    EnterLevel();
}

void GamePlayWorld::OnNextLevel(const Payload& /*payload*/) {
    NextLevel();
}

void GamePlayWorld::OnRevivalLevel(const Payload& /*payload*/) {
    RevivalLevel();
}

void GamePlayWorld::OnRestartGame(const Payload& /*payload*/) {
    RestartGame();
}

void GamePlayWorld::OnBlockClick(const Payload& payload) {
    const Vector2Int* cell = std::any_cast<Vector2Int>(&payload);
    if (cell == nullptr || !LevelEntity::ContainCoordinate(*cell)) {
        LogUtil::LogWarning("[GamePlayWorld] BlockClick without a cell of the board; ignored");
        return;
    }
    // A prop waiting for its target takes the click first, so choosing a cell does not also pop
    // the group around it.
    if (propSystem->isUsingProp()) {
        propSystem->SelectPropTarget(*cell);
        return;
    }
    if (!levelEntity->EliminateConnected(*cell)) {
        PlaySound("clickCantEliminate");
    }
}

void GamePlayWorld::OnEliminateStart(const Payload& /*payload*/) {
    levelEntity->HideHint();
    // Arms the super elimination window for this clear; OnEliminateEnd disarms it after one use.
    recvCheckEndGame = true;
}

// Queues what a clear has earned, in a fixed order: super elimination, chest, cash, then the board
// check. The marks are read and cleared while queueing, so a window that opens later does not
// depend on them.
void GamePlayWorld::OnEliminateEnd(const Payload& payload) {
    const int32_t* size = std::any_cast<int32_t>(&payload);
    const int32_t n = size != nullptr ? *size : 0;
    levelEntity->ShowHintDelay(HintDelay);
    QuorelCore::TaskSequence& sequence = NewSequence();
    if (n >= Data::AppCommonVOStatic::gpCardGetByValue && recvCheckEndGame) {
        sequence.Add([](TaskProcedure& step) {
            ToScreens(UICtrlMsg::SuperEliminationUI_Open, Payload(step.shared_from_this()));
        });
        // A second end message without a new start must not open the window again.
        recvCheckEndGame = false;
    }
    if (recvChestBlock) {
        sequence.Add([](TaskProcedure& step) {
            ToScreens(UICtrlMsg::RandomChestUI_Open, Payload(step.shared_from_this()));
        });
        recvChestBlock = false;
    }
    if (recvPPkBlock) {
        sequence.Add([this](TaskProcedure& /*step*/) {
            // The window's end runs the dead-board check; the step itself never completes.
            const bool shown =
                BoardRewardGate::IsGiftSwitchOn() &&
                WorldMoneyGate::TryShowCashReward([] { ToGame(GamePlayMsg::IsGameOver); });
            // No window means no closing callback, so the check it would have caused is made here.
            if (!shown) {
                CheckCantEliminate();
            }
        });
        recvPPkBlock = false;
    }
    sequence.Add([this](TaskProcedure& step) {
        // The tip is offered while a group can still be popped; on a dead board the check has
        // already sent CantEliminate, whose handler makes the other offer.
        if (!CheckCantEliminate()) {
            TryPushProp(true);
        }
        step.InvokeComplete();
    });
    sequence.Run();
}

// More than a question: when no group is left it also sends CantEliminate, which can open an offer
// or end the level. True means the board is dead.
bool GamePlayWorld::CheckCantEliminate() {
    if (!levelEntity->GetAllEliminateCell().empty()) {
        return false;
    }
    LogUtil::LogWarning("[GamePlayWorld] CantEliminate");
    ToGame(GamePlayMsg::CantEliminate);
    return true;
}

void GamePlayWorld::OnCantEliminate(const Payload& /*payload*/) {
    // A meteor or hammer reaches this twice (its confirmation, then its clear's end): the level
    // ends once, and never behind the open stuck-board offer.
    if (mIsEnding || mOfferOpen) {
        return;
    }
    // On a dead board this fails when the offer was already made in this level or the score has
    // reached the target; in both cases the level ends now.
    if (!TryPushProp(false)) {
        EndGame();
    }
}

void GamePlayWorld::OnIsGameOver(const Payload& /*payload*/) {
    // The message claims nothing about the game; the board decides, and nothing happens while a
    // group is left.
    CheckCantEliminate();
}

void GamePlayWorld::OnEndLevelStartAni(const Payload& /*payload*/) {
    levelEntity->ShowHintDelay(HintDelay);
}

void GamePlayWorld::OnConfirmUseProp(const Payload& /*payload*/) {
    if (mIsCheckAfterProp) {
        CheckCantEliminate();
    }
}

void GamePlayWorld::OnEliminateChestBlock(const Payload& /*payload*/) {
    // The pop comes in the middle of a clear, so it is just noted here and the window waits for
    // OnEliminateEnd.
    recvChestBlock = true;
}

void GamePlayWorld::OnEliminatePPKBlock(const Payload& /*payload*/) {
    // Noted in the same way; several such pops in one clear still lead to a single reward window.
    recvPPkBlock = true;
}

bool GamePlayWorld::IsPushProp(bool isTips) {
    // The tip and the dead-board offer have separate marks, so each can appear once in a level.
    return isTips ? Prefs().isTipsPushed() : Prefs().isFailedPushed();
}

// Decides whether to offer a prop and which kind. 30 blocks with 3 groups bring a reset offer, 30
// with 5 groups none; 20 blocks with 5 groups, or 12 blocks with any number of groups, bring the
// plain offer. On a dead board of 20 or more it is a reset offer.
bool GamePlayWorld::TryPushProp(bool isTips) {
    if (IsPushProp(isTips)) {
        return false;
    }
    // The level is already won on points, so no help is offered.
    if (Prefs().exp() >= targetScores()) {
        return false;
    }
    const int32_t remain = levelEntity->remainCount();
    bool isReset = false;
    if (remain >= 20) {
        if (levelEntity->GetAllEliminateCell().size() < 4) {
            isReset = true;
        } else if (remain > 20) {
            return false;
        }
    }
    PushProp(isTips, isReset);
    return true;
}

void GamePlayWorld::PushProp(bool isTips, bool isReset) {
    // Set before the window opens, so a check that runs meanwhile can't make the same offer again.
    Prefs().Set(isTips ? PreferencesField::isTipsPushed : PreferencesField::isFailedPushed, true);
    // Only the dead-board offer holds back the level's end; a tip leaves the board playable.
    if (!isTips) {
        mOfferOpen = true;
    }
    PropPushData data;
    data.isTips = isTips;
    data.isReset = isReset;
    const uint32_t epoch = mLevelEpoch;
    data.cb = [this, isTips, epoch](bool taken) {
        // An answer that arrives after another level was entered must not touch that level's flags
        // or board.
        if (epoch != mLevelEpoch) {
            return;
        }
        // Has to come before the check below, since OnCantEliminate returns early while the offer
        // counts as open.
        if (!isTips) {
            mOfferOpen = false;
        }
        // After a declined dead-board offer the check finds no group again, and with the offer's
        // mark set the level now ends. After a declined tip it usually finds a group and changes
        // nothing.
        if (!taken) {
            CheckCantEliminate();
        }
    };
    ToScreens(UICtrlMsg::PropPushUI_Open, Payload(std::make_shared<PropPushData>(std::move(data))));
}

void GamePlayWorld::EndGame() {
    // Set before anything else, so that further CantEliminate messages start no second ending.
    mIsEnding = true;
    // Saves the dead board with the score before the bonus; a player who leaves now meets the same
    // ending after loading.
    saveSystem->SaveGame();
    StartRoutine(CoEndGame());
}

Engine::Routine GamePlayWorld::CoEndGame() {
    co_await CoPassReward();
    // Read after the bonus was added, so the leftover bonus can still win the level.
    if (Prefs().exp() < targetScores()) {
        GameOver();
        co_return;
    }
    ShowPassCoinReward([this] { FinishLevel(); });
}

void GamePlayWorld::FinishLevel() {
    // Closes the time event opened by OnStartAniDue, and just once; a continued level has none to
    // close.
    if (mIsCountLevelTime) {
        mIsCountLevelTime = false;
        if (ChannelMgr* channel = Channel()) {
            channel->EndStatisticTimeEvent(LevelTimeEvent, LevelTimeLimitMs, true);
        }
    }
    ToGame(GamePlayMsg::NextLevel);
}

void GamePlayWorld::GameOver() {
    ToScreens(UICtrlMsg::GameOverUI_Open);
    // Makes the next entry start a new run, unless a revival takes the mark back first.
    Prefs().Set(PreferencesField::isStartNewGame, true);
}

// Pays the bonus for leftover cells and shows how it shrinks. Row 0 is the reward for an empty
// board, and each popped cell moves one row on. With rows of 2000, 1500 and 1000 and two cells
// left, the window goes from 2000 to 1500 to 1000, and 1000 is paid.
Engine::Routine GamePlayWorld::CoPassReward() {
    // A copy taken before the pops, so the loop below is not disturbed by the board emptying.
    const std::vector<Vector2Int> cells = levelEntity->GetAllCell();
    const Data::RewardScoresVOModel& rows = *Data::RewardScoresVOModel::Instance();
    const int32_t rowCount = rows.GetCount();
    auto data = std::make_shared<PassRewardData>();
    data->reward = rowCount > 0 ? rows.GetVOByIndex(0)->rewardScores : 0;
    data->remain = static_cast<int32_t>(cells.size());
    ToScreens(UICtrlMsg::PassRewardUI_Open, Payload(data));
    ToScreens(UICtrlMsg::PassRewardUI_Ani);
    co_await Engine::Wait::Seconds{0.6f};

    mBlinkTick = 0;
    Engine::Ref<Engine::SceneObject> root = levelEntity->levelRoot;
    // The board blinks: odd ticks hide it and even ticks show it. The count has to stay even,
    // because the last tick must leave the board visible; six ticks of 0.1 s fill the wait below.
    QuorelCore::TimerUtil::General()->AddRepeatTimer(6, 0.1f, [this, root](QuorelCore::TimerTask&) {
        ++mBlinkTick;
        if (root) {
            root->SetActive(mBlinkTick % 2 == 0);
        }
    });
    co_await Engine::Wait::Seconds{0.6f};

    bool first = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vector2Int cell = cells[i];
        if (levelEntity->ExistBlock(cell.x, cell.y)) {
            // Popped without reports, so these cells don't count as pops made by the player.
            levelEntity->GetBlock(cell)->EliminateSelf(1, false);
        }
        // Once the rows run out the reward stays at the last row's value. The first such cell is
        // followed by one pause, and the rest pop together without a wait.
        if (static_cast<int32_t>(i) + 1 < rowCount) {
            data->reward = rows.GetVOByIndex(static_cast<int32_t>(i) + 1)->rewardScores;
            ToScreens(UICtrlMsg::PassRewardUI_Update, Payload(data));
            co_await Engine::Wait::Seconds{0.12f};
        } else if (first) {
            co_await Engine::Wait::Seconds{0.5f};
            first = false;
        }
    }
    const int32_t target = targetScores();
    const int32_t exp = Prefs().exp();
    // Worked out before exp changes. With a target of 1000, a score of 800 and a reward of 300 it
    // is true; a score already at 1000 gives false and plays no pass animation.
    const bool passByReward = exp < target && exp + data->reward >= target;
    Prefs().Set(PreferencesField::exp, exp + data->reward);
    ToScreens(UICtrlMsg::TopBarUI_Update, Payload(true));
    // With a reward, the top bar's score animation gets its full time before the window closes.
    co_await Engine::Wait::Seconds{data->reward > 0 ? GameSettingConst::ScoreAniDuration : 1.0f};
    ToScreens(UICtrlMsg::PassRewardUI_Close);
    if (passByReward) {
        ToScreens(UICtrlMsg::EncourageUI_PlayPassAni);
        co_await Engine::Wait::Seconds{GameSettingConst::StageClearAniDuration};
    }
}

// Picks the row by the highest level reached, not by the current one. A null result is logged
// here, and the caller has to go on without a chest.
const Data::BasePassNewCoinVO* GamePlayWorld::GetNewPassRewardVO() {
    const Data::BasePassNewCoinVO* vo =
        Data::PassNewCoinVariants::GetBand(Prefs().configFlag(), Prefs().level());
    if (vo == nullptr) {
        LogUtil::LogError(PassNewCoinError);
    }
    return vo;
}

// Offers the level's chest and calls `onFinish` when the level may go on. It must not be empty,
// since a level paid before calls it directly.
void GamePlayWorld::ShowPassCoinReward(std::function<void()> onFinish) {
    const std::shared_ptr<Data::Preferences::IntList>& fetched =
        Prefs().Get(PreferencesField::fetchedPassRewardLevel);
    const int32_t level = Prefs().curLevel();
    // A level pays its chest once, so a new run through levels already in this list goes straight
    // on.
    if (std::find(fetched->begin(), fetched->end(), level) != fetched->end()) {
        onFinish();
        return;
    }
    auto chest = std::make_shared<ChestState>();
    chest->onFinish = std::move(onFinish);
    chest->passVo = GetNewPassRewardVO();
    if (chest->passVo == nullptr) {
        chest->Finish();
        return;
    }
    chest->single = chest->passVo->DrawReward();
    auto data = std::make_shared<CommonCongratulateData>();
    // The window opens with the doubled amount: a draw of 50 is shown as 100, and a plain collect
    // then counts it down to 50.
    data->rewardNumber = QuorelCore::StrExt::Format("{0}", 2 * chest->single);
    data->firstBtnData = CommonCongratulateData::Btn::VideoBtn(
        [this, chest](CommonCongratulationUICtrl& ctrl) { GetPassCoin(chest, ctrl, true); },
        Translate("DOUBLE COLLECT"), std::string("INGAME_LEVELCHEST"));
    data->secondBtnData = CommonCongratulateData::Btn::NormalBtn(
        [this, chest](CommonCongratulationUICtrl& ctrl) {
            CommonCongratulationUICtrl* window = &ctrl;
            auto collect = [this, chest, window](bool /*shown*/) {
                // Read before GetPassCoin sets `paid`, so the countdown runs for the click that
                // pays and not for a later one.
                const bool first = !chest->paid;
                GetPassCoin(chest, *window, false);
                if (first) {
                    CountDownChest(*window, 2 * chest->single, chest->single);
                }
            };
            if (ChannelMgr* channel = Channel()) {
                // The coins are paid whether or not the ad was shown; its result is not looked at.
                channel->ShowMMGameBackInterstitialAd(collect);
            } else {
                collect(false);
            }
        },
        "COLLECT");
    data->openCb = [](CommonCongratulationUICtrl& ctrl) { HoldBackCollect(ctrl); };
    // Once the money module's window ends, taken or declined, the chest ends: a declined cash
    // offer pays no coins in its place.
    const bool viaMoney =
        WorldMoneyGate::TryShowCongratulation(data, [chest](bool /*taken*/) { chest->Finish(); });
    if (!viaMoney) {
        ToScreens(UICtrlMsg::CongratulationUI_Open, Payload(data));
    }
}

// Hides the plain collect button for a while after opening, so that at first just the video button
// of the two is visible.
void GamePlayWorld::HoldBackCollect(CommonCongratulationUICtrl& ctrl) {
    CommonCongratulationUI* window = ctrl.ui();
    if (window == nullptr || window->btn_second == nullptr) {
        return;
    }
    window->btn_second->SetVisible(false);
    // Only this window, and only while it is open: a later chest's window keeps its own delay.
    std::weak_ptr<QuorelCore::BaseUI> weak = window->weak_from_this();
    QuorelCore::TimerUtil::General()->AddTimer(
        GameSettingConst::BtnDuration, [weak](QuorelCore::TimerTask&) {
            const std::shared_ptr<QuorelCore::BaseUI> held = weak.lock();
            auto* shown = static_cast<CommonCongratulationUI*>(held.get());
            // A closed window may still be kept alive by another owner, so the lock alone does not
            // show that it is open.
            if (shown != nullptr && !shown->isClose && shown->btn_second != nullptr) {
                shown->btn_second->SetVisible(true);
            }
        });
}

void GamePlayWorld::CountDownChest(CommonCongratulationUICtrl& ctrl, int32_t from, int32_t to) {
    CommonCongratulationUI* window = ctrl.ui();
    if (window == nullptr) {
        return;
    }
    std::weak_ptr<QuorelCore::BaseUI> weak = window->weak_from_this();
    // Shared by the tween's getter and setter, because both outlive this call.
    auto value = std::make_shared<float>(static_cast<float>(from));
    Tween::To([value] { return *value; },
              [value, weak](float shown) {
                  *value = shown;
                  const std::shared_ptr<QuorelCore::BaseUI> held = weak.lock();
                  auto* open = static_cast<CommonCongratulationUI*>(held.get());
                  // The tween runs on after the window closes and then changes no text.
                  if (open != nullptr && !open->isClose) {
                      open->SetRewardText(QuorelCore::StrExt::Format(
                          "{0}", static_cast<int32_t>(std::floor(shown))));
                  }
              },
              static_cast<float>(to), ChestCountDownSeconds);
}

void GamePlayWorld::GetPassCoin(const std::shared_ptr<ChestState>& chest,
                                CommonCongratulationUICtrl& ctrl, bool isDouble) {
    // The first of the two buttons pays; the other does nothing afterwards.
    if (chest->paid) {
        return;
    }
    chest->paid = true;
    const int32_t amount = isDouble ? 2 * chest->single : chest->single;
    if (CommonCongratulationUI* window = ctrl.ui()) {
        window->SetRewardText(QuorelCore::StrExt::Format("{0}", amount));
        window->SetRewardUrl(ChestIconOpen);
        window->EnableClick(false);
    }
    // Paired with the true sent when the coin flight ends; the two must stay together.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, Payload(false));
    // The credit is saved before the flight, so the coins do not depend on the animation. A double
    // collect books the single share twice: 50 and 50 for 100.
    Prefs().SaveCredit(chest->single, *chest->passVo, "reward");
    if (isDouble) {
        Prefs().SaveCredit(chest->single, *chest->passVo, "reward");
    }
    CommonCongratulationUICtrl* window = &ctrl;
    // The level is captured now, because finishing the chest leads on to the next level and
    // changes curLevel.
    WorldMoneyGate::FlyCoins(amount, [chest, window, level = Prefs().curLevel()] {
        window->CloseUI({});
        Prefs().Get(PreferencesField::fetchedPassRewardLevel)->push_back(level);
        // The list was changed in place, so it is saved by hand, and before Finish lets the next
        // level begin.
        Prefs().Save(PreferencesField::fetchedPassRewardLevel);
        chest->Finish();
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit,
                                                         Payload(true));
    });
    Statistic(isDouble ? "level_complete_chest_ad_click" : "level_complete_chest_collect_times");
}

void GamePlayWorld::DebugEliminate() {
    for (int32_t x = 0; x < GameSettingConst::LevelSize; ++x) {
        // Starts at 1, so the cells at y = 0 stay; the pops send no reports.
        for (int32_t y = 1; y < GameSettingConst::LevelSize; ++y) {
            if (levelEntity->ExistBlock(x, y)) {
                levelEntity->GetBlock({x, y})->EliminateSelf(1, false);
            }
        }
    }
}

// Gives a sequence for the caller to fill and run. It is stored through a pointer, so the
// reference survives growth of the list; it ends at the first NewSequence call after the sequence
// has finished.
QuorelCore::TaskSequence& GamePlayWorld::NewSequence() {
    DropFinishedSequences();
    auto done = std::make_shared<bool>(false);
    mSequences.push_back(std::make_unique<QuorelCore::TaskSequence>(
        QuorelCore::Action::FromFunction([done] { *done = true; })));
    mSequenceDone.push_back(done);
    return *mSequences.back();
}

void GamePlayWorld::DropFinishedSequences() {
    // Goes from the back, so an erase does not shift the entries still to be visited. Both lists
    // lose the same index, which keeps each flag beside its sequence.
    for (std::size_t i = mSequences.size(); i-- > 0;) {
        if (*mSequenceDone[i]) {
            mSequences.erase(mSequences.begin() + static_cast<std::ptrdiff_t>(i));
            mSequenceDone.erase(mSequenceDone.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace ProjectApp
