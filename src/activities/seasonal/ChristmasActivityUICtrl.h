#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class ChristmasActivityModel;
class ChristmasActivityUI;

// The seasonal event: opens and closes its window, runs its spins, sign-in, tasks and prize
// button, pays their phone points and cash through reward flights, and resets the day's spins
// and sign-in on a new server day. Points and sign-in days last for the player's lifetime.
class ChristmasActivityUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr std::string_view NoMoreTimes = "No more times Today!";
    static constexpr std::string_view ComeTomorrow = "Please come tomorrow!";
    static constexpr std::string_view ConditionNotMet = "Condition not met!";
    static constexpr std::string_view OutOfStock = "IPhone out of stock!";
    static constexpr std::string_view SpinVideoParam = "christmas_luckyspin";
    static constexpr std::string_view SignVideoParam = "christmas_signin";
    static constexpr std::string_view TaskVideoParam = "christmas_mission";
    static constexpr int32_t SignDays = 7;
    static constexpr int32_t TaskCount = 5;
    static constexpr int32_t TaskClaimed = 2;
    static constexpr int32_t TaskReady = 1;
    static constexpr int32_t TipsCash = 1;
    static constexpr int32_t TipsPoints = 2;

    ChristmasActivityModel* model = nullptr;

    // The open window, or null.
    ChristmasActivityUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnBackToMain(const QuorelCore::Payload& arg = {});

    // A spin: refused once the day's spins are used up; free for the day's first spins, else
    // after an earned video. `start` runs when the spin begins (after its draw), `refused` when
    // no spin begins.
    void Spin(std::function<void()> start, std::function<void()> refused);
    // Pays the cell the model drew, from the flight start point.
    void PaySpin(float x, float y);
    void SignIn(float x, float y);
    void CollectReward(int32_t index, float x, float y);
    void OnPrizeClick();

    void GetPhoneReward(float x, float y, float amount, bool isSpinReward);
    void GetSpinReward(float x, float y, float amount);
    void UpdateTaskState(const QuorelCore::Payload& arg = {});
    int32_t CheckTaskState(int32_t index) const;
    void FinishGetReward(int32_t index);
    void InitSignDatas();
    void InitTaskData();
    void ResetPreferencesDate();
    void OnServerNewDays(const QuorelCore::Payload& arg = {});

    static bool CanSpin();
    static bool IsFreeSpin();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    bool IsOpen() const;
    void Toast(std::string_view key) const;
    void Tips(std::string text, int32_t kind) const;
};

}  // namespace ProjectApp
