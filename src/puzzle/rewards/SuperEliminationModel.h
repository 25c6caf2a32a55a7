#pragma once

#include <cstdint>

#include "core/module/BaseModel.h"

namespace ProjectApp::Data {
struct BaseSuperRewardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// The cursor of the big-clear chests over the SuperReward rows in force (SuperReward1 while
// configFlag is on, else SuperReward2), kept in the preference curSuperRewardId.
class SuperEliminationModel : public QuorelCore::BaseModel {
  public:
    // The row under the cursor, starting over at id 1 when there is none; the cursor then moves
    // one past the id used.
    const Data::BaseSuperRewardVO* GetSuperRewardVO();
    static const Data::BaseSuperRewardVO* GetSuperRewardVO(int32_t id);
    void ResetSuperRewardId();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
