#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/module/BaseModel.h"

namespace ProjectApp {

class PreferencesMgr;
namespace Data {
struct NewSignsVO;
}  // namespace Data

// The seven-day calendar's rules over the sign-in tables and the player's recorded days. It keeps
// no state of its own: the day to claim, today's claim and the seven records live in the
// preferences, so they reach the server with the document.
class SignInModel : public QuorelCore::BaseModel {
  public:
    static constexpr int32_t Days = 7;

    // The rows of NewSigns1 while the gift switch is on, of NewSigns2 while it is off, in file
    // order (row i is day i + 1). A table with fewer than seven rows is logged.
    std::vector<const Data::NewSignsVO*> GetVoList() const;
    // The row of curSignDay, or null when the day has none.
    const Data::NewSignsVO* GetCurVo() const;
    bool IshasVideo() const;
    bool IshasInterstitial() const;
    // 1 when record `index` is claimed, else 0 (also for an index outside the records).
    int32_t GetState(int32_t index) const;
    // The current row's reward type and amount; 0 and 0 without a current row.
    std::pair<float, float> GetRewardTypeAndValue() const;
    // Records today's claim of curSignDay, when that day has a record.
    void UpdateState();
    // Seven fresh records when there are none.
    void InitSignDates();
    // A list shorter than seven records (an older or damaged document) gets the missing days,
    // unclaimed, after the ones it has, so that every paid claim has its record.
    void CompleteSignDates();
    // With every record claimed and the calendar allowed to start again: day 1, no records.
    void CheckSignFinishAll();

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

  private:
    static PreferencesMgr* Prefs();
};

}  // namespace ProjectApp
