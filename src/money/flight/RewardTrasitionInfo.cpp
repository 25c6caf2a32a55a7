#include "money/flight/RewardTrasitionInfo.h"

#include <utility>

#include "money/flight/RewardConst.h"

namespace ProjectApp {

namespace {

constexpr const char* kCashIcon = "ui://A000_common/card_GooglePlay";
constexpr const char* kCoinIcon = "ui://A001_commonModule/img_coin";
constexpr const char* kPhoneIcon = "ui://A000_common/icon_phone";

Toolkit::Object* OrDefault(const Toolkit::ObjectRef<Toolkit::Object>& given,
                           ProjectApp::RewardType type,
                           const Toolkit::ObjectRef<Toolkit::Object>& cash,
                           const Toolkit::ObjectRef<Toolkit::Object>& coins,
                           const Toolkit::ObjectRef<Toolkit::Object>& phone) {
    if (given) {
        return given.Get();
    }
    switch (type) {
        case RewardType::GpCard:
            return cash.Get();
        case RewardType::Credits:
            return coins.Get();
        case RewardType::Phone:
            return phone.Get();
    }
    return nullptr;
}

}  // namespace

RewardTrasitionInfo::RewardTrasitionInfo(double last, double next, std::function<void()> action)
    : lastValue(last), newValue(next), callback(std::move(action)) {}

Engine::Vector2 RewardTrasitionInfo::GetUIPos() const {
    if (target.x != 0 || target.y != 0 || target.z != 0) {
        return {target.x, target.y};
    }
    switch (RewardType) {
        case RewardType::GpCard:
            return RewardConst::GpCardPos;
        case RewardType::Credits:
            return RewardConst::CreditsPos;
        case RewardType::Phone:
            return RewardConst::PhonePos;
    }
    return {};
}

Toolkit::Object* RewardTrasitionInfo::GetGTextField() const {
    return OrDefault(gText, RewardType, RewardConst::GpCardText, RewardConst::CreditsText,
                     RewardConst::PhoneText);
}

std::string RewardTrasitionInfo::GetRewardURL() const {
    if (rewardUrl && !rewardUrl->empty()) {
        return *rewardUrl;
    }
    switch (RewardType) {
        case RewardType::GpCard:
            return kCashIcon;
        case RewardType::Phone:
            return kPhoneIcon;
        case RewardType::Credits:
            break;
    }
    return kCoinIcon;
}

Toolkit::Object* RewardTrasitionInfo::GetHighestObj() const {
    return OrDefault(highestObject, RewardType, RewardConst::GpCardHighestObj,
                     RewardConst::CreditsHighestObj, RewardConst::PhoneHighestObj);
}

Toolkit::Object* RewardTrasitionInfo::GetScaleObj() const {
    return OrDefault(scaleObject, RewardType, RewardConst::GpCardScaleObj,
                     RewardConst::CreditsScaleObj, RewardConst::PhoneScaleObj);
}

std::string RewardTrasitionInfo::GetAudio() const {
    if (audio) {
        return *audio;
    }
    return std::string(RewardType == RewardType::Credits ? RewardConst::rewardAudio
                                                         : RewardConst::rewardPpkAudio);
}

}  // namespace ProjectApp
