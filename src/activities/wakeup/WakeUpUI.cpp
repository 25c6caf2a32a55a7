/*
 * Shows the invitation figures and a virtual list with one row per friend. OnOpenBefore wires the
 * buttons and the row renderer, then OnOpen paints the figures, the row count and the empty-list
 * page. The screen's controller calls the same setters again when data changes. Rows are painted
 * through cell controllers kept in a store that is built on first use and dropped in OnClose.
 */
#include "activities/wakeup/WakeUpUI.h"

#include <functional>
#include <string>

#include "activities/wakeup/InvitedWakeUpGlobal.h"
#include "activities/wakeup/WakeUpItemGCtrlRealize.h"
#include "activities/wakeup/WakeUpUICtrl.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "native/ChannelMgr.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using Click = std::function<void(Toolkit::EventContext&)>;

void SetNumber(Toolkit::TextField* field, int32_t value) {
    if (field != nullptr) {
        field->SetText(QuorelCore::TextFormat::Of("{0}", value));
    }
}

}  // namespace

WakeUpUI::WakeUpUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<WakeUpUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void WakeUpUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "C502_wakeUp";
    info.assetName = "com_wakeUp";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isNeedUIMask = true;
}

void WakeUpUI::OnInit() {
    if (moduleMgr != nullptr) {
        // Without a module manager or a matching model this stays null, and Commissions then
        // reports no rows.
        infoModel = dynamic_cast<InfoModel*>(moduleMgr->GetModel("InfoModel"));
    }
}

void WakeUpUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // Skips a button that was not fetched, so the wiring below needs no checks of its own.
    const auto bind = [](Toolkit::Object* target, Click click) {
        if (target != nullptr) {
            target->OnClick().Add(std::move(click));
        }
    };
    bind(btn_free, Click([](Toolkit::EventContext&) {
             if (ChannelMgr* channel = ChannelMgr::Instance()) {
                 channel->SendStatisticEvent(FreeStatistic);
             }
         }));
    bind(btn_needHelp, Click([this](Toolkit::EventContext&) {
             uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpRuleUI);
         }));
    // The invitation screen opens over nothing: this one closes first.
    bind(btn_invited, Click([this](Toolkit::EventContext&) {
             // The bus pointer is copied out first because the close may let go of this screen,
             // after which its members must not be read.
             QuorelCore::UICtrlDispatcher* bus = uiCtrlDispatcher;
             if (ctrl != nullptr) {
                 ctrl->CloseUI({});
             }
             bus->Dispatch(UICtrlMsg::C_OpenInviteUI);
         }));
    bind(btn_close, Click([this](Toolkit::EventContext&) {
             if (ctrl != nullptr) {
                 ctrl->CloseUI({});
             }
         }));
    if (list_friendList != nullptr) {
        // Set before OnOpen gives the list its row count, so a renderer is there when rows are
        // first wanted.
        list_friendList->itemRenderer = [this](int index, Toolkit::Object& item) {
            WakeUpItemRenderList(index, item);
        };
        list_friendList->SetVirtual();
    }
}

void WakeUpUI::OnOpen(const QuorelCore::Payload& /*arg*/) {
    SetWakeUpInfo();
    SetWakeUpSeasonInfo();
    SetFriendIsNullStatus();
}

void WakeUpUI::OnClose() {
    // The renderer holds a pointer to this screen, so it is removed before the cell controllers
    // go; otherwise a late render could call back here and build a new store.
    if (list_friendList != nullptr) {
        list_friendList->itemRenderer = nullptr;
    }
    if (mWakeUpItems) {
        mWakeUpItems->Dispose();
        mWakeUpItems.reset();
    }
}

void WakeUpUI::SetWakeUpInfo() {
    const InvitedWakeUpGlobal* global = InvitedWakeUpGlobal::Instance();
    // Both values are kept because they also decide the button's state below.
    const int32_t inactive = global->ActivedNumber();
    const int32_t pending = global->SummaryPending();
    SetNumber(text_allFriends, global->Summary());
    SetNumber(text_activedNumber, inactive);
    SetNumber(text_receivedReward, global->SummaryTotal());
    SetNumber(text_pendingReward, pending);
    if (btn_free != nullptr) {
        // Either reason is enough: no inactive friends but 5 pending keeps the button live, while
        // 0 and 0 turns it off. Greying and touch are set separately so that look and behaviour
        // agree.
        const bool usable = inactive > 0 || pending > 0;
        btn_free->SetGrayed(!usable);
        btn_free->SetTouchable(usable);
    }
}

void WakeUpUI::SetWakeUpSeasonInfo() {
    if (const auto* rows = Commissions(); rows != nullptr && list_friendList != nullptr) {
        list_friendList->SetNumItems(static_cast<int>(rows->size()));
    }
}

void WakeUpUI::SetFriendIsNullStatus() {
    if (cont_friendIsNull != nullptr) {
        // Commissions returns null for an empty list as well as a missing one, so both select the
        // "noFriends" page. The strings must match the page names in the component.
        cont_friendIsNull->SetSelectedPage(Commissions() != nullptr ? "haveFriends" : "noFriends");
    }
}

void WakeUpUI::WakeUpItemRenderList(int index, Toolkit::Object& item) {
    // Looked up by the cell object, not by the index: a virtual list reuses its cells for other
    // rows, and the cell's controller is reused with it.
    WakeUpItemGCtrl* cell = Items().Get(&item).get();
    const auto* rows = Commissions();
    // The list can change between setting the row count and drawing, so the index is checked
    // again: 3 rows accept 0 to 2. A cell outside that gets an empty payload, which clears its
    // stored row.
    if (cell == nullptr || rows == nullptr || index < 0 ||
        index >= static_cast<int>(rows->size())) {
        if (cell != nullptr) {
            cell->SetData({});
        }
        return;
    }
    // The payload carries a copy of the row, so the cell does not depend on the model's list
    // staying alive.
    cell->SetData(QuorelCore::Payload((*rows)[static_cast<size_t>(index)]));
}

// The returned list belongs to the info model. Callers fetch it anew for each use, because an
// update may replace it.
const std::vector<Protocol::WakeUpCommission>* WakeUpUI::Commissions() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->rank_commision ||
        infoModel->infoData->rank_commision->empty()) {
        return nullptr;
    }
    return infoModel->infoData->rank_commision.get();
}

// Builds the store when the first cell is drawn, and again after a close has reset it. The store
// owns the controllers, and its maker picks the derived form that caches the item's children.
WakeUpUI::ItemCtrls& WakeUpUI::Items() {
    if (!mWakeUpItems) {
        mWakeUpItems = std::make_unique<ItemCtrls>([](Toolkit::Object* const& cell) {
            return QuorelCore::GCtrl<UI::C502_wakeUp::com_wakeUpItem>::Create<
                WakeUpItemGCtrlRealize>(cell);
        });
    }
    return *mWakeUpItems;
}

}  // namespace ProjectApp
