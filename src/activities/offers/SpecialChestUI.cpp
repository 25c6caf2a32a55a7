/*
 * Draws the free and video chest buttons from the counts and clocks stored in the preferences, and
 * passes taps on to the controller. It keeps no counts of its own: a tap goes to the controller,
 * which changes the preferences and then calls UpdateUI here to redraw. Button parts missing from
 * the component are skipped one by one, so a partial layout is still drawn.
 */
#include "activities/offers/SpecialChestUI.h"

#include <functional>

#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/btn_videoChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/offers/SpecialChestRules.h"
#include "activities/offers/SpecialChestUICtrl.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "toolkit/EventContext.h"
#include "toolkit/Image.h"
#include "toolkit/TextField.h"
#include "util/text/StrExt.h"

namespace ProjectApp {

// ui stays null in this form, so UpdateUI returns before anything reads ctrl, which is null as
// well.
SpecialChestUI::SpecialChestUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {}

SpecialChestUI::SpecialChestUI(UI::MM506_SpecialOffersPanel::com_specialChest* ui_,
                               SpecialChestUICtrl& ctrl_, SpecialChestModel* model_)
    : ui(ui_), ctrl(&ctrl_), model(model_) {
    Init();
}

void SpecialChestUI::Init() {
    if (ui == nullptr) {
        return;
    }
    using Click = std::function<void(Toolkit::EventContext&)>;
    if (ui->btn_freeChest != nullptr) {
        // The controller outlives every view, so a tap never reaches a dropped view.
        ui->btn_freeChest->OnClick().Add(
            Click([owner = ctrl](Toolkit::EventContext&) { owner->OpenFreeChest(); }));
    }
    if (ui->btn_videoChest != nullptr) {
        ui->btn_videoChest->OnClick().Add(
            Click([owner = ctrl](Toolkit::EventContext&) { owner->OpenVideoChest(); }));
    }
    UpdateUI();
}

void SpecialChestUI::UpdateUI() {
    // Without loaded preferences the labels keep what they showed. The two methods below rely on
    // both checks and don't repeat them.
    if (ui == nullptr || PreferencesMgr::Instance()->GetPreferences() == nullptr) {
        return;
    }
    UpdateFreeChest();
    UpdateVideoChest();
}

void SpecialChestUI::UpdateFreeChest() {
    auto* button = ui->btn_freeChest;
    if (button == nullptr) {
        return;
    }
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    const SpecialChestRules rules = ctrl->Rules();
    const bool ready = prefs.freeRewardCount() > 0;
    if (button->text_open != nullptr) {
        button->text_open->SetVisible(ready);
    }
    if (button->text_free_time != nullptr) {
        button->text_free_time->SetVisible(!ready);
        if (!ready) {
            // Seconds left in the running period: with a period of 3600, a stored 3599 shows 1
            // second and a stored 0 shows the full 3600. The period is a divisor, so it must not
            // be zero.
            button->text_free_time->SetText(QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(
                rules.freeRefreshTime - prefs.freeRefreshTime() % rules.freeRefreshTime));
        }
    }
}

void SpecialChestUI::UpdateVideoChest() {
    auto* button = ui->btn_videoChest;
    if (button == nullptr) {
        return;
    }
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    const SpecialChestRules rules = ctrl->Rules();
    const int32_t count = prefs.videoRewardCount();
    if (button->adImg != nullptr) {
        button->adImg->SetVisible(count > 0);
    }
    if (button->text_chestCount != nullptr) {
        button->text_chestCount->SetVisible(count > 0);
        button->text_chestCount->SetText(
            QuorelCore::StrExt::Format("{0}/{1}", count, rules.videoMaxCount));
    }
    if (button->text_video_time != nullptr) {
        button->text_video_time->SetVisible(count == 0);
        if (count == 0) {
            // The countdown appears only while no opening is left. With 600 seconds per period and
            // a stored 450, it reads 150 seconds.
            button->text_video_time->SetText(QuorelCore::DateTimeMgr::GetIntervalHMSTextEn(
                rules.videoRefreshTime - prefs.videoRefreshTime() % rules.videoRefreshTime));
        }
    }
}

}  // namespace ProjectApp
