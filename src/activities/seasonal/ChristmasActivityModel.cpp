/*
 * Draws the result of a wheel spin and looks up what the wheel, the sign-in and the tasks pay.
 * SetMaxCount runs the draw: CanGetPhone decides between points and cash, and the chosen cell and
 * amount stay in the fields. GetRewardType and GetReward read them afterwards, so the draw has to
 * come first and must not be repeated before its result is paid.
 */
#include "activities/seasonal/ChristmasActivityModel.h"

#include <cmath>
#include <numeric>

#include "data/state/PreferencesMgr.h"
#include "engine/app/Random.h"
#include "money/cash/GpCardCtrl.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using Data::ChristmasSpinVO;

PreferencesMgr* Prefs() {
    return PreferencesMgr::Instance();
}

// Guards the reads of index 0 (low end) and index 1 (high end).
bool HasRange(const std::vector<float>& range) {
    return range.size() >= 2;
}

}  // namespace

float ChristmasActivityModel::Round2(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// An empty table is logged but still returned, so callers test for empty before they index.
const ChristmasActivityModel::SpinRows& ChristmasActivityModel::GetVoList() const {
    const SpinRows& rows = Data::ChristmasSpinVOModel::Instance()->GetVOList();
    if (rows.empty()) {
        LogUtil::Log("[ChristmasActivityModel]voList is null");
    }
    return rows;
}

const std::vector<Data::ChristmasSpinDataVO>& ChristmasActivityModel::GetDataVoList() const {
    const auto& rows = Data::ChristmasSpinDataVOModel::Instance()->GetVOList();
    if (rows.empty()) {
        LogUtil::Log("[ChristmasSpinDataModel]voList is null");
    }
    return rows;
}

const std::vector<Data::ChristmasSignVO>& ChristmasActivityModel::GetSignsVoList() const {
    const auto& rows = Data::ChristmasSignVOModel::Instance()->GetVOList();
    if (rows.empty()) {
        LogUtil::Log("[ChristmasActivityModel]signsVoList is null");
    }
    return rows;
}

const std::vector<Data::ChristmasTaskVO>& ChristmasActivityModel::GetChristmasTaskVVoList() const {
    const auto& rows = Data::ChristmasTaskVOModel::Instance()->GetVOList();
    if (rows.empty()) {
        LogUtil::Log("[ChristmasActivityModel]ChristmasTaskList is null");
    }
    return rows;
}

void ChristmasActivityModel::SetMaxCount() {
    SetRewardIndex();
    // With cell 3 drawn this is 59, and 59 % 8 is 3 again.
    maxCount = curIndex + MarqueeSteps;
    LogUtil::LogFormat("maxCount = {0}", maxCount);
}

void ChristmasActivityModel::SetRewardIndex() {
    const SpinRows& rows = GetVoList();
    if (rows.empty()) {
        return;
    }
    const float phone = CanGetPhone();
    // CanGetPhone has already stored a non-zero amount in lastrewardAverage, so the cell is looked
    // up by that field. At the points limit the zero cell is taken instead. GetReward repeats the
    // limit test with the points saved at that time, so cell and amount agree as long as it is
    // read before they are credited.
    if (phone != 0.0f) {
        curIndex = CanMaxPhone(lastrewardAverage)
                       ? GetMinIndex(rows)
                       : GetCurIndex(rows, lastrewardAverage, ChristmasSpinVO::TypePhone);
    } else {
        DrawCash(rows);
    }
    LogUtil::LogFormat("lastrewardAverage = {0},lastrewardPpk = {1}", lastrewardAverage,
                       lastrewardPpk);
    LogUtil::LogFormat("curIndex = {0}, canPhone = {1}", curIndex, phone);
}

// The cash engine's next amount, or one drawn in the first cash cell when no cell holds it.
void ChristmasActivityModel::DrawCash(const SpinRows& rows) {
    lastrewardPpk = GpCardCtrl::NextReward();
    if (IsHaveReward(rows, lastrewardPpk)) {
        curIndex = GetCurIndex(rows, lastrewardPpk, ChristmasSpinVO::TypeCash);
        return;
    }
    // The engine's amount fits no cell, so a new one is drawn inside the cash cell's range to make
    // the highlight and the payment agree. SetRewardIndex has ruled out an empty table, so index 0
    // exists even when no cash row is found.
    curIndex = GetPaypleIndex(rows);
    const ChristmasSpinVO& row = rows[static_cast<std::size_t>(curIndex)];
    if (row.type == ChristmasSpinVO::TypeCash && HasRange(row.reward)) {
        lastrewardPpk = Round2(Engine::Random::Range(row.reward[0], row.reward[1]));
    }
}

float ChristmasActivityModel::CanGetPhone() {
    const Data::ChristmasSpinDataVO* band =
        Data::ChristmasSpinDataVOModel::Instance()->GetBand(Prefs()->christmasSpinPhoneValue());
    if (band == nullptr || !HasRange(band->rewardRange)) {
        return 0.0f;
    }
    const float randomValue = Engine::Random::Value();
    LogUtil::LogFormat("randomValue = {0},item.probability = {1}", randomValue, band->probability);
    // With a probability of 0.3, a draw of 0.25 goes on to an amount and 0.31 ends in cash. A miss
    // leaves lastrewardAverage as it was for the next win.
    if (randomValue > band->probability) {
        return 0.0f;
    }
    const float low = band->rewardRange[0];
    const float high = band->rewardRange[1];
    // For a band of 1 to 5 with average 3, a first win falls in 1 to 5, a win after 4 in 1 to 4,
    // and a win after 2 in 2 to 5. A last amount equal to the average counts as low.
    const float last = lastrewardAverage;
    float drawn = 0.0f;
    if (last == 0.0f) {
        drawn = Engine::Random::Range(low, high);
    } else if (last > band->rewardAverage) {
        drawn = Engine::Random::Range(low, last);
    } else {
        drawn = Engine::Random::Range(last, high);
    }
    lastrewardAverage = Round2(drawn);
    return lastrewardAverage;
}

// The first matching row wins; without a match the zero cell is used, whatever type was asked for.
int32_t ChristmasActivityModel::GetCurIndex(const SpinRows& rows, float value, int32_t type) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Holds(type, value)) {
            return static_cast<int32_t>(i);
        }
    }
    return GetMinIndex(rows);
}

// The zero cell is the first points row whose range starts at 0. Without one, index 0 is returned.
int32_t ChristmasActivityModel::GetMinIndex(const SpinRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].type == ChristmasSpinVO::TypePhone && !rows[i].reward.empty() &&
            rows[i].reward[0] == 0.0f) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

bool ChristmasActivityModel::IsHaveReward(const SpinRows& rows, float amount) {
    for (const ChristmasSpinVO& row : rows) {
        if (row.Holds(ChristmasSpinVO::TypeCash, amount)) {
            return true;
        }
    }
    return false;
}

int32_t ChristmasActivityModel::GetPaypleIndex(const SpinRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].type == ChristmasSpinVO::TypeCash) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

// If sign-in and tasks total 50 points, the wheel's limit is 50: 45 saved plus 5 reaches it, 45
// plus 4.9 does not.
bool ChristmasActivityModel::CanMaxPhone(float add) const {
    const float fixed = GetSignPhoneCount() + GetTaskPhoneCount();
    return Prefs()->christmasSpinPhoneValue() + add >= PrizePoints - fixed;
}

int32_t ChristmasActivityModel::GetRewardType() const {
    const SpinRows& rows = GetVoList();
    if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(curIndex)].type;
}

float ChristmasActivityModel::GetReward(int32_t type) const {
    if (GetVoList().empty()) {
        return 0.0f;
    }
    if (type == ChristmasSpinVO::TypePhone) {
        return CanMaxPhone(lastrewardAverage) ? 0.0f : lastrewardAverage;
    }
    return lastrewardPpk;
}

// The saved day counts from 0. A missing or empty sign-in list, or a day outside the table, pays
// 0.
float ChristmasActivityModel::GetSignReward() const {
    PreferencesMgr* prefs = Prefs();
    const auto& signs = prefs->Get(PreferencesField::christmasSignsList);
    const auto& rows = GetSignsVoList();
    const int32_t day = prefs->curchristmasSignDay();
    if (signs == nullptr || signs->empty() || day < 0 ||
        static_cast<std::size_t>(day) >= rows.size()) {
        return 0.0f;
    }
    return rows[static_cast<std::size_t>(day)].reward;
}

float ChristmasActivityModel::GetTaskReward(int32_t index) const {
    const auto& rows = GetChristmasTaskVVoList();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return 0.0f;
    }
    return rows[static_cast<std::size_t>(index)].reward;
}

// Sums the whole table, claimed days included, so the share CanMaxPhone sets aside does not shrink
// as days are signed.
float ChristmasActivityModel::GetSignPhoneCount() const {
    const auto& rows = Data::ChristmasSignVOModel::Instance()->GetVOList();
    return std::accumulate(
        rows.begin(), rows.end(), 0.0f,
        [](float sum, const Data::ChristmasSignVO& row) { return sum + row.reward; });
}

float ChristmasActivityModel::GetTaskPhoneCount() const {
    const auto& rows = Data::ChristmasTaskVOModel::Instance()->GetVOList();
    return std::accumulate(
        rows.begin(), rows.end(), 0.0f,
        [](float sum, const Data::ChristmasTaskVO& row) { return sum + row.reward; });
}

}  // namespace ProjectApp
