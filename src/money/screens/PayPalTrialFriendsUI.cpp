/*
 * Shows the trial's friends in a virtual list. OnBind connects the close button, and OnOpen
 * creates the store of row controllers, installs the renderer and sets the row count from the
 * trial model. The list then calls back for a cell and an index, and the controller belonging to
 * that cell is filled with the friend at that index.
 */
#include "money/screens/PayPalTrialFriendsUI.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "money/binders/CS610_paypalTrial/com_paypalTrialFriends.h"
#include "money/roads/PayPalTrialFriendsModel.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/screens/PayPalTrialFriendItemGCtrl.h"
#include "money/screens/PayPalTrialFriendsUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"

namespace ProjectApp {
namespace {

// Looked up at each use, so no pointer to the model is kept. Null means that there is no module
// manager, no such model or one of another class.
const PayPalTrialModel* TrialModel() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    return modules != nullptr
               ? dynamic_cast<const PayPalTrialModel*>(modules->GetModel("PayPalTrialModel"))
               : nullptr;
}

}  // namespace

PayPalTrialFriendsUI::PayPalTrialFriendsUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<PayPalTrialFriendsUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

// Defined here, where the row controller is a complete type, because destroying friendItems
// destroys the controllers in it.
PayPalTrialFriendsUI::~PayPalTrialFriendsUI() = default;

void PayPalTrialFriendsUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS610_paypalTrial";
    info.assetName = "com_paypalTrialFriends";
    info.layerType = QuorelCore::UILayerType::Normal;
    info.isNeedUIMask = true;
    info.isNeedOpenAnim = true;
    info.isTickUpdate = false;
}

void PayPalTrialFriendsUI::OnInit() {
    if (moduleMgr != nullptr) {
        model =
            dynamic_cast<PayPalTrialFriendsModel*>(moduleMgr->GetModel("PayPalTrialFriendsModel"));
    }
}

// Throws on a component of another class, because OnOpen uses the pointer without checking it.
void PayPalTrialFriendsUI::OnBind() {
    com_paypalTrialFriends = dynamic_cast<UI::CS610_paypalTrial::com_paypalTrialFriends*>(baseUI);
    if (com_paypalTrialFriends == nullptr) {
        throw std::runtime_error(
            "[PayPalTrialFriendsUI]The bound component is not a com_paypalTrialFriends");
    }
    if (com_paypalTrialFriends->btn_close != nullptr) {
        com_paypalTrialFriends->btn_close->OnClick().Add(
            std::function<void(Toolkit::EventContext&)>([this](Toolkit::EventContext&) {
                if (ctrl != nullptr) {
                    ctrl->CloseUI({});
                }
            }));
    }
}

void PayPalTrialFriendsUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    // Each opening starts with a new store, dropping the controllers of the previous one. It is
    // created before the list is set up because the renderer takes its controllers from it.
    friendItems =
        std::make_unique<QuorelCore::CompatableValues<Toolkit::Object*,
                                                      std::unique_ptr<PayPalTrialFriendItemGCtrl>>>(
            [this](Toolkit::Object* const& cell) { return NewFriendItem(cell); });
    Toolkit::List* list = com_paypalTrialFriends->list_friends;
    if (list == nullptr) {
        return;
    }
    list->SetVirtual();
    list->itemRenderer = [this](int index, Toolkit::Object& cell) {
        RenderFriendListItem(index, cell);
    };
    // The count is set last, when the renderer and the store are both ready for the rows it brings
    // up. Without a friends reply the count is left alone.
    const PayPalTrialModel* trial = TrialModel();
    if (trial != nullptr && trial->FriendInfos) {
        list->SetNumItems(static_cast<int>(trial->FriendInfos->size()));
    }
}

// The index is checked against the model's present list, which may differ from the one that gave
// the count. With 5 friends, indexes 0 to 4 are drawn and any other leaves the cell unchanged.
void PayPalTrialFriendsUI::RenderFriendListItem(int index, Toolkit::Object& cell) {
    const PayPalTrialModel* trial = TrialModel();
    if (trial == nullptr || !trial->FriendInfos || !friendItems || index < 0 ||
        index >= static_cast<int>(trial->FriendInfos->size())) {
        return;
    }
    // Keyed by cell, not by index: a virtual list reuses cells while scrolling, so the same
    // controller may be handed a different friend each time.
    const std::unique_ptr<PayPalTrialFriendItemGCtrl>& item = friendItems->Get(&cell);
    if (item) {
        item->SetFriendInfo((*trial->FriendInfos)[static_cast<std::size_t>(index)]);
    }
}

std::unique_ptr<PayPalTrialFriendItemGCtrl> PayPalTrialFriendsUI::NewFriendItem(
    Toolkit::Object* cell) {
    return QuorelCore::GCtrl<UI::CS610_paypalTrial::com_friendItem>::Create<
        PayPalTrialFriendItemGCtrl>(cell);
}

}  // namespace ProjectApp
