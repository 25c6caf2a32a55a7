#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"
#include "presentation/windows/CommonCongratulateData.h"

namespace ProjectApp {

// Fills the reward window's record and shows it, turning it into a cash reward when the cash
// engine allows one; every setter returns the builder. The builder's state lives on in the
// window's buttons until they have run.
class CongratulationBuilder {
  public:
    using Ctrl = CommonCongratulationUICtrl;
    using Callback = std::function<void(Ctrl&)>;
    using FinishCallback = std::function<void(bool taken)>;
    using Btn = CommonCongratulateData::Btn;

    static constexpr std::string_view CashRewardUrl = "ui://A000_common/gpCongratulation";
    static constexpr std::string_view CollectKey = "COLLECT";
    static constexpr std::string_view VideoTag = "GP_CARD";
    static constexpr std::string_view NoCashToDraw =
        "[MMGlobal] no cash reward to draw: the coin reward stays";
    static constexpr std::string_view NothingToShow =
        "[MMGlobal] no cash to offer and no coin reward to show: no window";

    explicit CongratulationBuilder(std::shared_ptr<CommonCongratulateData> data);

    CongratulationBuilder& OnOpen(Callback cb);
    CongratulationBuilder& Title(std::string text);
    CongratulationBuilder& RewardUrl(std::string url);
    CongratulationBuilder& IconUrl(std::string url);
    CongratulationBuilder& TextColor(float r, float g, float b, float a);
    // A plain close button titled "COLLECT" in the player's language.
    CongratulationBuilder& AddCloseBtn(Callback cb);
    CongratulationBuilder& AddFirstBtn(std::shared_ptr<Btn> btn);
    CongratulationBuilder& AddSecondBtn(std::shared_ptr<Btn> btn);
    // Allows the cash variant; decides whether it is forced and whether it needs a video.
    CongratulationBuilder& WithGpCard(bool force, bool video, FinishCallback onFinish,
                                      bool haveVideo);
    // Draws the next cash reward, may switch to the cash variant and opens the window. A given
    // amount (`ppkReward` with a video, `specialReward` without) replaces the draw. Answers false
    // when there was nothing to show.
    bool Show(const QuorelCore::Payload& args = {}, float ppkReward = 0, float specialReward = 0);
    // Flies the cash shown to the cash counter; when it lands the window closes and the reward is
    // paid.
    void ShowGpReward(Ctrl& ctrl, const QuorelCore::Payload& args, float ppkReward);

    const std::shared_ptr<CommonCongratulateData>& Data() const;
    bool IsWithGpCard() const;
    bool IsForceGpCard() const;
    bool IsVideo() const;

  private:
    struct Offer;
    // The window's record; the buttons hold the offer, never the record, so that the window's
    // record and its buttons go when the window goes.
    std::shared_ptr<CommonCongratulateData> data;
    std::shared_ptr<Offer> offer;

    static std::shared_ptr<Btn> CollectButton(const std::shared_ptr<Offer>& offer, float ppkReward);
    static void FlyAndPay(const std::shared_ptr<Offer>& offer, Ctrl& ctrl, float ppkReward);
    static void Decline(const std::shared_ptr<Offer>& offer, Ctrl& ctrl);
};

}  // namespace ProjectApp
