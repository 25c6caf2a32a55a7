#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/timer/TimerTask.h"
#include "engine/time/Routine.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class SpinModel;
class SpinUI;

// The lucky spin: the charges and their refill clock (also for the time away), the day's video
// spins, the flow of one spin from the button to the reward, and the coin and cash payments.
class SpinUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr int32_t MaxHealf = 5;
    // A turn lasts 5 s and its reward shows 0.5 s after the wheel stops.
    static constexpr float TurnSeconds = 5.0f;
    static constexpr float RewardDelaySeconds = 0.5f;
    static constexpr std::string_view VideoLimitToast = "Video has reached its limit!";
    static constexpr std::string_view AgainToast = "Reward a lucky draw";
    static constexpr std::string_view NoneToast = "None";
    static constexpr std::string_view SpinVideoParam = "SpinVedioReward";
    static constexpr std::string_view DoubleVideoParam = "LUCKY_SPIN";
    static constexpr std::string_view OpenBoxUrl = "ui://A000_common/icon_box_o";

    SpinModel* model = nullptr;
    // The 1-s refill task, from Game_Start on.
    QuorelCore::TimerTaskPtr refreshTask;
    // A spin is under way, from the button to its reward.
    bool isSpinning = false;

    // The open screen, or null.
    SpinUI* ui() const;
    bool IsOpen() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void StartRotation();
    void UpdateHealf(int32_t delta);
    void RefreshTime();
    void OfflineTime(const QuorelCore::Payload& arg);
    void OnServerNewDays(const QuorelCore::Payload& arg = {});
    void ShowReward();
    void FetchReward(int32_t amount);
    void FetchDoubleReward(int32_t amount);
    void PlayRewardAni(int32_t amount, std::function<void(int32_t)> action);

    // MMSpinConst's refill seconds (the built-in 5400 for a value below 1).
    static int64_t RefreshSeconds();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnGameStart(const QuorelCore::Payload& arg);
    void OnBackToMain(const QuorelCore::Payload& arg);
    void OnGiftSwitchChange(const QuorelCore::Payload& arg);
    void StartSpin();
    Engine::Routine RewardAfterTurn();
    void EnableSpinButton();
    void ShowCashReward(int32_t dollars);
    void ShowCoinReward(int32_t coins);
    // The stored charges and seconds, clamped into their ranges with a log line.
    void ClampStored();
};

}  // namespace ProjectApp
