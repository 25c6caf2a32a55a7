#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/module/BaseModel.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "data/tables/app/CommonConfig.h"

namespace ProjectApp {

// The activity hub's rows (check-in and invitation when their switches are on, then the social
// pages of ShareConfig in file order) and each kind's introduction text. Built once the tables
// are read, while the hub's switch is on.
class ActivityModel : public QuorelCore::BaseModel {
  public:
    static constexpr int32_t CheckInRowId = 1000001;
    static constexpr int32_t InviteRowId = 1000002;
    static constexpr std::string_view CheckInDiamondsText =
        "Daily Check in Activity To Win 18000 Diamonds";
    static constexpr std::string_view CheckInCashText = "Daily Check in Activity To Win $1 Cash";

    // The model, once it has initialised; the row controllers read the texts through it.
    static inline ActivityModel* Inst = nullptr;

    // The switches of the two optional rows, as the build sets them; tests turn them on.
    bool checkInUI = CommonConfig::CheckInUI;
    bool inviteUI = CommonConfig::InviteUI;

    std::vector<Data::ShareConfigVO> activityList;
    // From a row's jump to its introduction, in the order the texts were added.
    std::vector<std::pair<std::string, std::string>> activityContentDic;

    void InitActivityContentDic();
    void InitActivityList();
    // The check-in text turns to its cash form while the gift switch is on.
    void UpdataActivityContent();
    // Whether a ShareConfig row has exactly that jump.
    static bool HasShareVoByJump(std::string_view jump);
    // The introduction of a jump; empty when there is none.
    std::string ContentOf(std::string_view jump) const;

  protected:
    void OnInit() override { Inst = this; }
    void OnReadData() override;
    void OnReset() override {}
    void OnDispose() override;

  private:
    std::string* Find(std::string_view jump);
};

}  // namespace ProjectApp
