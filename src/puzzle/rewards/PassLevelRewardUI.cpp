/*
 * Runs a window of four prize cards and a bonus chest: it draws the amounts, shows and shuffles
 * the cards, then hands out prizes as cards are tapped. The prizes wait in a queue built at
 * opening, so the order of the taps decides what a card reveals, not the amount it first showed. A
 * revealed prize is kept in mTurning until its card has turned, then flies and is paid on landing;
 * closing the window earlier pays it directly. After the fourth reveal the chest starts to glow
 * and can be collected once. Callbacks that can outlive the window hold it weakly.
 */
#include "puzzle/rewards/PassLevelRewardUI.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/timer/RoutineMgr.h"
#include "data/tables/app/LanguageVOSKey.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "engine/app/Random.h"
#include "native/ChannelMgr.h"
#include "native/services/StatisticCtrl.h"
#include "puzzle/board/RandomUtil.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

using CardItem = UI::G105_passLevel::btn_passItem;
using Util = PuzzleScreenUtil;

// Wraps an action without arguments as a click handler; the action is moved into the handler and
// lives as long as it does.
void OnClick(Toolkit::Button* button, std::function<void()> action) {
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [action = std::move(action)](Toolkit::EventContext&) { action(); }));
}

// One amount of a card's range, in whole cents (halves to the even cent). A range without two
// ends or with its ends reversed is logged and read as well as it can be, so the card still has
// a prize.
float DrawAmount(const std::vector<float>& range) {
    if (range.size() < 2) {
        LogUtil::LogWarning("[PassLevelRewardUI] a card range without two ends");
    } else if (range[0] > range[1]) {
        LogUtil::LogWarning("[PassLevelRewardUI] a card range with its ends reversed");
    }
    // An empty range draws 0, and a single end such as {5} serves as both ends and draws 5.
    const float first = range.empty() ? 0.0f : range[0];
    const float second = range.size() < 2 ? first : range[1];
    // Ordering the ends here lets a reversed range such as {3, 1} still draw between 1 and 3.
    const float drawn = Engine::Random::Range(std::min(first, second), std::max(first, second));
    // A draw of 1.237 becomes 123.7, then 124 cents, and returns as 1.24.
    const float cents = static_cast<float>(std::nearbyint(static_cast<double>(drawn * 100.0f)));
    return cents / 100.0f;
}

void SendVideoStatistic() {
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->SendStatisticEventWithParam(PassLevelRewardUI::VideoEvent,
                                             PassLevelRewardUI::VideoEventParam);
    }
}

// A rewarded video on the advert facade's current default placement, without a statistics
// parameter; the answer reaches `answer` at most once.
void ShowCardVideo(std::function<void(bool)> answer) {
    // The answer sits behind a shared pointer because the callback may be copied, and the copies
    // must share one slot for it to be used up only once.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto once = [pending](bool isEarned) {
        if (*pending) {
            // The slot is emptied before the answer runs, so a further report arriving during that
            // run finds nothing to call.
            auto run = std::exchange(*pending, nullptr);
            run(isEarned);
        }
    };
    if (ChannelMgr* channel = ChannelMgr::Instance()) {
        channel->ShowVideoAd(once);
    } else {
        // Without a channel the answer is an immediate "not earned", given before this function
        // returns; callers must have their state ready by then.
        once(false);
    }
}

// Pays a prize once its flight has landed; a flight that reports twice pays once.
std::function<void()> PayOnce(float amount, std::function<void()> then = nullptr) {
    // The flag is shared by the copies of the returned function; a plain captured bool would let
    // each copy pay once.
    auto paid = std::make_shared<bool>(false);
    return [paid, amount, then = std::move(then)] {
        if (*paid) {
            return;
        }
        *paid = true;
        LongTermRewardModel::FetchGpCardReward(amount);
        // The follow-up runs after the payment request, and only on the first report.
        if (then) {
            then();
        }
    };
}

}  // namespace

PassLevelRewardUI::PassLevelRewardUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PassLevelRewardUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

PassLevelRewardUI::~PassLevelRewardUI() = default;

void PassLevelRewardUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G105_passLevel";
    info.assetName = "com_passLevelReward";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isTickUpdate = true;
    info.isClosetWorldRaycast = true;
}

UI::G105_passLevel::btn_passItem* PassLevelRewardUI::Card(int32_t index) const {
    // Before the window is bound there are no cards, so callers such as KillCardTweens get null
    // here instead of reading an unset ui.
    if (ui == nullptr) {
        return nullptr;
    }
    switch (index) {
        case 0:
            return ui->r1;
        case 1:
            return ui->r2;
        case 2:
            return ui->r3;
        case 3:
            return ui->r4;
        default:
            return nullptr;
    }
}

void PassLevelRewardUI::OnBind() {
    ui = dynamic_cast<UI::G105_passLevel::com_passLevelReward*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error(
            "[PassLevelRewardUI]The bound component is not a com_passLevelReward");
    }
    OnClick(ui->btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
    for (int32_t i = 0; i < Cards; ++i) {
        CardItem* card = Card(i);
        // The resting places are noted at binding, before the opening moves the cards, and are
        // where CoOpen sends them back to.
        posArray[static_cast<std::size_t>(i)] = {card->X(), card->Y()};
        OnClick(card, [this, i] { OnCardClick(i); });
    }
    OnClick(ui->btn_rewardItem, [this] { OnBonusClick(); });
}

void PassLevelRewardUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (!FillCards()) {
        // Nothing can be shown without a row: the window ends at once instead of waiting.
        mUnfilled = true;
        LogUtil::LogError(NoRowError);
        CtrlCloseUI();
        return;
    }
    ui->btn_rewardItem->guang->SetVisible(false);
    for (int32_t i = 0; i < Cards; ++i) {
        // Cards stay locked until CoOpen has finished, so a tap cannot start a turn while they are
        // still moving.
        Card(i)->SetTouchable(false);
    }
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_impression();
    }
    ui->titleText->SetText(Util::Translate(Data::LanguageVOSKey::BIG_SUPRISE));
}

void PassLevelRewardUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    QuorelCore::RoutineMgr* routines = QuorelCore::RoutineMgr::Instance();
    // A routine left from an earlier opening is stopped first, otherwise two of them would move
    // and turn the same cards.
    if (mRoutine.Running()) {
        routines->StopRoutine(mRoutine);
    }
    mRoutine = routines->StartRoutine(CoOpen());
}

void PassLevelRewardUI::OnClose() {
    // The routine is stopped before the tweens are killed, since a routine still running could
    // start new ones.
    if (mRoutine.Running()) {
        QuorelCore::RoutineMgr::Instance()->StopRoutine(mRoutine);
    }
    KillCardTweens();
    // A prize already revealed is the player's: one whose card had not finished turning is
    // paid now, without its flight.
    for (std::optional<PassItemData>& turning : mTurning) {
        if (turning) {
            LongTermRewardModel::FetchGpCardReward(turning->reward);
            // Emptying the slot keeps the prize from being paid again if the window's closing runs
            // twice.
            turning.reset();
        }
    }
}

void PassLevelRewardUI::OnUpdate() {
    // Checked on each update: the glow starts once all four cards are revealed, and the Playing
    // test keeps it from being restarted every time.
    if (mData && mCount == Cards && ui != nullptr && !ui->btn_rewardItem->canReward->Playing()) {
        StartBonusGlow();
    }
}

// --- filling

bool PassLevelRewardUI::FillCards() {
    // The leftovers of an earlier opening are cleared before the row is read, so a failed lookup
    // leaves an empty queue rather than old prizes.
    rewardList.clear();
    mCount = 0;
    StopBonusGlow();
    ctrl->cardItemList.clear();
    ctrl->passItemDataQueue.clear();
    const Data::PassLevelRewardVO* vo = PassLevelRewardUICtrl::GetVo();
    if (vo == nullptr) {
        return false;
    }
    isHaveVideo = vo->isHaveReward;
    // The ranges stand in card order, two for each look, and must match FillCard, which gives
    // cards 0 and 1 the first type and cards 2 and 3 the second.
    const std::array<const std::vector<float>*, Cards> ranges = {&vo->smallPaypal, &vo->bigPaypal,
                                                                 &vo->samllAmazon, &vo->bigAmazon};
    for (int32_t i = 0; i < Cards; ++i) {
        rewardList.push_back(DrawAmount(*ranges[static_cast<std::size_t>(i)]));
    }
    for (int32_t i = 0; i < Cards; ++i) {
        FillCard(i, rewardList[static_cast<std::size_t>(i)]);
    }
    // The queue is built from rewardList and cardItemList, so the cards have to be filled first.
    BuildQueue(*vo);
    ChooseBonus(*vo);
    return true;
}

void PassLevelRewardUI::FillCard(int32_t index, float amount) {
    CardItem* card = Card(index);
    const GameRewardType type = index < 2 ? GameRewardType::PP : GameRewardType::AWS;
    card->backAD->SetVisible(HasVideo(index));
    ShowPrize(index, {amount, type});
    card->fontState->SetSelectedIndex(CardItem::fontState_font);
    // Appending puts card i at position i only because FillCards goes through the cards in order;
    // BuildWeightedQueue relies on that match.
    ctrl->cardItemList.push_back({amount, type});
}

// Serves both the faces shown at opening and the prize taken from the queue on a tap, which
// overwrites the card's first amount and type.
void PassLevelRewardUI::ShowPrize(int32_t index, const PassItemData& prize) {
    CardItem* card = Card(index);
    const std::string text = WorldMoneyGate::Rupiah(prize.reward);
    card->reward->SetText(text);
    card->rewardText->SetText(QuorelCore::TextFormat::Of("Rp{0}", text));
    card->rewardType->SetSelectedIndex(static_cast<int>(prize.type));
}

void PassLevelRewardUI::BuildQueue(const Data::PassLevelRewardVO& vo) {
    if (vo.isNeedWeight != 0) {
        BuildWeightedQueue(vo);
    } else {
        BuildAscendingQueue();
    }
}

// Draws the card numbers one after another without putting them back; the order of the draws
// becomes the order in which taps receive the prizes.
void PassLevelRewardUI::BuildWeightedQueue(const Data::PassLevelRewardVO& vo) {
    std::vector<int32_t> values(arrayDatas.begin(), arrayDatas.end());
    std::vector<int32_t> weights = vo.boxRewardWeight;
    while (!values.empty()) {
        // A weight list that does not fit is logged by the draw; the cards then go in order.
        const int32_t value = RandomUtil::ValueByWeight<int32_t>(std::span<const int32_t>(values),
                                                                 std::span<const int32_t>(weights))
                                  .value_or(values.front());
        // The position of the drawn value is needed to drop its weight as well. From values {1, 2,
        // 3, 4} with weights {10, 0, 5, 5}, drawing 3 leaves {1, 2, 4} and {10, 0, 5}.
        const auto at = static_cast<std::size_t>(std::find(values.begin(), values.end(), value) -
                                                 values.begin());
        // Card numbers start at 1, so value 3 takes cardItemList[2]. A value of 0 wraps to a huge
        // unsigned number and fails the size test below.
        const auto card = static_cast<std::size_t>(value - 1);
        if (card < ctrl->cardItemList.size()) {
            ctrl->passItemDataQueue.push_back(ctrl->cardItemList[card]);
        }
        // The value is removed whether or not it named a card, which is what guarantees that the
        // loop ends.
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
        if (at < weights.size()) {
            weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

// Smallest prize first: amounts {2.5, 1, 4, 3} are handed out as 1, 2.5, 3, 4, whichever cards are
// tapped.
void PassLevelRewardUI::BuildAscendingQueue() {
    std::vector<float> sorted = rewardList;
    std::sort(sorted.begin(), sorted.end());
    for (float amount : sorted) {
        const auto& cards = ctrl->cardItemList;
        auto first = std::find_if(cards.begin(), cards.end(), [amount](const PassItemData& card) {
            // Exact comparison works because both lists hold the same float, copied without
            // further arithmetic. Of two equal amounts the first card is found both times, so its
            // type is used for both.
            return card.reward == amount;
        });
        ctrl->passItemDataQueue.push_back(first != cards.end() ? *first : cards.front());
    }
}

void PassLevelRewardUI::ChooseBonus(const Data::PassLevelRewardVO& vo) {
    // The weight is the share of the second branch: with 0.3, a draw of 0.7 takes the first prize
    // and a draw of 0.2 the second. The choice is made at opening because its amount is shown in
    // the text from the start.
    mData = Engine::Random::Value() > vo.bonusWeight
                ? PassItemData{vo.bonusAmazon, GameRewardType::AWS}
                : PassItemData{vo.bonusPaypal, GameRewardType::PP};
    ui->btn_rewardItem->rewardType->SetSelectedIndex(static_cast<int>(mData->type));
    ui->rewardValue->SetText(QuorelCore::TextFormat::Of(
        Util::Translate(Data::LanguageVOSKey::Open_4_boxes_to_claim_RpP0_for_free),
        WorldMoneyGate::Rupiah(mData->reward)));
}

void PassLevelRewardUI::StopBonusGlow() {
    UI::G105_passLevel::btn_rewardItem* chest = ui->btn_rewardItem;
    chest->guang->SetVisible(false);
    chest->SetOpaque(false);
    chest->canReward->Stop();
}

void PassLevelRewardUI::StartBonusGlow() {
    UI::G105_passLevel::btn_rewardItem* chest = ui->btn_rewardItem;
    chest->guang->SetVisible(true);
    chest->SetOpaque(true);
    chest->canReward->Play(-1);
}

// --- the opening: faces, turn, gather, spread

Engine::Routine PassLevelRewardUI::CoOpen() {
    // Faces are shown first, then turned away, gathered at the centre and spread again. The turns
    // and moves are not awaited; only these fixed waits separate the steps, so a longer tween time
    // needs a longer wait after it.
    co_await Engine::Wait::Seconds{FacesSeconds};
    for (int32_t i = 0; i < Cards; ++i) {
        Flip(i, false);
    }
    co_await Engine::Wait::Seconds{AfterFlipSeconds};
    const Engine::Vector2 center{ui->rCenter->X(), ui->rCenter->Y()};
    for (int32_t i = 0; i < Cards; ++i) {
        Toolkit::Tweens::Move(*Card(i), center, MoveSeconds);
    }
    co_await Engine::Wait::Seconds{AfterGatherSeconds};
    Util::PlaySound(PpkClickAudio);
    for (int32_t i = 0; i < Cards; ++i) {
        // Each card returns to its own resting place, so the gathering does not change which card
        // stands where.
        Toolkit::Tweens::Move(*Card(i), posArray[static_cast<std::size_t>(i)], MoveSeconds);
    }
    co_await Engine::Wait::Seconds{AfterSpreadSeconds};
    for (int32_t i = 0; i < Cards; ++i) {
        Card(i)->lightAnim->Play(-1);
        Card(i)->SetTouchable(true);
    }
    mReady = true;
}

// --- taps

bool PassLevelRewardUI::HasVideo(int32_t index) const {
    // A card without an entry in the list needs no video, so a list that is too short is harmless
    // to read.
    return index >= 0 && static_cast<std::size_t>(index) < isHaveVideo.size() &&
           isHaveVideo[static_cast<std::size_t>(index)] == 1;
}

void PassLevelRewardUI::OnCardClick(int32_t index) {
    CardItem* card = Card(index);
    // An untouchable card takes no tap; one waiting for its video takes no second one.
    if (card == nullptr || !card->Touchable() || mVideoPending[static_cast<std::size_t>(index)]) {
        return;
    }
    if (ctrl->passItemDataQueue.empty()) {
        LogUtil::LogError(std::string(TAG) + " passItemDataQueue.count = 0");
        return;
    }
    // The click is counted before any video, so it is reported even if the player does not earn
    // the prize.
    if (StatisticCtrl* statistic = StatisticCtrl::Instance()) {
        statistic->PayPal_click();
    }
    if (!HasVideo(index)) {
        Reveal(index);
        return;
    }
    // Set before the video is asked for, because the answer can come back at once and clears this
    // mark; setting it afterwards would leave the card blocked.
    mVideoPending[static_cast<std::size_t>(index)] = true;
    // The window may be closed or destroyed while the video runs, so the callback holds it weakly
    // and drops the answer in either case.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ShowCardVideo([weak, index](bool isEarned) {
        std::shared_ptr<BaseUI> self = weak.lock();
        if (self != nullptr && !self->isClose) {
            static_cast<PassLevelRewardUI*>(self.get())->OnCardVideo(index, isEarned);
        }
    });
}

void PassLevelRewardUI::OnCardVideo(int32_t index, bool isEarned) {
    mVideoPending[static_cast<std::size_t>(index)] = false;
    // The pending mark is already cleared and the queue untouched, so after an unearned video the
    // card can be tapped again.
    if (!isEarned) {
        return;
    }
    Reveal(index);
    SendVideoStatistic();
}

void PassLevelRewardUI::Reveal(int32_t index) {
    // Checked again although the tap did so, because other cards may have taken prizes while this
    // one waited for its video.
    if (ctrl->passItemDataQueue.empty()) {
        LogUtil::LogError(std::string(TAG) + " passItemDataQueue.count = 0");
        return;
    }
    // Taken from the front regardless of the index: the second card revealed gets the second prize
    // in the queue.
    const PassItemData prize = ctrl->passItemDataQueue.front();
    ctrl->passItemDataQueue.pop_front();
    CardItem* card = Card(index);
    // Stays locked from here on, so one card cannot take a second prize from the queue.
    card->SetTouchable(false);
    ShowPrize(index, prize);
    ++mCount;
    card->SetOpaque(false);
    ui->rewardLevel->SetMax(Cards);
    ui->rewardLevel->SetValue(mCount);
    // Stored before the turn begins, so that closing the window halfway finds the prize and pays
    // it.
    mTurning[static_cast<std::size_t>(index)] = prize;
    Flip(index, true);
}

// Turns the card in two halves, 0 to 90 degrees and back to 0, and switches the page at 90, when
// the card is edge-on. With toFace the back page shows during the first half and the
// fontState_font page during the second.
void PassLevelRewardUI::Flip(int32_t index, bool toFace) {
    CardItem* card = Card(index);
    card->fontState->SetSelectedIndex(toFace ? CardItem::fontState_back : CardItem::fontState_font);
    auto turn = [card](Toolkit::Tweener& tween) { card->SetRotationY(tween.Value()); };
    std::weak_ptr<BaseUI> weak = weak_from_this();
    Toolkit::Tweens::To(0.0f, 90.0f, FlipSeconds)
        ->SetTarget(card)
        .OnUpdate(turn)
        .OnComplete([weak, card, turn, index, toFace] {
            // The card is held as a plain pointer, so the window is checked before the card is
            // touched.
            if (weak.expired()) {
                return;
            }
            card->fontState->SetSelectedIndex(toFace ? CardItem::fontState_font
                                                     : CardItem::fontState_back);
            Toolkit::Tweens::To(90.0f, 0.0f, FlipSeconds)
                ->SetTarget(card)
                .OnUpdate(turn)
                .OnComplete([weak, index, toFace] {
                    std::shared_ptr<BaseUI> self = weak.lock();
                    // Only a turn towards the face releases a prize; the turns of the opening end
                    // here without one.
                    if (self != nullptr && toFace) {
                        static_cast<PassLevelRewardUI*>(self.get())->FlyCardPrize(index);
                    }
                });
        });
}

void PassLevelRewardUI::FlyCardPrize(int32_t index) {
    std::optional<PassItemData>& turning = mTurning[static_cast<std::size_t>(index)];
    // An empty slot means the prize has already been handed on, so there is nothing left to pay.
    if (!turning) {
        return;
    }
    const float amount = turning->reward;
    // Emptied before the flight starts, so a close during the flight does not pay the prize too;
    // from here PayOnce carries the payment and does not need the window.
    turning.reset();
    WorldMoneyGate::FlyReward(true, amount, RootPos(*Card(index)), PayOnce(amount));
}

void PassLevelRewardUI::OnBonusClick() {
    // Ignores taps after the first successful one, and taps while no bonus has been chosen.
    if (mBonusTaken || !mData) {
        return;
    }
    // With three cards revealed the text asks for 4 - 3 = 1 more. Cards count from their reveal,
    // so the chest may be taken while a card's prize is still flying.
    if (mCount < Cards) {
        Util::Toast(QuorelCore::TextFormat::Of(
            Util::Translate(Data::LanguageVOSKey::You_also_need_to_collect_P0_treasure_chests),
            Cards - mCount));
        return;
    }
    // Set before the flight, since the window stays open until it lands and could be tapped again
    // meanwhile.
    mBonusTaken = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    PassLevelRewardUICtrl* owner = ctrl;
    WorldMoneyGate::FlyReward(
        true, mData->reward, RootPos(*ui->btn_rewardItem), PayOnce(mData->reward, [weak, owner] {
            SendVideoStatistic();
            const std::shared_ptr<BaseUI> self = weak.lock();
            // The window may have been closed or replaced during the flight, so the controller
            // closes only if it still holds this one.
            if (owner != nullptr && owner->Holds(static_cast<PassLevelRewardUI*>(self.get()))) {
                owner->CloseUI({});
            }
        }));
}

Engine::Vector2 PassLevelRewardUI::RootPos(const Toolkit::Object& object) const {
    // Flights start at the object's middle: one of 100 by 60 gives the local point (50, 30),
    // converted to root coordinates.
    return object.LocalToRoot({object.Width() / 2, object.Height() / 2});
}

void PassLevelRewardUI::KillCardTweens() {
    for (int32_t i = 0; i < Cards; ++i) {
        if (CardItem* card = Card(i)) {
            // Killing by card stops a turn in either half, because Flip gives both halves the card
            // as target; a killed turn never reaches FlyCardPrize, which is why OnClose pays what
            // is left.
            Toolkit::Tweens::Kill(card);
        }
    }
}

}  // namespace ProjectApp
