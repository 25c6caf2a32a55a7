/*
 * Draws a chest row by weight while keeping the day's coins under a cap, and maps prop rows to
 * their hint text and icon. The coin total lives in the preferences: the draw only reads it, so
 * whoever pays coins must add to it, and ResetCoinOutput sets it back to 0.
 */
#include "puzzle/rewards/RandomChestModel.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/RandomChestVariants.h"
#include "puzzle/board/RandomUtil.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using Row = Data::BaseRandomChestVO;

// Indexed by propId, as is PropUrls, so both must keep the same order: propId 1 gives the
// change-color hint and the brush icon.
constexpr std::array<const char*, 4> PropHints = {
    "Choose a block to destroy", "Choose a block to change color",
    "Transposition all the exist blocks", "Randomly destroy 5 blocks"};
constexpr std::array<std::string_view, 4> PropUrls = {
    RandomChestModel::PROP_URL_HAMMER, RandomChestModel::PROP_URL_BRUSH,
    RandomChestModel::PROP_URL_RESET, RandomChestModel::PROP_URL_METEOR};

// Guards the array index: with a count of 4, propId 0 to 3 pass, while -1 and 4 are refused.
bool IsPropOf(const Row& row, std::size_t count) {
    return row.type == RandomChestModel::TYPE_PROP && row.propId >= 0 &&
           static_cast<std::size_t>(row.propId) < count;
}

}  // namespace

const Row* RandomChestModel::GetRandomChest() {
    const PreferencesMgr& prefs = *PreferencesMgr::Instance();
    const std::vector<const Row*> rows = Data::RandomChestVariants::Rows(prefs.configFlag());
    if (rows.empty()) {
        LogUtil::LogWarning("[RandomChestModel] no chest rows");
        return nullptr;
    }
    std::vector<int32_t> weights;
    weights.reserve(rows.size());
    for (const Row* row : rows) {
        weights.push_back(row->weight);
    }
    // The cap is tested before the draw, not against its result: with a limit of 100, a total of
    // 99 can still draw a coin row and end above 100.
    const bool capped = prefs.todayGetCoinFromRandomChest() >= rows.front()->coinLimit;
    // Redrawing coin rows past the cap ends only if another row can come.
    if (capped && std::none_of(rows.begin(), rows.end(), [](const Row* row) {
            return row->type != TYPE_CHEST && row->weight > 0;
        })) {
        LogUtil::LogWarning(
            "[RandomChestModel] the day's chest coins are used up and no other "
            "outcome can be drawn");
        return nullptr;
    }
    // Redrawing keeps the other rows' proportions: with weights 50 for coins, 30 and 20, the last
    // two come up 60% and 40% of the time once capped.
    for (;;) {
        const std::optional<const Row*> drawn = RandomUtil::ValueByWeight<const Row*>(
            std::span<const Row* const>(rows), std::span<const int32_t>(weights));
        if (!drawn) {
            return nullptr;
        }
        if (!capped || (*drawn)->type != TYPE_CHEST) {
            return *drawn;
        }
    }
}

void RandomChestModel::ResetCoinOutput() {
    PreferencesMgr::Instance()->Set(PreferencesField::todayGetCoinFromRandomChest, 0);
}

std::optional<std::string> RandomChestModel::GetPropHintText(const Row& row) {
    if (!IsPropOf(row, PropHints.size())) {
        return std::nullopt;
    }
    return PuzzleScreenUtil::Translate(PropHints[static_cast<std::size_t>(row.propId)]);
}

std::optional<std::string_view> RandomChestModel::GetPropUrl(const Row& row) {
    if (!IsPropOf(row, PropUrls.size())) {
        return std::nullopt;
    }
    return PropUrls[static_cast<std::size_t>(row.propId)];
}

}  // namespace ProjectApp
