#pragma once

#include <cstdint>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM511_PaypalByTimer {
class com_paypleRedeem;
}  // namespace UI::MM511_PaypalByTimer

namespace ProjectApp {

class VideoByRedeemUICtrl;

// The video-phase screen: rewarded videos counted against the target and the time left in the
// video phase, refreshed every frame.
class VideoByRedeemUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "VideoByRedeemUI";
    static constexpr std::string_view BindKey = "Bind account";
    static constexpr std::string_view DescKey =
        "Watch [color=#FF0000]{0}[/color] video ads then active this order immediately.";
    static constexpr std::string_view TimeKey = "remaining time: {0}";
    static constexpr std::string_view NotEnoughKey = "Not enough videos!";
    static constexpr std::string_view WaitKey = "We'll have to wait some time!";

    explicit VideoByRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~VideoByRedeemUI() override;

    VideoByRedeemUICtrl* ctrl = nullptr;
    UI::MM511_PaypalByTimer::com_paypleRedeem* ui = nullptr;
    // The video phase's length in seconds.
    int32_t allTime = 0;

    void UpdateVideo();
    void UpdateTimer();
    void OnActive();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;

  private:
    // What the texts show now; they are rebuilt only when these change.
    int32_t m_shownVideos = -1;
    int32_t m_shownTarget = -1;
    int64_t m_shownLeft = -1;
};

}  // namespace ProjectApp
