#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "presentation/windows/BtnData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"

namespace ProjectApp {

// The reward window's payload.
struct CommonCongratulateData {
    using Btn = BtnData<CommonCongratulationUICtrl>;
    using OpenCallback = std::function<void(CommonCongratulationUICtrl&)>;

    static constexpr std::string_view DefaultRewardUrl = "ui://A000_common/icon_box_c";
    static constexpr std::string_view DefaultTitle = "Congratulation";
    // An icon of this URL shows the reward text as a rupiah amount.
    static constexpr std::string_view CashIconUrl = "ui://A000_common/card_GooglePlay";

    std::string rewardUrl{DefaultRewardUrl};
    std::string rewardNumber;
    std::string iconUrl;
    // Carried for callers; the window does not apply it.
    Engine::Color textColor{1, 1, 0, 1};
    std::string title{DefaultTitle};
    std::string sfxName = "prize_popup";
    OpenCallback openCb;
    // Null hides that button.
    std::shared_ptr<Btn> firstBtnData;
    std::shared_ptr<Btn> secondBtnData;
    std::shared_ptr<Btn> closeBtnData;

    // Drops the two answer buttons and the open callback; the close button stays.
    void ClearCb() {
        firstBtnData.reset();
        secondBtnData.reset();
        openCb = nullptr;
    }
};

}  // namespace ProjectApp
