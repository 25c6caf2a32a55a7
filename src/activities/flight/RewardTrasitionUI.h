#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "money/flight/RewardTrasitionInfo.h"
#include "money/flight/RewardTrasitionMask.h"
#include "presentation/BaseUI.h"
#include "toolkit/ObjectRef.h"

namespace Toolkit {
class Loader;
class Object;
}  // namespace Toolkit

namespace UI::MM202_rewardAni {
class com_rewardAni;
}  // namespace UI::MM202_rewardAni

namespace ProjectApp {

class RewardTrasitionUICtrl;

// The reward flight overlay: seven icons fly from where the reward was won to the counter that
// takes it; each arrival sounds and pulses the counter, and the overlay closes itself at the end
// of the timeline, putting the lifted counter back before the flight's completion action runs.
class RewardTrasitionUI : public QuorelCore::BaseUI {
  public:
    static constexpr int kIconCount = 7;
    // Read each time an overlay is made; they outlive flights (the flight builder resets them).
    static inline bool& needMask = RewardTrasitionMask::needMask;
    static inline std::optional<Engine::Color>& maskColor = RewardTrasitionMask::maskColor;

    explicit RewardTrasitionUI(QuorelCore::BaseUICtrl& uiCtrl);

    RewardTrasitionUICtrl* ctrl = nullptr;
    UI::MM202_rewardAni::com_rewardAni* ui = nullptr;
    std::vector<Toolkit::Loader*> gld_reward;
    std::vector<Toolkit::ObjectRef<Toolkit::Object>> highestGObject;
    std::function<void()> callBack;
    bool mIsScaling = false;

    // Counts the record's counter text up from its last to its new value once the timeline
    // reaches its count-up point; nothing without a counter text or when the values are equal.
    void SetTextAni();
    // True from a flight's start to the end of its timeline.
    bool IsFlying() const;
    // The flight being shown; null before it opened with a record.
    const RewardTrasitionInfo* Info() const { return m_info.get(); }

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override;
    void OnDestroy() override;

  private:
    void SetPosition();
    void ShowIcons();
    void LiftCounter();
    void OnArrive();
    void Pulse(Toolkit::Object& target);
    static void ShowCount(Toolkit::Object& field, const RewardTrasitionInfo& info);
    // Restores the lifted objects and runs the completion action, both at most once.
    void Finish();

    // Shared with a running count-up, which outlives the overlay.
    std::shared_ptr<RewardTrasitionInfo> m_info;
    bool m_finished = false;
};

}  // namespace ProjectApp
