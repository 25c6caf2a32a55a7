#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class TaskProcedure;
}  // namespace QuorelCore
namespace ProjectApp::Data {
struct BaseSuperNewVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

class CommonCongratulationUICtrl;
class SuperEliminationModel;

// The big-clear chest: on the level flow's request it shows the coin chest in the shared reward
// window ("DOUBLE COLLECT" for a rewarded video, "COLLECT" after 1.5 s for an interstitial),
// pays once, flies the coins and completes the flow's step 0.3 s after the window closes. Every
// way out (a refused window, no band for today's count, a window closed from elsewhere)
// completes the step exactly once.
class SuperEliminationUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float CompleteDelay = 0.3f;
    static constexpr float CountDownSeconds = 0.5f;

    SuperEliminationModel* model = nullptr;
    // The flow's step waiting for this chest, or null.
    std::shared_ptr<QuorelCore::TaskProcedure> mTask;
    // Kept for their readers; neither changes what the chest does.
    int32_t showCountCache = 0;
    int32_t vipReward = 0;

    void OpenUI(const QuorelCore::Payload& payload) override;
    // Completes the waiting step 0.3 s later; the payload is ignored.
    void CloseUI(const QuorelCore::Payload& payload) override;

    // The SuperNew rows in force, in file order.
    static std::vector<const Data::BaseSuperNewVO*> GetVoList();
    // The band of today's count: the first row whose count is at least superCount.
    static const Data::BaseSuperNewVO* GetNewSuperRewardVO();

    ~SuperEliminationUICtrl() override;

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    struct Chest;

    void OnOpenUI(const QuorelCore::Payload& payload) { OpenUI(payload); }
    void OnCloseUI(const QuorelCore::Payload& payload) { CloseUI(payload); }
    void OnNewDayStart(const QuorelCore::Payload& payload);
    void OnUIClose(const QuorelCore::Payload& payload);

    void ShowReward(const std::shared_ptr<Chest>& chest);
    // A reward window is on screen, which would refuse the chest's.
    bool RewardWindowOpen() const;
    void Collect(const std::shared_ptr<Chest>& chest, CommonCongratulationUICtrl& window);
    void GetCoin(const std::shared_ptr<Chest>& chest, CommonCongratulationUICtrl& window,
                 bool isDouble);
    void FinishTask();

    // The chest on show, null between chests.
    std::shared_ptr<Chest> mChest;
};

}  // namespace ProjectApp
