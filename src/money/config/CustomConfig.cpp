#include "money/config/CustomConfig.h"

#include "data/state/PreferencesMgr.h"
#include "data/tables/money/PpCardVOModel.h"
#include "money/common/MmLanguageKey.h"
#include "money/roads/PPCardCtrl.h"
#include "money/tools/StringUtils.h"

namespace Mm::Scripts {

namespace {

struct Condition {
    std::string_view text;
    int32_t current;
    int32_t target;
};

std::array<Condition, 3> Conditions(const ProjectApp::Data::PpCardVO& row) {
    const ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance();
    const bool ready = prefs != nullptr && prefs->GetPreferences() != nullptr;
    return {{
        {MmLanguageKey::active_days, ProjectApp::PPCardCtrl::ActiveDays(), row.activeDays},
        {MmLanguageKey::Reach_levels, ready ? prefs->level() : 0, row.level},
        {MmLanguageKey::times_effects_used, ready ? prefs->propUseCount() : 0, row.propUseCount},
    }};
}

}  // namespace

std::array<PpCardTaskItemData, 3> CustomConfig::CustomTaskListData(
    const ProjectApp::Data::PpCardVO& row) const {
    std::array<PpCardTaskItemData, 3> items;
    const std::array<Condition, 3> conditions = Conditions(row);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Condition& condition = conditions[i];
        const std::string progress =
            StringUtils::GetString("{0}/{1}", condition.current, condition.target);
        items[i].Title = StringUtils::GetString(condition.text, progress);
        items[i].IsComplete = condition.current >= condition.target;
    }
    return items;
}

std::array<PpCardTipsItemData, 3> CustomConfig::CustomTipsListData(
    const ProjectApp::Data::PpCardVO& row) const {
    static constexpr std::string_view Numbers[] = {" 1", " 2", " 3"};
    std::array<PpCardTipsItemData, 3> items;
    const std::array<Condition, 3> conditions = Conditions(row);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].Title = std::string(MmLanguageKey::Step) + std::string(Numbers[i]);
        const std::string red =
            StringUtils::GetString("<color=#ff0000>{0}</color>", conditions[i].target);
        items[i].Describe = StringUtils::GetString(conditions[i].text, red);
    }
    return items;
}

std::array<std::string, 3> CustomConfig::CustomTipsImagePath() const {
    return {"Image/pp_tips_img_round_1", "Image/pp_tips_img_round_2", "Image/pp_tips_img_round_3"};
}

}  // namespace Mm::Scripts
