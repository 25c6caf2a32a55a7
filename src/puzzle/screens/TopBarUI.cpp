/*
 * Shows level, target, score, prop stock and gift state over the board, and flies score numbers to
 * the score text. OnBind resolves the component and caches its parts, so the other methods need it
 * to have run; opening then fills the texts from the preferences, and each update polls the gift
 * state. Flying fields move from the pool to the toolkit root and back, with mFlying listing those
 * under way, while tween callbacks check mAlive before touching the window. Day-task progress is
 * matched by position to the reward rows and saved when it changes. OnClose stops the tweens and
 * returns the fields before it empties the pool.
 */
#include "puzzle/screens/TopBarUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/msg/UICtrlMsg.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseDayRewardVO.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/ResMgr.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "puzzle/screens/binders/G001_topBar/com_topBar.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "util/log/LogUtil.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

namespace {

constexpr const char* PropClickSound = "Audio/Item_click";
constexpr const char* TextFont = "Carter One";
constexpr int32_t AnimationLayer = static_cast<int32_t>(QuorelCore::UILayerType::Animation);

// Only a text that is a number from end to end counts: "120" gives 120, while "12a", an empty text
// or a value too large for int32_t gives 0.
int32_t ShownNumber(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

TopBarUI::TopBarUI(QuorelCore::BaseUICtrl& uiCtrl)
    : BaseUI(uiCtrl),
      mTextFieldPool(
          [](Toolkit::TextField& field) {
              // A flight ends with the field shrunk to scale 0 or faded to alpha 0, so both are
              // restored along with visibility before the next use.
              field.SetVisible(true);
              field.SetAlpha(1);
              field.SetScale(1, 1);
          },
          [](Toolkit::TextField& field) { field.SetVisible(false); }) {
    // Stays null when the controller is of another type; OnPropClick tests for that.
    ctrl = dynamic_cast<TopBarUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Flight callbacks hold a weak reference to this flag and test it before using the window, so one
// that completes after the destructor returns without touching a member.
TopBarUI::~TopBarUI() {
    *mAlive = false;
}

void TopBarUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G001_topBar";
    info.assetName = "com_topBar";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isTickUpdate = true;
}

void TopBarUI::OnBind() {
    ui = dynamic_cast<UI::G001_topBar::com_topBar*>(baseUI);
    if (ui == nullptr) {
        throw std::runtime_error("[TopBarUI]The bound component is not a com_topBar");
    }
    mScoreText = ui->text_score;
    mGetScoreText = ui->text_getScore;
    mGetScoreTra = ui->tra_getScore;
    mHintTargetTra = ui->tar_hintTarget;
    mPropBtnGroup = ui->groupPropBtn;
    traGift = ui->btn_gift->tra_gift;
    // The centre of the score text in root space, where the flying numbers head. It is measured
    // once per bind, so a later move of the text does not shift their goal.
    mScorePos = {mScoreText->LocalToRoot({mScoreText->Width() / 2, mScoreText->Height() / 2}).x,
                 mScoreText->LocalToRoot({mScoreText->Width() / 2, mScoreText->Height() / 2}).y, 0};
    BindPropButtons();
    mHintTargetTra->SetHook("readyGo", [] { PuzzleScreenUtil::PlaySound("readygo"); });
    ui->btn_gift->giftState->SetSelectedIndex(BoardRewardGate::IsGiftSwitchOn() ? 1 : 0);
    ui->btn_gift->OnClick().Add(
        std::function<void(Toolkit::EventContext&)>([](Toolkit::EventContext&) {
            PuzzleScreenUtil::ToScreens(UICtrlMsg::LongTermRewardUI_Open);
        }));
    // The day list is set up before the first gift check. Passing true there applies the button
    // state even when the transition's playing state gives no reason for a change.
    InitDayData();
    CheckShowGift(true);
}

void TopBarUI::BindPropButtons() {
    // The order is the prop id: the same index selects the button here, its place in SPropBtnsPos
    // and its entry in propCount, and OnPropClick derives the id from it. Reordering one means
    // reordering all.
    mPropBtns = {ui->btn_hammer, ui->btn_brush, ui->btn_reset, ui->btn_meteor};
    auto clip =
        QuorelCore::ResMgr::Instance()->Loader().SyncLoad<QuorelCore::UAssetType::AudioClip>(
            PropClickSound);
    for (std::size_t i = 0; i < mPropBtns.size(); ++i) {
        Toolkit::Button* button = mPropBtns[i];
        mPropBtnGroup->AddMember(button);
        SPropBtnsPos[i] = QuorelCore::UiKitExtension::GetUIPos(*button);
        // The loaded clip serves only as a test that the sound exists; the button itself gets the
        // path.
        if (clip != nullptr) {
            button->soundUrl = PropClickSound;
        }
        button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
            [this, button](Toolkit::EventContext&) { OnPropClick(button); }));
    }
}

void TopBarUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    UpdateProp(false);
}

void TopBarUI::OnUpdate() {
    CheckShowGift(false);
}

void TopBarUI::OnClose() {
    mScoreTweener.Kill();
    StopUsingPropAni();
    // ReturnTextField erases the field from mFlying, which is what ends this loop.
    while (!mFlying.empty()) {
        ReturnTextField(mFlying.back());
    }
    // The resting fields go while the toolkit that made them is still there.
    mTextFieldPool.Clear();
}

// Refreshes stock, level, target and score together. A prop without an entry shows "x0", because
// PropAt answers 0 for it. With `ani` the score counts up to the stored value; without it the
// number is set at once, as on opening.
void TopBarUI::UpdateProp(bool ani) {
    PreferencesMgr& prefs = PuzzleScreenUtil::Prefs();
    const auto& counts = prefs.Get(PreferencesField::propCount);
    for (std::size_t i = 0; i < mPropBtns.size(); ++i) {
        mPropBtns[i]->SetTitle(
            "x" + std::to_string(PuzzleScreenUtil::PropAt(counts, static_cast<int32_t>(i))));
    }
    ui->text_level->SetText(PuzzleScreenUtil::Translate("Level") + ":" +
                            std::to_string(prefs.curLevel()));
    ui->text_target->SetText(PuzzleScreenUtil::Translate("Target") + ":" +
                             std::to_string(ScoreSystem::TargetScore()));
    if (ani) {
        SetScoreTextWithAnim(prefs.exp());
    } else {
        SetScoreText(prefs.exp());
    }
}

// Built once per day from the rows in force; a list already there (even from the other table)
// is kept as it is.
void TopBarUI::InitDayData() {
    PreferencesMgr& prefs = PuzzleScreenUtil::Prefs();
    if (prefs.GetPreferences() == nullptr) {
        return;
    }
    const auto& list = prefs.Get(PreferencesField::dayTaskDateList);
    if (list == nullptr || !list->empty()) {
        return;
    }
    for (const Data::BaseDayRewardVO* row : LongTermRewardModel::GetVoList()) {
        Data::DayTaskDate task;
        task.daytaskType = row->daytaskType;
        task.daytaskRewardType = row->dayrewardType;
        task.dayreward = row->dayreward;
        // Two entries mean goal and combo: {20, 3} asks for 20 completions at combo 3. With any
        // other size the combo is 0, and UpdateDayData reads just the first entry as the goal.
        task.combo = row->daytaskCompleteinfo.size() == 2 ? row->daytaskCompleteinfo[1] : 0;
        list->push_back(task);
    }
}

// Adds one step of progress to the tasks of its type. `progress.daytaskComplete` is an increment,
// not a total, and `progress.combo` says which tasks it counts for.
void TopBarUI::UpdateDayData(const Data::DayTaskDate& progress) {
    PreferencesMgr& prefs = PuzzleScreenUtil::Prefs();
    if (prefs.GetPreferences() == nullptr) {
        return;
    }
    const auto& list = prefs.Get(PreferencesField::dayTaskDateList);
    if (list == nullptr) {
        return;
    }
    const std::vector<const Data::BaseDayRewardVO*> rows = LongTermRewardModel::GetVoList();
    bool changed = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // List and rows are paired by index, so a task beyond the rows, or one whose row has no
        // goal, is left as it is.
        if (i >= rows.size() || rows[i]->daytaskCompleteinfo.empty()) {
            continue;
        }
        Data::DayTaskDate& task = (*list)[i];
        const Data::DayTaskDate before = task;
        if (task.daytaskType == progress.daytaskType) {
            // A combo task accepts its own combo or a higher one: a task for 3 also counts a 5.
            // Other types need an exact match.
            const bool holds = task.daytaskType == Data::BaseDayRewardVO::TypeCombo
                                   ? progress.combo >= task.combo
                                   : progress.combo == task.combo;
            if (holds) {
                task.daytaskComplete += progress.daytaskComplete;
            }
        }
        const int32_t goal = rows[i]->daytaskCompleteinfo[0];
        // With a goal of 20, 18 done and 5 added, the sum 23 marks the task finished and is then
        // cut to 20. The test and the cut run for each paired task, including those of another
        // type than the progress.
        if (task.daytaskComplete >= goal) {
            task.finishState = 1;
        }
        task.daytaskComplete = std::min(task.daytaskComplete, goal);
        // Compared after the cut, so more progress on a task already full and finished does not
        // cause a save.
        changed = changed || task.daytaskComplete != before.daytaskComplete ||
                  task.finishState != before.finishState;
    }
    // Progress is kept for the delayed save as soon as it is made, so none is lost when the
    // app closes before the next reward collection.
    if (changed) {
        prefs.Save(PreferencesField::dayTaskDateList);
    }
}

// Runs on each update, so the transition's own playing state serves as the memory of what is
// shown: the button is touched only when the reward state and the animation disagree, or when
// isFirstEnter forces it.
void TopBarUI::CheckShowGift(bool isFirstEnter) {
    if (traGift == nullptr) {
        return;
    }
    if (LongTermRewardModel::CheckAllDayTaskToHaveReward()) {
        if (isFirstEnter || !traGift->Playing()) {
            traGift->Play(-1, 0);
            UpdateBtn_GiftState(1);
        }
    } else if (isFirstEnter || traGift->Playing()) {
        traGift->Stop();
        // The transition may stop at any frame, so the button is put back upright and at full
        // size.
        ui->btn_gift->SetRotation(0);
        ui->btn_gift->SetScale(1, 1);
        UpdateBtn_GiftState(0);
    }
}

void TopBarUI::UpdateBtn_GiftState(int32_t taskFinishIndex) {
    // The gift switch is read again here, so a change made since the bind shows up with the next
    // change of the reward state.
    ui->btn_gift->giftState->SetSelectedIndex(BoardRewardGate::IsGiftSwitchOn() ? 1 : 0);
    ui->btn_gift->taskFinishState->SetSelectedIndex(taskFinishIndex);
}

void TopBarUI::SetScoreText(int32_t score) {
    // A count-up still running would overwrite the new number on its next step.
    mScoreTweener.Kill();
    mScoreText->SetText(std::to_string(score));
}

// Counts from the number on screen, so a count-up started during another goes on from there.
void TopBarUI::SetScoreTextWithAnim(int32_t endScore) {
    mScoreTweener.Kill();
    // With 120 on screen and 300 as the end, the tween runs from 120 to 300 in 2 seconds. A text
    // that is not a plain number starts the count at 0.
    const int32_t start = ShownNumber(mScoreText->Text());
    Toolkit::TextField* text = mScoreText;
    Toolkit::Tweener* tween = Toolkit::Tweens::To(static_cast<float>(start),
                                                  static_cast<float>(endScore), ScoreCountSeconds);
    tween->SetEase(Tween::Ease::OutQuad).SetTarget(static_cast<const void*>(text));
    tween->OnUpdate([text](Toolkit::Tweener& t) {
        // Rounded to the nearest whole number, so 299.6 already shows as 300.
        text->SetText(std::to_string(static_cast<int32_t>(std::lround(t.Value()))));
    });
    mScoreTweener = tween;
}

void TopBarUI::PlayGetScoreTra(int32_t blockCount, int32_t /*score*/) {
    // A new combo during the last one's animation cuts that short, so its own line plays from the
    // start.
    if (mGetScoreTra->Playing()) {
        mGetScoreTra->Stop(true, false);
    }
    mGetScoreText->SetText(
        QuorelCore::StrExt::Format("{0} {1}", blockCount, PuzzleScreenUtil::Translate("combos")));
    mGetScoreTra->Play();
}

// A colour outside the table falls back to the first entry, so the table must not be empty.
Engine::Color TopBarUI::TextColour(uint8_t colour) {
    return colour < GameSettingConst::BlockColors.size() ? GameSettingConst::BlockColors[colour]
                                                         : GameSettingConst::BlockColors[0];
}

// Flies one number from `start` to the score. It moves and shrinks to 0.3 at the same time, then
// shrinks to nothing in 0.1 seconds, and only then goes back to the pool.
void TopBarUI::PlayEliminateEachTextUi(Engine::Vector2 start, int32_t score, uint8_t colour) {
    Toolkit::TextField* field = ProduceGTextField(std::to_string(score), 48, TextColour(colour));
    if (field == nullptr) {
        return;
    }
    field->SetPosition(start);
    const Engine::Vector2 target{mScorePos.x, mScorePos.y + 10};
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // Time grows with distance on top of a fixed 0.4 seconds: 800 units take 0.5 + 0.4 = 0.9
    // seconds. The shrink uses the same duration, so both end together.
    const float duration = std::sqrt(dx * dx + dy * dy) / 1600.0f + 0.4f;
    Toolkit::Tweens::ScaleTo(*field, {0.3f, 0.3f}, duration)->SetEase(Tween::Ease::InBack);
    std::weak_ptr<bool> alive = mAlive;
    Toolkit::Tweens::Move(*field, target, duration)
        ->SetEase(Tween::Ease::OutSine)
        .OnComplete([this, field, alive] {
            if (alive.expired() || !*alive.lock()) {
                return;
            }
            Toolkit::Tweens::ScaleTo(*field, {0, 0}, 0.1f)
                ->SetEase(Tween::Ease::InQuad)
                .OnComplete([this, field, alive] {
                    if (!alive.expired() && *alive.lock()) {
                        ReturnTextField(field);
                    }
                });
        });
}

// Shows a clear's larger number near where it was made instead of flying it to the score. It moves
// 100 units in 0.3 seconds, shrinks to 0.8 until 1.1 seconds, fades out by 1.2 seconds and is then
// returned to the pool.
void TopBarUI::PlayEliminateFinalEachTextUi(Engine::Vector2 start, int32_t score, uint8_t colour) {
    Toolkit::TextField* field = ProduceGTextField(std::to_string(score), 70, TextColour(colour));
    if (field == nullptr) {
        return;
    }
    field->SetPosition(start);
    if (Toolkit::Root* root = Toolkit::Root::Instance()) {
        QuorelCore::UiKitExtension::ClampPos(*field, *root);
    }
    // Read after the clamp, so the move starts from the corrected place and not from the raw
    // `start`.
    const Engine::Vector2 from = field->Position();
    Toolkit::Tweens::Move(*field, {from.x, from.y - 100}, 0.3f)->SetEase(Tween::Ease::OutSine);
    Toolkit::Tweens::ScaleTo(*field, {0.8f, 0.8f}, 0.8f)
        ->SetDelay(0.3f)
        .SetEase(Tween::Ease::InBack);
    std::weak_ptr<bool> alive = mAlive;
    Toolkit::Tweens::Fade(*field, 0, 0.1f)->SetDelay(1.1f).OnComplete([this, field, alive] {
        if (!alive.expired() && *alive.lock()) {
            ReturnTextField(field);
        }
    });
}

// Takes a field from the pool, styles it and hands its ownership to the root; the pointer returned
// and the one in mFlying only observe it. The result is null without a root, so callers must
// check. Each field made here has to go back through ReturnTextField.
Toolkit::TextField* TopBarUI::ProduceGTextField(const std::string& text, float fontSize,
                                                Engine::Color colour) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Toolkit::TextField> made = mTextFieldPool.Get();
    made->SetPivot(0.5f, 1.0f, true);
    made->SetColor(colour);
    made->SetFontSize(fontSize);
    made->SetFont(TextFont);
    made->SetText(text);
    // Numbers fly over the board and the buttons, so they must not catch touches meant for those.
    made->SetTouchable(false);
    Toolkit::TextField* field = root->Add(std::move(made));
    if (uiMgr != nullptr) {
        uiMgr->SetGObjectUILayer(AnimationLayer, {field});
    }
    mFlying.push_back(field);
    return field;
}

// Undoes ProduceGTextField: ownership comes back from the root and goes to the pool. The search in
// mFlying compares pointers without following them, so a second return of the same field does
// nothing.
void TopBarUI::ReturnTextField(Toolkit::TextField* field) {
    const auto found = std::find(mFlying.begin(), mFlying.end(), field);
    if (found == mFlying.end()) {
        return;
    }
    mFlying.erase(found);
    // Flights run several tweens on one field. Any left over would go on moving or scaling it
    // after the pool had handed it out again.
    Toolkit::Tweens::Kill(field);
    if (uiMgr != nullptr) {
        uiMgr->ResetGObjectUILayer({field});
    }
    std::unique_ptr<Toolkit::Object> owned = field->RemoveFromParent();
    if (owned != nullptr) {
        // The downcast holds because mFlying contains only fields that ProduceGTextField made as
        // text fields.
        mTextFieldPool.Release(
            std::unique_ptr<Toolkit::TextField>(static_cast<Toolkit::TextField*>(owned.release())));
    }
}

// Plays the level intro with the prop buttons hidden; the transition's completion shows them
// again. That callback captures the group and not the window.
void TopBarUI::PlayHintTargetTra() {
    PreferencesMgr& prefs = PuzzleScreenUtil::Prefs();
    ui->text_hintLevel->SetText(PuzzleScreenUtil::Translate("Level") + ": " +
                                std::to_string(prefs.curLevel()));
    ui->text_hintTarget->SetText(PuzzleScreenUtil::Translate("Target") + ": " +
                                 std::to_string(ScoreSystem::TargetScore()));
    mPropBtnGroup->SetVisible(false);
    Toolkit::Group* group = mPropBtnGroup;
    mHintTargetTra->Play([group] { group->SetVisible(true); });
}

void TopBarUI::SetCanUseProp(bool canUse) {
    for (Toolkit::Button* button : mPropBtns) {
        button->SetOpaque(canUse);
    }
}

// Publishes the meteor icon's world position in GameSettingConst. It is a snapshot, so a later
// change of layout needs another call.
void TopBarUI::SetMeteorPos() {
    const Engine::Vector3 at = QuorelCore::UiKitExtension::GetWorldPos(*ui->btn_meteor->img_icon);
    GameSettingConst::MeteorPos = at;
    LogUtil::Log(
        QuorelCore::StrExt::Format("meteor pos ({0:F2}, {1:F2}, {2:F2})", at.x, at.y, at.z));
}

void TopBarUI::ShowHintBox(const std::string& title, const std::string& content) {
    ui->com_hintBox->text_title->SetText(title);
    ui->com_hintBox->text_content->SetText(content);
    ui->com_hintBox->SetVisible(true);
}

void TopBarUI::HideHintBox() {
    ui->com_hintBox->SetVisible(false);
}

void TopBarUI::PlayUsingPropAni(int32_t propIndex) {
    // Stopping first keeps the pulse to one button at a time; an index out of range, such as -1,
    // therefore just ends the current pulse.
    StopUsingPropAni();
    if (propIndex < 0 || static_cast<std::size_t>(propIndex) >= mPropBtns.size()) {
        return;
    }
    Toolkit::Button* button = mPropBtns[static_cast<std::size_t>(propIndex)];
    // The tween starts from the current scale, so setting 0.95 first makes the pulse swing between
    // 0.95 and 1.05, half a second each way.
    button->SetScale(0.95f, 0.95f);
    Toolkit::Tweener* pulse = Toolkit::Tweens::ScaleTo(*button, {1.05f, 1.05f}, 0.5f);
    pulse->SetEase(Tween::Ease::InOutSine).SetRepeat(-1, true);
    mUsingPropTween = pulse;
    mPulsedBtn = button;
}

void TopBarUI::StopUsingPropAni() {
    mUsingPropTween.Kill();
    mUsingPropTween = {};
    if (mPulsedBtn != nullptr) {
        // The killed tween can leave the button at any size within the pulse, so full size is set
        // by hand.
        mPulsedBtn->SetScale(1, 1);
        mPulsedBtn = nullptr;
    }
}

void TopBarUI::OnPropClick(const Toolkit::Object* button) {
    const auto found = std::find(mPropBtns.begin(), mPropBtns.end(), button);
    if (found == mPropBtns.end() || ctrl == nullptr) {
        return;
    }
    // The distance from the start of the array is the prop id: a click on the reset button, third
    // in the array, gives 2.
    ctrl->UseProp(static_cast<int32_t>(found - mPropBtns.begin()));
}

}  // namespace ProjectApp
