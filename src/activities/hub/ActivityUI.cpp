/*
 * Fills the hub's list from the model's rows. OnOpen sets the number of cells, and RenderItem
 * gives each cell a row controller and hands it the entry at its index. The list pointer comes
 * from the derived screen, which also installs RenderItem as the renderer.
 */
#include "activities/hub/ActivityUI.h"

#include "activities/hub/ActivityItemGCtrRealize.h"
#include "activities/hub/ActivityModel.h"
#include "activities/hub/ActivityUICtrl.h"
#include "toolkit/List.h"

namespace ProjectApp {

ActivityUI::ActivityUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null when the controller is of another type, so users of ctrl have to check it.
    ctrl = dynamic_cast<ActivityUICtrl*>(&uiCtrl);
    model = ActivityModel::Inst;
    uiName = "ActivityUI";
}

ActivityUI::~ActivityUI() = default;

void ActivityUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS606_sprintActivity";
    info.assetName = "com_sprintActivity";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
}

void ActivityUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    if (list_activity != nullptr) {
        list_activity->SetNumItems(model != nullptr ? static_cast<int>(model->activityList.size())
                                                    : 0);
    }
}

void ActivityUI::RenderItem(int index, Toolkit::Object& item) {
    // Keyed by the cell's address: a cell drawn again for another index finds its controller here
    // and only gets new data, so its button is not bound twice.
    std::unique_ptr<ActivityItemGCtrl>& row = mActivitytems[&item];
    if (!row) {
        row = QuorelCore::GCtrl<UI::CS606_sprintActivity::com_sprintActivityList>::Create<
            ActivityItemGCtrRealize>(&item);
    }
    // An index outside the list gets an empty payload, which clears the row: with 3 entries, index
    // 3 does.
    const bool inRange =
        model != nullptr && index >= 0 && index < static_cast<int>(model->activityList.size());
    row->SetData(inRange ? QuorelCore::Payload(model->activityList[static_cast<std::size_t>(index)])
                         : QuorelCore::Payload());
}

}  // namespace ProjectApp
