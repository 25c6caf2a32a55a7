#pragma once

#include <optional>

#include "activities/ui/CS606_sprintActivity/com_sprintActivityList.h"
#include "data/tables/activity/ShareConfigVOModel.h"
#include "presentation/screens/GCtrl.h"
#include "toolkit/EventContext.h"

namespace Toolkit {
class Button;
class Loader;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

// One row of the activity hub: the introduction of its kind, its icon, and a button that asks
// for the check-in, opens the invitations or opens the social page in the browser.
class ActivityItemGCtrl
    : public QuorelCore::GCtrl<UI::CS606_sprintActivity::com_sprintActivityList> {
  public:
    explicit ActivityItemGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    Toolkit::TextField* text_acitivityIntroduce = nullptr;
    Toolkit::TextField* text_downTime = nullptr;
    Toolkit::Button* btn_letGo = nullptr;
    Toolkit::Loader* gld_activityIcon = nullptr;
    // The row shown; none for data of any other kind.
    std::optional<Data::ShareConfigVO> data;

    void SetData(const QuorelCore::Payload& value) override;
    void OnFreshView() override;
    void OnLetGoEvent();

  protected:
    void OnLetGoClick(Toolkit::EventContext& /*context*/) { OnLetGoEvent(); }
};

}  // namespace ProjectApp
