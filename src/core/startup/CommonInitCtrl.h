#pragma once

#include <array>
#include <memory>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {
class TaskProcedure;
class TaskSequence;
}  // namespace QuorelCore

namespace ProjectApp {

// Sets up the common facades once the player's preferences are ready, records the invitation
// count for the achievement tasks, and holds the game-start chain of pop-ups (check-in, offline
// reward, subscription or referral code, raffle), each waiting for its pop-up to close. Nothing
// asks for the pop-up chain at present. Main thread only.
class CommonInitCtrl : public QuorelCore::BaseCtrl {
  public:
    CommonInitCtrl();
    ~CommonInitCtrl() override;

    // The chance of the subscription offer on an even and on an odd game-start count.
    std::array<float, 2> singularProbability{0.0f, 1.0f};
    std::array<float, 2> pluralProbability{1.0f, 0.0f};

    // The step of the pop-up chain that waits for its pop-up; null when none.
    QuorelCore::TaskProcedure* WaitingProcedure() const { return procedure.get(); }

    void InitGameStartProcess(const QuorelCore::Payload& param);
    void NextGameStartProcess(const QuorelCore::Payload& param);
    void InitCommonTools(const QuorelCore::Payload& param);
    void SaveInviteTask(const QuorelCore::Payload& param);
    void InitInviteTask(const QuorelCore::Payload& param);

  protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;

  private:
    void ShowCheckIn(QuorelCore::TaskProcedure& step);
    void ShowOffline(QuorelCore::TaskProcedure& step);
    void ShowSubscribe(QuorelCore::TaskProcedure& step);
    void ShowReferralCode(QuorelCore::TaskProcedure& step);
    void ShowRaffleView(QuorelCore::TaskProcedure& step);
    void EndProcess(QuorelCore::TaskProcedure& step);
    // Sends the pop-up's message and waits, or completes the step at once.
    void OpenOrSkip(QuorelCore::TaskProcedure& step, bool open, uint32_t msg);
    // True: the subscription step; false: the referral-code step.
    bool ChooseSubscribe(int32_t gameStartCount);

    std::unique_ptr<QuorelCore::TaskSequence> taskSequence;
    std::shared_ptr<QuorelCore::TaskProcedure> procedure;
};

}  // namespace ProjectApp
