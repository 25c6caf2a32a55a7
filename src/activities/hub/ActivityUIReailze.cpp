/*
 * Connects the generated hub screen to the behaviour in ActivityUI. OnBind finds the list,
 * OnOpenBefore installs the cell renderer and the close handler, and closing goes through the
 * controller rather than the screen itself.
 */
#include "activities/hub/ActivityUIReailze.h"

#include "activities/hub/ActivityUICtrl.h"
#include "activities/ui/CS606_sprintActivity/com_sprintActivity.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;

}  // namespace

void ActivityUIReailze::OnBind() {
    ui = baseUI;
    // A component of another type gives null; the list is then null too, and the later steps skip
    // it.
    const auto* screen = dynamic_cast<UI::CS606_sprintActivity::com_sprintActivity*>(baseUI);
    list_activity = screen != nullptr ? screen->list_activity : nullptr;
}

void ActivityUIReailze::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (list_activity != nullptr) {
        // OnOpen sets the item count, and the cells it calls for are drawn through this renderer.
        // It captures the screen by raw pointer, so the list must not draw after the screen is
        // gone.
        list_activity->itemRenderer = [this](int index, Toolkit::Object& item) {
            RenderItem(index, item);
        };
    }
    const auto* screen = dynamic_cast<UI::CS606_sprintActivity::com_sprintActivity*>(baseUI);
    if (screen != nullptr && screen->btn_close != nullptr) {
        screen->btn_close->OnClick().Add(Handler::Of<&ActivityUIReailze::OnCloseClick>(this));
    }
}

void ActivityUIReailze::OnCloseClick(Toolkit::EventContext& /*context*/) {
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

}  // namespace ProjectApp
