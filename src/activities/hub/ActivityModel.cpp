/*
 * Builds the hub's rows and their introduction texts from the two switches and the ShareConfig
 * table. OnReadData fills both containers, which are joined only by the jump string. ContentOf
 * reads the texts for the row controllers, and UpdataActivityContent rewrites the check-in text in
 * place when the gift switch is on.
 */
#include "activities/hub/ActivityModel.h"

#include <array>

#include "native/common/CommonGlobal.h"

namespace ProjectApp {

namespace {

struct SocialText {
    std::string_view jump;
    std::string_view text;
};

constexpr std::array<SocialText, 4> SocialTexts{{
    {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
    {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
    {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
    {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"},
}};

Data::ShareConfigVO MadeRow(int32_t id, std::string_view jump) {
    Data::ShareConfigVO row;
    row.id = id;
    // The other columns keep their defaults; a click on a made row dispatches a message and needs
    // no link.
    row.jump = std::string(jump);
    return row;
}

}  // namespace

void ActivityModel::OnReadData() {
    if (CommonConfig::ActivityUI) {
        InitActivityContentDic();
        InitActivityList();
    }
}

void ActivityModel::OnDispose() {
    // Only the registered model clears the pointer, so disposing one model cannot unregister
    // another that has since taken its place.
    if (Inst == this) {
        Inst = nullptr;
    }
}

void ActivityModel::InitActivityContentDic() {
    // Emptied first, so that building again does not add each text twice.
    activityContentDic.clear();
    if (checkInUI) {
        activityContentDic.emplace_back("CheckIn", CheckInDiamondsText);
        // Has to follow the insertion, because it edits an existing entry and does nothing when
        // there is none.
        UpdataActivityContent();
    }
    if (inviteUI) {
        activityContentDic.emplace_back("Invite", "Rewards Activity To Invite Friends");
    }
    for (const SocialText& social : SocialTexts) {
        // A text is added only for a page the table lists: with rows for Facebook and Youtube
        // alone, the other two texts are left out.
        if (HasShareVoByJump(social.jump)) {
            activityContentDic.emplace_back(social.jump, social.text);
        }
    }
}

void ActivityModel::InitActivityList() {
    activityList.clear();
    if (checkInUI) {
        activityList.push_back(MadeRow(CheckInRowId, "CheckIn"));
    }
    if (inviteUI) {
        activityList.push_back(MadeRow(InviteRowId, "Invite"));
    }
    // Every row with a jump is taken, duplicates and unknown kinds included; an unknown kind gets
    // an empty introduction from ContentOf.
    for (const Data::ShareConfigVO& row : Data::ShareConfigVOModel::Instance()->GetVOList()) {
        // A row without its kind was logged when the table loaded.
        if (!row.jump.empty()) {
            activityList.push_back(row);
        }
    }
}

void ActivityModel::UpdataActivityContent() {
    const CommonGlobal* global = CommonGlobal::Instance();
    // With no global object or the switch off, the text stays as it is.
    if (global == nullptr || !global->GiftSwitch()) {
        return;
    }
    if (std::string* text = Find("CheckIn")) {
        *text = CheckInCashText;
    }
}

bool ActivityModel::HasShareVoByJump(std::string_view jump) {
    for (const Data::ShareConfigVO& row : Data::ShareConfigVOModel::Instance()->GetVOList()) {
        if (row.jump == jump) {
            return true;
        }
    }
    return false;
}

std::string ActivityModel::ContentOf(std::string_view jump) const {
    for (const auto& [key, text] : activityContentDic) {
        if (key == jump) {
            return text;
        }
    }
    return {};
}

// The pointer goes into the vector's own storage, so use it at once: adding or clearing texts can
// invalidate it.
std::string* ActivityModel::Find(std::string_view jump) {
    for (auto& [key, text] : activityContentDic) {
        if (key == jump) {
            return &text;
        }
    }
    return nullptr;
}

}  // namespace ProjectApp
