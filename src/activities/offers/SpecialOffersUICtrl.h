#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/Conf.h"
#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class SpecialOffersUI;

// The offers panel: its offer walls and promotion tasks. A task the server reports started is
// reported finished whenever the panel refreshes or the app comes back; the server's answer of
// state 2 takes it off the list. Main thread only.
class SpecialOffersUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* PromoTasksOrder = "app_promo_tasks";
    static constexpr int32_t StartAction = 1;
    static constexpr int32_t FinishAction = 2;

    // The open panel, or null.
    SpecialOffersUI* ui() const;
    // The promotion tasks to show, rebuilt on every refresh.
    std::vector<Protocol::AppPromoTaskConfig> mShowTasks;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

    void RefreshUI();
    void CheckPromoTaskFinish();
    void InitPromoTaskData();
    // The server's state of the task (-1 when it has none).
    int32_t TaskName2State(const std::string& name) const;
    void TaskStateChangedRequest(const Protocol::AppPromoTaskConfig& task, int32_t action);
    void StartPromoTask(const Protocol::AppPromoTaskConfig& task);
    void OnS2CAppPromoTaskResp(const QuorelCore::BaseS2CJsonProto& message);

    // The configured tasks (null without a login configuration or tasks).
    static const std::vector<Protocol::AppPromoTaskConfig>* ConfiguredTasks();
    // The offer-wall names and entries of the login configuration, in order (empty when none).
    static const std::vector<std::string>& Orders();
    static bool HasTarget(const Protocol::AppPromoTaskConfig& task);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnBackToMain(const QuorelCore::Payload& arg);
    void OnAppResume(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
