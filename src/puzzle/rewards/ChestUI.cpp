/*
 * Runs the random chest window and the flight of a won prop from the chest to the top bar. Button
 * clicks go to the controller, which in turn sets the page and the coin text. ProduceProp puts the
 * icon on the toolkit's root rather than in the window, so the window can close while the icon is
 * still flying. The prop is counted only when the icon lands, or at once when there is no root to
 * fly over.
 */
#include "puzzle/rewards/ChestUI.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/rewards/BaseRandomChestVO.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/uikit/UiKitExtension.h"
#include "presentation/windows/CommonMaskUI.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/rewards/RandomChestModel.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/TopBarUI.h"
#include "puzzle/screens/binders/G502_randomChest/com_add.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"

namespace ProjectApp {

namespace {

using Util = PuzzleScreenUtil;

constexpr int32_t AnimationLayer = static_cast<int32_t>(QuorelCore::UILayerType::Animation);
constexpr float PropDropPixels = 50.0f;
constexpr float PropLandScale = 0.2f;
constexpr int32_t AddSortingOrder = 10;

void OnClick(Toolkit::Button* button, std::function<void()> action) {
    button->OnClick().Add(std::function<void(Toolkit::EventContext&)>(
        [action = std::move(action)](Toolkit::EventContext&) { action(); }));
}

void ShowMask() {
    // UILayer is static and is set before the open message; it keeps this value until something
    // else sets it.
    CommonMaskUI::UILayer = QuorelCore::UILayerType::Tips;
    Util::ToScreens(UICtrlMsg::MM_CommonMaskUI_Open);
}

void HideMask() {
    Util::ToScreens(UICtrlMsg::MM_CommonMaskUI_Close);
}

// The won prop counted and saved.
void GiveProp(int32_t propId) {
    PreferencesMgr& prefs = Util::Prefs();
    // Saves only when AddToProp reports a change.
    if (Util::AddToProp(prefs.Get(PreferencesField::propCount), propId, 1)) {
        prefs.Save(PreferencesField::propCount);
    }
}

// The landed prop: counted, the icon gone, the "+1" over the button, the top bar redrawn.
void LandProp(Toolkit::Loader* icon, int32_t propId, Engine::Vector2 at) {
    // Counted first, so that the top bar redraw requested at the end finds the new number.
    GiveProp(propId);
    if (QuorelCore::UIMgr* mgr = QuorelCore::UIMgr::Instance()) {
        // The layer is reset while the icon still exists; after Dispose the pointer must not be
        // used.
        mgr->ResetGObjectUILayer({icon});
    }
    icon->Dispose();
    ChestUI::ProduceAddUI(at);
    Util::ToScreens(UICtrlMsg::TopBarUI_Update);
}

}  // namespace

ChestUI::ChestUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    // Null when the controller is of another type, which is why later uses of ctrl test it.
    ctrl = dynamic_cast<RandomChestUICtrl*>(&uiCtrl);
    uiName = std::string(Name);
}

ChestUI::~ChestUI() = default;

void ChestUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "G502_randomChest";
    info.assetName = "com_chest";
    info.layerType = QuorelCore::UILayerType::Top;
    info.isClosetWorldRaycast = true;
    info.isNeedOpenAnim = true;
    info.isNeedCloseAnim = true;
    info.isNeedUIMask = true;
}

void ChestUI::OnInit() {
    model = moduleMgr != nullptr
                ? dynamic_cast<RandomChestModel*>(moduleMgr->GetModel("RandomChestModel"))
                : nullptr;
}

void ChestUI::OnBind() {
    ui = dynamic_cast<UI::G502_randomChest::com_chest*>(baseUI);
    // The other methods use ui without a check, so a wrong component has to stop the window here.
    if (ui == nullptr) {
        throw std::runtime_error("[ChestUI]The bound component is not a com_chest");
    }
    // The handlers capture the controller itself and not the window, so a later change of ctrl
    // does not reach them.
    RandomChestUICtrl* owner = ctrl;
    OnClick(ui->btn_get, [owner] {
        if (owner != nullptr) {
            owner->OnClickGet();
        }
    });
    OnClick(ui->btn_giveUp, [owner] {
        if (owner != nullptr) {
            owner->OnClickGiveUp();
        }
    });
}

void ChestUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // Chosen anew at each opening, so a reward page left from the last chest does not show.
    SetRewardStatus(BoardRewardGate::IsGiftSwitchOn() ? PageGiftClosed : PageClosed);
}

void ChestUI::OnClose() {
    ui->btn_get->SetOpaque(false);
    ui->btn_giveUp->SetOpaque(false);
}

void ChestUI::SetCoin(int32_t coin) {
    ui->text_coin->SetText(std::to_string(coin));
}

void ChestUI::SetRewardStatus(int32_t page) {
    ui->cont_reward->SetSelectedIndex(page, true);
}

Engine::Vector2 ChestUI::GetChestIconPos() const {
    // In the coordinates of the icon's parent; use GetChestPos to place something on the root.
    return ui->icon_chest->Position();
}

Engine::Vector2 ChestUI::GetChestPos() const {
    return QuorelCore::UiKitExtension::GetUIPos(*ui->icon_chest);
}

void ChestUI::ProduceProp(const Data::BaseRandomChestVO& row) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr) {
        // Nothing to fly the icon over: the prop is given at once and the chest's step ends.
        GiveProp(row.propId);
        Util::ToScreens(UICtrlMsg::TopBarUI_Update);
        if (ctrl != nullptr) {
            ctrl->CloseUI({});
        }
        return;
    }
    // The icon is built by hand, then owned by the root; the raw pointer returned by Add serves
    // the tweens until LandProp disposes of it.
    auto made = std::make_unique<Toolkit::Loader>();
    made->SetAutoSize(true);
    made->SetPivot(0.5f, 0.5f, true);
    made->SetTouchable(false);
    Toolkit::Loader* icon = root->Add(std::move(made));
    if (uiMgr != nullptr) {
        uiMgr->SetGObjectUILayer(AnimationLayer, {icon});
    }
    // Root coordinates are needed, because the icon is a child of the root.
    const Engine::Vector2 start = GetChestPos();
    icon->SetPosition(start);
    icon->SetUrl(std::string(RandomChestModel::GetPropUrl(row).value_or("")));
    // Starts at nothing, so the first tween can grow it to full size.
    icon->SetScale(0, 0);
    ShowMask();

    // The window closes once the icon has grown; the icon's own flight goes on without it.
    std::weak_ptr<QuorelCore::BaseUI> self = weak_from_this();
    RandomChestUICtrl* owner = ctrl;
    Toolkit::Tweens::ScaleTo(*icon, {1, 1}, PropGrowSeconds)
        ->SetEase(Tween::Ease::OutBack)
        .OnComplete([self, owner] {
            // The window may be gone or replaced after the second of growing. The lock comes
            // first, so owner is touched only while the window lives, and CloseUI runs only if the
            // controller still shows this same window.
            const std::shared_ptr<QuorelCore::BaseUI> window = self.lock();
            if (window != nullptr && owner != nullptr && owner->chestUi() == window.get()) {
                owner->CloseUI({});
            }
            // Outside the test, so the mask is lifted even when the window has already gone.
            HideMask();
        });

    // Copied because the callbacks run long after this call, when row may no longer exist.
    const int32_t propId = row.propId;
    // Picks the button to fly to. An id without a position, such as -1, flies to slot 0, while
    // propId itself is passed on unchanged.
    const std::size_t slot =
        propId >= 0 && static_cast<std::size_t>(propId) < TopBarUI::SPropBtnsPos.size()
            ? static_cast<std::size_t>(propId)
            : 0;
    const Engine::Vector2 target = TopBarUI::SPropBtnsPos[slot];
    // Starts together with the growing but waits out its delay. The icon is full size at 1 s,
    // rests until 2 s, sinks 50 pixels by 2.5 s and reaches the button at 3 s.
    Toolkit::Tweens::Move(*icon, {start.x, start.y + PropDropPixels}, PropFlySeconds)
        ->SetDelay(PropFlyDelay)
        .SetEase(Tween::Ease::InQuad)
        .OnComplete([icon, propId, target] {
            // Shrinking and moving take the same 0.5 s, and only the move has a completion, so
            // LandProp runs once.
            Toolkit::Tweens::ScaleTo(*icon, {PropLandScale, PropLandScale}, PropFlySeconds);
            Toolkit::Tweens::Move(*icon, target, PropFlySeconds)
                ->OnComplete([icon, propId, target] { LandProp(icon, propId, target); });
        });
}

// Static because the landing usually comes after the window has closed; it needs only the root.
void ChestUI::ProduceAddUI(Engine::Vector2 position) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    if (root == nullptr) {
        return;
    }
    std::unique_ptr<UI::G502_randomChest::com_add> made =
        UI::G502_randomChest::com_add::CreateInstance();
    if (made == nullptr) {
        return;
    }
    UI::G502_randomChest::com_add* rise = root->Add(std::move(made));
    rise->SetPosition(position);
    rise->SetSortingOrder(AddSortingOrder);
    // The label has no other owner to remove it, so it disposes of itself when its transition
    // ends.
    rise->tra_up->Play([rise] { rise->Dispose(); });
}

}  // namespace ProjectApp
