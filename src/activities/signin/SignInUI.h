#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/MathTypes.h"
#include "presentation/BaseUI.h"

namespace UI::MM302_dailySignIn {
class com_box;
class com_checkIn;
}  // namespace UI::MM302_dailySignIn

namespace ProjectApp {

class SignInModel;
class SignInUICtrl;
namespace Data {
struct NewSignsVO;
}  // namespace Data

// The sign-in window: six day cells and the seventh day, each with its reward and claim state,
// and the claim button, which may first play a video or an interstitial; a claim flies the reward
// to its counter, pays it when the flight lands, records the day and closes the window.
class SignInUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "SignInUI";
    static constexpr std::string_view VideoParam = "video_signup_double";
    static constexpr int32_t CellCount = 6;

    explicit SignInUI(QuorelCore::BaseUICtrl& uiCtrl);

    SignInUICtrl* ctrl = nullptr;
    SignInModel* model = nullptr;
    UI::MM302_dailySignIn::com_checkIn* ui = nullptr;
    // Where reward flights start, in root space.
    Engine::Vector2 startPos{};
    // A claim is under way (advert or flight): further presses are ignored, so that one day
    // cannot fly and pay twice.
    bool isClaiming = false;

    void RefreshSignDate(const QuorelCore::Payload& arg = {});
    // The claim button: video, interstitial or at once, then GetReward.
    void OnClickClaim();
    void GetReward();

    // The picture of cell `index` for a reward type; empty outside the seven cells.
    static std::string_view IconOf(int32_t index, int32_t rewardType);
    // Cash as "Rp" and its rupiah text, anything else as the plain number.
    static std::string RewardText(const Data::NewSignsVO& row);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void AddListener() override;
    void RemoveListener() override;

  private:
    void DrawCell(UI::MM302_dailySignIn::com_box& cell, int32_t index,
                  const Data::NewSignsVO& row) const;
    void DrawDay7();
    void FlyAndPay(float type, float amount);
};

}  // namespace ProjectApp
