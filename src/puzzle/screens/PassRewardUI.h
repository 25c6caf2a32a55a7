#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::G009_passReward {
class com_passReward;
}  // namespace UI::G009_passReward

namespace ProjectApp {

class PassRewardUICtrl;
struct PassRewardData;

// The end bonus while the world pops the blocks left: the bonus on offer and the blocks
// remaining. The world updates it, makes it blink and closes it.
class PassRewardUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "PassRewardUI";
    static constexpr int32_t BlinkTimes = 6;
    static constexpr float BlinkInterval = 0.1f;

    explicit PassRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
    ~PassRewardUI() override;

    PassRewardUICtrl* ctrl = nullptr;
    UI::G009_passReward::com_passReward* ui = nullptr;

    void UpdateText(const PassRewardData& data);
    // Hidden and shown by turns six times, 0.1 s apart, ending shown.
    void PlayAni();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace ProjectApp
