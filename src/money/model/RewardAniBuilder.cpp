/*
 * Collects the values and positions of a reward flight in a shared record and sends it over the UI
 * bus. The mask settings are static members of RewardTrasitionMask, not part of the record, so
 * builders share them and creating a new one resets what an earlier one chose. Credits, GpCard and
 * GetIPhone write the same four fields, so the last one called decides the flight.
 */
#include "money/model/RewardAniBuilder.h"

#include <utility>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "money/cash/GpCardCtrl.h"
#include "money/flight/RewardTrasitionMask.h"
#include "money/model/MMCtrl.h"

namespace ProjectApp {

RewardAniBuilder::RewardAniBuilder() {
    RewardTrasitionMask::needMask = true;
    RewardTrasitionMask::maskColor.reset();
}

// With a balance of 250 and a reward of 50 the flight counts from 250 to 300; without preferences
// it counts from 0 to 50.
RewardAniBuilder& RewardAniBuilder::Credits(double reward) {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const double balance = prefs != nullptr ? prefs->credit : 0;
    return Credits(balance, balance + reward);
}

RewardAniBuilder& RewardAniBuilder::Credits(double start, double end) {
    info->lastValue = start;
    info->newValue = end;
    info->RewardType = RewardType::Credits;
    info->isToInt = true;
    return *this;
}

RewardAniBuilder& RewardAniBuilder::GpCard(float reward) {
    // Balance and reward are each converted by GetValue before they are added, so both ends are in
    // the same unit.
    const float balance = MMCtrl::GetValue(static_cast<float>(GpCardCtrl::CurReward()));
    info->lastValue = balance;
    info->newValue = static_cast<double>(balance) + MMCtrl::GetValue(reward);
    info->RewardType = RewardType::GpCard;
    info->isToInt = true;
    return *this;
}

RewardAniBuilder& RewardAniBuilder::GetIPhone(float reward) {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    const float phone = prefs != nullptr ? prefs->iphoneValue() : 0.0f;
    info->lastValue = phone;
    info->newValue = static_cast<double>(phone) + reward;
    info->RewardType = RewardType::Phone;
    info->isToInt = false;
    return *this;
}

RewardAniBuilder& RewardAniBuilder::Start(float x, float y) {
    info->start = Engine::Vector3{x, y, 0};
    info->setStart = true;
    return *this;
}

RewardAniBuilder& RewardAniBuilder::End(float x, float y) {
    info->target = Engine::Vector3{x, y, 0};
    return *this;
}

RewardAniBuilder& RewardAniBuilder::NeedMask(bool need) {
    RewardTrasitionMask::needMask = need;
    return *this;
}

RewardAniBuilder& RewardAniBuilder::MaskColor(float r, float g, float b, float a) {
    RewardTrasitionMask::maskColor = Engine::Color{r, g, b, a};
    return *this;
}

// Changes only the colour; needMask keeps its value.
RewardAniBuilder& RewardAniBuilder::TransparentMask() {
    return MaskColor(transparentColor.r, transparentColor.g, transparentColor.b,
                     transparentColor.a);
}

void RewardAniBuilder::Show(std::function<void()> cb) {
    // The callback must be in the record before the dispatch, since a listener may read it at
    // once. The payload shares the record instead of copying it.
    info->callback = std::move(cb);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                                       QuorelCore::Payload(info));
}

}  // namespace ProjectApp
