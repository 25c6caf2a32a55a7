/*
 * Sells one prop in a popup, for coins or for a rewarded video. The controller stores the prop id
 * before the window opens, and PropIndex reads it back for the picture, the statistics and the
 * grant. Both ways of paying end in AddPropAndUse, which adds one to the stored count, refreshes
 * the top bar and tells the game to start using the prop. The window then closes through its
 * controller.
 */
#include "puzzle/screens/GetPropWindowUI.h"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOModel.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "presentation/windows/ConsumeCoinData.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/PropSystem.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/screens/GetPropWindowUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G002_getPropWindow/com_getPropWindow.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/EventContext.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

using Util = PuzzleScreenUtil;

// Indexed by prop id, as is VideoEvents: id 1 logs item_brush_coin_click or item_brush_ad_click.
// The lookups do not check the index, so the order must follow the prop ids and a new id needs an
// entry in both tables.
constexpr std::array<const char*, 4> CoinEvents = {
    "item_hammer_coin_click", "item_brush_coin_click", "item_tranposition_coin_click",
    "item_meteor_coin_click"};
constexpr std::array<const char*, 4> VideoEvents = {"item_hammer_ad_click", "item_brush_ad_click",
                                                    "item_tranposition_ad_click",
                                                    "item_meteor_ad_click"};

// Wraps a plain action for the toolkit's click event and drops the event context, which none of
// these buttons need.
void OnClick(Toolkit::Button* button, std::function<void()> action) {
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [action = std::move(action)](Toolkit::EventContext&) { action(); }));
}

}  // namespace

GetPropWindowUI::GetPropWindowUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GetPropWindowUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

void GetPropWindowUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G002_getPropWindow";
    info.assetName = "com_getPropWindow";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void GetPropWindowUI::OnBind() {
    ui = dynamic_cast<UI::G002_getPropWindow::com_getPropWindow*>(baseUI);
    // The cast fails when the asset was built as another component class. Throwing here lets the
    // later methods use ui without a null check.
    if (ui == nullptr) {
        throw std::runtime_error("[GetPropWindowUI]The bound component is not a com_getPropWindow");
    }
    ui->btn_coin->SetIcon("ui://A001_commonModule/img_coin");
    ui->btn_coin->SetTitle(std::to_string(Data::AppCommonVOStatic::PropConsumeCredit));
    ui->btn_video->SetStyle(1);
    ui->btn_video->SetTitle(Util::Translate("USE"));
    OnClick(ui->btn_coin, [this] { GetPropByCoins(); });
    OnClick(ui->btn_video, [this] { GetPropByVideo(); });
    OnClick(ui->btn_close, [this] {
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
    });
}

// Without a controller this falls back to 0, which is itself a valid prop id and not a "none"
// mark.
int32_t GetPropWindowUI::PropIndex() const {
    return ctrl != nullptr ? ctrl->mPropIndex : 0;
}

void GetPropWindowUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    ui->cont_prop->SetSelectedIndex(PropIndex());
}

void GetPropWindowUI::GetPropByCoins() {
    PreferencesMgr& prefs = Util::Prefs();
    const int32_t price = Data::AppCommonVOStatic::PropConsumeCredit;
    // Credit equal to the price is enough: the purchase is refused from one coin below it.
    if (prefs.credit < price) {
        Util::Toast(NoMoneyToast);
        return;
    }
    // Looked up before anything is shown or charged, so a missing row ends the purchase with coins
    // and props untouched. SaveCredit below takes the row as the reason for the change.
    const auto* row = Data::AppCommonVOModel::Instance()->GetVO(2);
    if (row == nullptr) {
        LogUtil::LogError("[GetPropWindowUI]No AppCommon row 2 to justify the purchase");
        return;
    }
    auto text = std::make_shared<ConsumeCoinData>();
    text->content = "-" + std::to_string(price);
    const Engine::Vector2 at = WorldMoneyGate::CounterAnchor(false);
    text->uiPos = {at.x, at.y, 0};
    text->aniType = TextAniType::Down;
    text->color = Engine::Color{1, 1, 1, 1};
    Util::ToScreens(UICtrlMsg::MM_ConsumeCoinUI_Open, QuorelCore::Payload(text));
    Util::Statistic(CoinEvents[static_cast<std::size_t>(PropIndex())]);
    // The price is passed negated, since SaveCredit is given the change and not the new balance.
    prefs.SaveCredit(-price, *row, "staticValue");
    AddPropAndUse();
    if (ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

void GetPropWindowUI::GetPropByVideo() {
    // Taken at the click, so the statistic names the prop the video was started for.
    const int32_t prop = PropIndex();
    GetPropWindowUICtrl* owner = ctrl;
    Util::ShowVideo(
        [owner, prop](bool isEarned) {
            // The window may have closed while the video ran. In that case nothing is granted,
            // even for an earned video.
            if (!isEarned || owner == nullptr || owner->ui() == nullptr) {
                return;
            }
            Util::Statistic(VideoEvents[static_cast<std::size_t>(prop)]);
            owner->ui()->AddPropAndUse();
            owner->CloseUI({});
        },
        "INGAME_ITEM");
}

void GetPropWindowUI::AddPropAndUse() {
    PreferencesMgr& prefs = Util::Prefs();
    const int32_t prop = PropIndex();
    Util::AddToProp(prefs.Get(PreferencesField::propCount), prop, 1);
    // The new count is saved before the two messages go out, so whoever handles them can already
    // find the added prop.
    prefs.Save(PreferencesField::propCount);
    Util::ToScreens(UICtrlMsg::TopBarUI_Update);
    Util::ToGame(GamePlayMsg::StartUseProp, QuorelCore::Payload(prop));
}

}  // namespace ProjectApp
