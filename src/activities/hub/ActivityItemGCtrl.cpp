/*
 * Shows one ShareConfigVO row in a hub cell and acts on its go button. SetData keeps a typed copy
 * of the payload, and OnFreshView and OnLetGoEvent both work from that copy. The row's jump string
 * decides everything: the text, the icon, and whether a click dispatches a message or opens the
 * browser.
 */
#include "activities/hub/ActivityItemGCtrl.h"

#include <string>

#include "activities/hub/ActivityModel.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/app/Application.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

constexpr std::string_view SafeScheme = "https://";

// The match is exact and case-sensitive; a click on a row with any other unknown jump does
// nothing.
bool IsSocialPage(const std::string& jump) {
    return jump == "Facebook" || jump == "Instagram" || jump == "Twitter" || jump == "Youtube";
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Links come from configuration: only a secure web address goes to the browser.
void OpenPage(const std::string& link) {
    if (link.rfind(SafeScheme, 0) != 0 || link.size() == SafeScheme.size()) {
        LogUtil::LogWarning("[ActivityItemGCtrl] not an https address, not opened: " + link);
        return;
    }
    Engine::Application::OpenURL(link);
}

}  // namespace

void ActivityItemGCtrl::SetData(const QuorelCore::Payload& value) {
    // The pointer form of any_cast gives null instead of throwing, so an empty or foreign payload
    // clears the row and a reused cell keeps no old data.
    const auto* row = std::any_cast<Data::ShareConfigVO>(&value);
    data = row != nullptr ? std::optional<Data::ShareConfigVO>(*row) : std::nullopt;
    GCtrl::SetData(value);
}

void ActivityItemGCtrl::OnFreshView() {
    const std::string jump = data ? data->jump : std::string();
    if (text_acitivityIntroduce != nullptr) {
        const ActivityModel* model = ActivityModel::Inst;
        text_acitivityIntroduce->SetText(model != nullptr ? model->ContentOf(jump) : std::string());
    }
    if (gld_activityIcon != nullptr) {
        // Icon names are lower case: "CheckIn" asks for "icon_checkin". Without a row the URL is
        // emptied.
        gld_activityIcon->SetUrl(
            data ? QuorelCore::CommonLoadMgr::LoadGameUiKitUrl("icon_" + Lower(jump))
                 : std::string());
    }
}

void ActivityItemGCtrl::OnLetGoEvent() {
    if (!data) {
        return;
    }
    if (data->jump == "CheckIn") {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCheckInUI);
    } else if (data->jump == "Invite") {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
    } else if (IsSocialPage(data->jump)) {
        OpenPage(data->androidLink);
    }
}

}  // namespace ProjectApp
