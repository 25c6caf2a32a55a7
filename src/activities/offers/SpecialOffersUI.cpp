/*
 * Shows the offers panel: a list of offer walls, a list of promotion tasks and the chest
 * component. On opening it asks its controller for a refresh, and the controller calls back into
 * InitOfferWall and InitPromoTasks with the data to show. Both rebuild their list from pooled
 * items, so they can run again while the panel is open. The chest component is announced over the
 * UI bus on opening and withdrawn on closing, so the panel needs no pointer to the chest
 * controller.
 */
#include "activities/offers/SpecialOffersUI.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "activities/binders/MM506_SpecialOffersPanel/btn_coin.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_offerItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_promoItem.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"
#include "activities/binders/MM506_SpecialOffersPanel/com_specialOffers.h"
#include "activities/offers/SpecialOffersUICtrl.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/model/MMGlobal.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/common/DownloadUtil.h"
#include "toolkit/EventContext.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/ObjectRef.h"
#include "toolkit/TextField.h"
#include "util/text/StrExt.h"

namespace ProjectApp {
namespace {

using Click = std::function<void(Toolkit::EventContext&)>;

// Maps a provider name to the matching channel call. An unknown name, or no current channel, makes
// the tap do nothing.
void OpenOfferWall(std::string_view name) {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (channel == nullptr) {
        return;
    }
    if (name == "Fyber") {
        channel->openFyber();
    } else if (name == "IronSource") {
        channel->openIronsource();
    } else if (name == "Tapjoy") {
        channel->openTayjor();
    }
}

}  // namespace

SpecialOffersUI::SpecialOffersUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Gives null if another kind of controller built the panel, so the uses of ctrl below check
    // it.
    ctrl = dynamic_cast<SpecialOffersUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void SpecialOffersUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "MM506_SpecialOffersPanel";
    // Has to name the component that OnBind casts to; a different asset makes OnBind throw.
    info.assetName = "com_specialOffers";
    info.layerType = QuorelCore::UILayerType::Normal;
}

void SpecialOffersUI::OnBind() {
    ui = dynamic_cast<UI::MM506_SpecialOffersPanel::com_specialOffers*>(baseUI);
    if (ui == nullptr) {
        // Fails here, at the binding, because OnOpenBefore reads ui without checking it.
        throw std::runtime_error("[SpecialOffersUI]The bound component is not a com_specialOffers");
    }
}

void SpecialOffersUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    if (ctrl != nullptr) {
        // RefreshUI finds this panel through the controller's ui(), which works because OpenUI
        // stores the panel in m_ui before it calls Open.
        ctrl->RefreshUI();
    }
    // The payload carries the bare component pointer. The chest controller unpacks exactly that
    // type and logs a warning if the pointer is null.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_SpecialChestUI_Bind,
                               QuorelCore::Payload(ui->com_specialChest));
}

void SpecialOffersUI::OnClose() {
    // Makes the chest controller drop its view, so its one-second tick no longer draws on this
    // panel's buttons.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MM_SpecialChestUI_UnBind);
}

void SpecialOffersUI::LoadPicture(Toolkit::Loader* loader, const std::string& url) {
    if (loader == nullptr || url.empty()) {
        return;
    }
    // The weak pointer lets the panel be destroyed while a download is running; a shared one would
    // keep it alive until the picture arrives. It needs the panel to be owned by a shared_ptr, as
    // MakeUI returns it.
    std::weak_ptr<QuorelCore::BaseUI> weak = weak_from_this();
    Toolkit::ObjectRef<Toolkit::Object> target(loader);
    DownloadUtil::Instance()->DownloadImage(
        url,
        [weak, target](const DownloadUtil::Picture& picture) {
            const std::shared_ptr<QuorelCore::BaseUI> panel = weak.lock();
            auto* loaderNow = dynamic_cast<Toolkit::Loader*>(target.Get());
            // The download can finish after the panel has closed or the loader has gone, so both
            // are checked again before the picture is set.
            if (panel != nullptr && panel->isOpen && !panel->isClose && loaderNow != nullptr) {
                loaderNow->SetTexture(picture);
            }
        },
        true);
}

void SpecialOffersUI::InitOfferWall() {
    if (ui == nullptr || ui->list_offer == nullptr) {
        return;
    }
    // Emptying the list first keeps a repeated refresh from adding the same entries twice.
    ui->list_offer->RemoveChildrenToPool();
    // The configured order decides both which walls appear and in what sequence.
    for (const std::string& name : SpecialOffersUICtrl::Orders()) {
        AddOfferWallItem(name);
    }
}

void SpecialOffersUI::AddOfferWallItem(const std::string& name) {
    const auto* wall = std::find_if(std::begin(OfferWalls), std::end(OfferWalls),
                                    [&name](const OfferWall& w) { return w.name == name; });
    // A configured name without an entry in OfferWalls adds no item, so a new provider needs an
    // entry there as well as a branch in OpenOfferWall.
    if (wall == std::end(OfferWalls)) {
        return;
    }
    auto* item = dynamic_cast<UI::MM506_SpecialOffersPanel::com_offerItem*>(
        ui->list_offer->AddItemFromPool());
    if (item == nullptr) {
        return;
    }
    if (item->text_title != nullptr) {
        item->text_title->SetText(std::string(wall->title));
    }
    if (item->btn_get != nullptr && item->btn_get->text_coin != nullptr) {
        item->btn_get->text_coin->SetText(OfferWallCoins);
    }
    // A pooled item may still carry the handler of its last use. Without the clearing, one tap
    // could open two walls.
    item->OnClick().Clear();
    // The captured name is a view into the constant OfferWalls table, so it stays valid however
    // long the handler lives.
    item->OnClick().Add(
        Click([wallName = wall->name](Toolkit::EventContext&) { OpenOfferWall(wallName); }));
    const Protocol::Conf* conf = MMGlobal::Instance()->conf();
    if (conf != nullptr && conf->share_links && conf->share_links->more) {
        // The two parts are joined without a separator, so the configured base must end with one:
        // "base/" and "fyber.png" give "base/fyber.png".
        LoadPicture(item->loader_tex, *conf->share_links->more + std::string(wall->icon));
    }
}

void SpecialOffersUI::InitPromoTasks(const std::vector<Protocol::AppPromoTaskConfig>& tasks) {
    if (ui == nullptr || ui->list_promo == nullptr) {
        return;
    }
    ui->list_promo->RemoveChildrenToPool();
    const std::vector<std::string>& orders = SpecialOffersUICtrl::Orders();
    const bool listed = std::find(orders.begin(), orders.end(),
                                  SpecialOffersUICtrl::PromoTasksOrder) != orders.end();
    // The list shows only if there are tasks and the configured orders contain the promotion
    // entry. Items are added even while it is hidden.
    ui->list_promo->SetVisible(!tasks.empty() && listed);
    for (const Protocol::AppPromoTaskConfig& task : tasks) {
        AddPromoTaskItem(task);
    }
    if (ui->text_tasks != nullptr) {
        ui->text_tasks->SetVisible(!tasks.empty());
    }
}

void SpecialOffersUI::AddPromoTaskItem(const Protocol::AppPromoTaskConfig& task) {
    auto* item = dynamic_cast<UI::MM506_SpecialOffersPanel::com_promoItem*>(
        ui->list_promo->AddItemFromPool());
    if (item == nullptr) {
        return;
    }
    if (item->text_title != nullptr) {
        // A missing title is written as empty text, so a reused item doesn't keep the title of an
        // earlier task.
        item->text_title->SetText(task.title.value_or(""));
    }
    if (item->text_desc != nullptr) {
        item->text_desc->SetText(task.content.value_or(""));
    }
    if (item->text_reward != nullptr) {
        item->text_reward->SetText(QuorelCore::StrExt::Format("{0}", task.reward));
    }
    item->OnClick().Clear();
    SpecialOffersUICtrl* owner = ctrl;
    // The task is captured by value because the vector it comes from is the controller's
    // mShowTasks, which every refresh clears; a reference would dangle.
    item->OnClick().Add(Click([owner, task](Toolkit::EventContext&) {
        if (owner != nullptr) {
            owner->StartPromoTask(task);
        }
    }));
    // A task without an icon passes an empty address, for which LoadPicture starts no download.
    LoadPicture(item->loader_tex, task.icon.value_or(""));
}

}  // namespace ProjectApp
