/*
 * Shows the wheel, its charge marks and the countdown to the next charge. A press on the button
 * goes to the controller's StartRotation, and RotateTo plays the turn to a given cell. Opening
 * fills the marks and cells from the preferences and the model. After that the per-frame update
 * runs the countdown while no charge is left, and shownSeconds holds the last value written.
 */
#include "activities/spin/SpinUI.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/binders/MM504_spin/btn_item.h"
#include "activities/binders/MM504_spin/btn_startSpin.h"
#include "activities/binders/MM504_spin/com_spin.h"
#include "activities/binders/MM504_spin/com_spinPanel.h"
#include "activities/binders/MM504_spin/com_spinRot.h"
#include "activities/binders/MM504_spin/com_spinTime.h"
#include "activities/spin/SpinModel.h"
#include "activities/spin/SpinUICtrl.h"
#include "core/module/ModuleMgr.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/activity/MMSpinVOModel.h"
#include "money/model/MMGlobal.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "presentation/media/AudioMgr.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

namespace {

constexpr int32_t ChargeMarks = 5;

void PlayEffect(std::string_view name) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->PlayDynamicEffect(name, 0.0f, true);
    }
}

// With no current channel the answer is false, so the test texts stay hidden.
bool IsDebugBuild() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    return channel != nullptr && channel->buildType() == QuorelPlugin::BuildType::Debug;
}

}  // namespace

SpinUI::SpinUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<SpinUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void SpinUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM504_spin";
    info.assetName = "com_spinPanel";
    info.layerType = QuorelCore::UILayerType::Normal;
    // OnUpdate drives the countdown and the banner, so this window needs ticks.
    info.isTickUpdate = true;
    info.isNeedUIMask = false;
    info.isNeedOpenAnim = false;
    info.isNeedCloseAnim = false;
}

void SpinUI::OnInit() {
    if (moduleMgr != nullptr) {
        model = dynamic_cast<SpinModel*>(moduleMgr->GetModel("SpinModel"));
    }
}

void SpinUI::OnBind() {
    ui = dynamic_cast<UI::MM504_spin::com_spinPanel*>(baseUI);
    if (ui == nullptr || ui->com_spin == nullptr) {
        LogUtil::LogError("[SpinUI]The bound component is not a com_spinPanel");
        // Cleared even when only the inner com_spin is missing. The other methods therefore test
        // ui alone and may then use ui->com_spin without a check.
        ui = nullptr;
        return;
    }
    if (ui->com_spin->btn_rotation != nullptr) {
        ui->com_spin->btn_rotation->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->StartRotation();
                }
            }));
    }
}

void SpinUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    InitSpin();
    // A window opened again during a spin keeps its button disabled; without a controller the
    // button is enabled.
    SetBtnSpin(ctrl == nullptr || !ctrl->isSpinning);
}

void SpinUI::OnClose() {
    // The tween works on a raw pointer to the wheel, so it is stopped together with the window.
    turn.Kill();
}

int32_t SpinUI::MaxDiamondCount() const {
    if (ui == nullptr || ui->com_spin->list_diamond == nullptr) {
        return 0;
    }
    return ui->com_spin->list_diamond->NumItems();
}

void SpinUI::SetRemainDiamondCount(int32_t value) {
    // The count is limited to the marks that exist: with five marks, 7 becomes 5 and -1 becomes 0.
    // Without a list the limit is 0, so the count is 0 and the countdown shows.
    mRemainDiamondCount = std::clamp(value, 0, MaxDiamondCount());
    if (ui == nullptr) {
        return;
    }
    if (Toolkit::List* list = ui->com_spin->list_diamond) {
        for (int32_t k = 0; k < list->NumItems(); ++k) {
            // An item's index need not equal its child index in a list, so it is converted first.
            // With a count of 3, items 0, 1 and 2 are visible.
            if (Toolkit::Object* mark = list->GetChildAt(list->ItemIndexToChildIndex(k))) {
                mark->SetVisible(k < mRemainDiamondCount);
            }
        }
    }
    if (ui->com_spin->com_spinTime != nullptr) {
        ui->com_spin->com_spinTime->SetVisible(mRemainDiamondCount == 0);
    }
    // The countdown never yields -1, so this forces the next update to write the text even if the
    // seconds are the same as before.
    shownSeconds = -1;
}

void SpinUI::InitSpin() {
    if (ui == nullptr) {
        return;
    }
    if (ui->com_spin->list_diamond != nullptr) {
        // The marks must exist before SetRemainDiamondCount runs, because it limits the count to
        // the number of items; with an empty list every charge would be cut to 0.
        ui->com_spin->list_diamond->SetNumItems(ChargeMarks);
    }
    if (const PreferencesMgr* prefs = PreferencesMgr::Instance()) {
        SetRemainDiamondCount(prefs->spinHealf());
    }
    UI::MM504_spin::com_spinRot* wheel = ui->com_spin->com_spinRot;
    if (wheel == nullptr || model == nullptr) {
        return;
    }
    const std::vector<const Data::MMSpinVO*> rows = model->GetVoList();
    for (int32_t i = 0; i < SpinModel::CellCount; ++i) {
        // Cell i is child i + 1 of the wheel, as child 0 is not a cell. A child of another type,
        // or a cell without a row, is left as it is.
        auto* cell = dynamic_cast<UI::MM504_spin::btn_item*>(wheel->GetChildAt(i + 1));
        if (cell != nullptr && static_cast<std::size_t>(i) < rows.size()) {
            SetItemDate(*cell, *rows[static_cast<std::size_t>(i)], i);
        }
    }
}

// A coin cell uses its own position as the icon page, so a coin row in cell 3 shows page 3. Cash
// does the same while the gift switch is off and takes CashPage while it is on. Empty and unknown
// types keep page 0.
void SpinUI::SetItemDate(UI::MM504_spin::btn_item& cell, const Data::MMSpinVO& row, int32_t index) {
    const bool giftSwitch = MMGlobal::GiftSwitch();
    std::string text;
    int32_t page = 0;
    switch (row.type) {
        case Data::MMSpinVO::TypeNone:
            text = std::string(EmptyCellText);
            break;
        case Data::MMSpinVO::TypeCoin:
            text = QuorelCore::TextFormat::Of("{0}", row.rewardCoin);
            page = index;
            break;
        case Data::MMSpinVO::TypeCash:
            text = QuorelCore::TextFormat::Of("{0}", giftSwitch ? row.rewardPpk : row.rewardCoin);
            page = giftSwitch ? CashPage : index;
            break;
        case Data::MMSpinVO::TypeExtraSpin:
            text = std::string(AgainCellText);
            page = AgainPage;
            break;
        default:
            break;
    }
    if (cell.text_test != nullptr) {
        cell.text_test->SetText(text);
        // The text is filled in every build but shown only in a debug build with the gift switch
        // on; players see just the icon.
        cell.text_test->SetVisible(IsDebugBuild() && giftSwitch);
    }
    if (cell.icon_type != nullptr) {
        cell.icon_type->SetSelectedIndex(page);
    }
}

void SpinUI::SetBtnSpin(bool isEnable) {
    if (ui != nullptr && ui->com_spin->btn_rotation != nullptr) {
        ui->com_spin->btn_rotation->SetTouchable(isEnable);
        ui->com_spin->btn_rotation->SetGrayed(!isEnable);
    }
}

// Touchability serves as the enabled state itself, so it should be changed through SetBtnSpin,
// which keeps the grey look in step.
bool SpinUI::IsBtnSpinEnabled() const {
    return ui != nullptr && ui->com_spin->btn_rotation != nullptr &&
           ui->com_spin->btn_rotation->Touchable();
}

void SpinUI::RotateTo(int32_t index) {
    if (ui == nullptr || ui->com_spin->com_spinRot == nullptr || model == nullptr) {
        return;
    }
    PlayEffect("spin_start");
    // Each item takes an equal share of the circle: with 8 items, index 3 lies at 360 / 8 * 3 =
    // 135 degrees, and the wheel turns to FullTurns - 135.
    const float angle = 360.0f / static_cast<float>(model->GetItemCount()) * index;
    Toolkit::Object* wheel = ui->com_spin->com_spinRot;
    // An earlier turn is stopped first, otherwise two tweens would set the same wheel's rotation.
    turn.Kill();
    Toolkit::Tweener* tween = Toolkit::Tweens::Rotate(*wheel, FullTurns - angle, 5.0f);
    tween->SetEase(Tween::Ease::OutCubic).OnComplete([wheel, angle] {
        // The angle is rewritten without the full turns, -135 in the example, so that they do not
        // remain in the starting angle of the next spin.
        wheel->SetRotation(-angle);
        PlayEffect("spin_end");
    });
    // Kept so that OnClose or the next RotateTo can stop it.
    turn = tween;
}

void SpinUI::OnUpdate() {
    // Asked again on each tick until the shared flag says that the banner is shown.
    if (!ChannelMgr::isShowBanner) {
        if (ChannelMgr* channel = ChannelMgr::Instance()) {
            channel->ShowMMBanner();
        }
    }
    if (mRemainDiamondCount == 0) {
        UpdateSpinUI();
    }
}

void SpinUI::UpdateSpinUI() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || prefs == nullptr || ui->com_spin->com_spinTime == nullptr) {
        return;
    }
    const int64_t refresh = SpinUICtrl::RefreshSeconds();
    // Time left in the current period: with a refresh of 600 and 1450 seconds counted, 1450 % 600
    // is 250 and 350 remain. On an exact multiple the full 600 shows, not 0. The refresh must not
    // be zero.
    const int64_t left = refresh - prefs->spinAllTime() % refresh;
    // Ticks come far more often than the seconds change, so the text is rebuilt only for a new
    // value.
    if (left == shownSeconds) {
        return;
    }
    shownSeconds = left;
    if (Toolkit::TextField* text = ui->com_spin->com_spinTime->text_time) {
        text->SetText(QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(left));
    }
}

void SpinUI::UpdateBtnState() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    if (ui == nullptr || prefs == nullptr || ui->com_spin->btn_rotation == nullptr) {
        return;
    }
    if (Toolkit::Controller* look = ui->com_spin->btn_rotation->vedioReward) {
        // Reads the stored charge count rather than the limited one on screen; page 1 is the look
        // for no charges left.
        look->SetSelectedIndex(prefs->spinHealf() == 0 ? 1 : 0);
    }
}

}  // namespace ProjectApp
