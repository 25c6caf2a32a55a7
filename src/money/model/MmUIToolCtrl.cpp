/*
 * Opens money pages from templates under one shared root and destroys them together on request.
 * OnInit publishes the controller through s_instance and builds the root if the canvas exists; the
 * static openers need both and otherwise log an error and return null. The redeem and reward
 * openers go through OpenTemplate and add a close action or set-up of their own. Closing takes the
 * root's children but keeps the root, so pages can be opened again afterwards.
 */
#include "money/model/MmUIToolCtrl.h"

#include <exception>
#include <string>
#include <utility>

#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "money/cash/GpCardCtrl.h"
#include "money/config/AdsConfig.h"
#include "money/config/MmConfig.h"
#include "money/pages/GiftCardRewardTemplate.h"
#include "native/ChannelMgr.h"
#include "presentation/screens/pages/BasePage.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::MmTemplatePathConst;

void MmUIToolCtrl::OnInit() {
    s_instance = this;
    // Without a canvas m_isEnter stays false, so InitMmRootUI can still be called later with one.
    if (QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance(); canvas != nullptr) {
        InitMmRootUI(*canvas->GetSceneObject());
    }
}

void MmUIToolCtrl::OnDispose() {
    // The comparison keeps a controller disposed late from clearing the pointer of another that
    // has since taken its place.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void MmUIToolCtrl::AddListener() {
    listeners.Add<&MmUIToolCtrl::OnSceneSwitch>(QuorelCore::AppDispatcher::Instance(),
                                                QuorelCore::AppMsg::Scene_Switch, this);
    listeners.Add<&MmUIToolCtrl::OnCloseAllMmPage>(uiCtrlDispatcher,
                                                   UICtrlMsg::UpdateUI_CloseAllMmPage, this);
}

void MmUIToolCtrl::InitMmRootUI(Engine::SceneObject& canvas) {
    if (m_isEnter) {
        return;
    }
    // The flag says that the root was requested, not that it exists: mmCanvas can still be null,
    // which is why its users check GetMmCanvas themselves.
    m_isEnter = true;
    mmCanvas = Engine::Resources::Instantiate(MmTemplatePathConst::MmRootUI, &canvas);
}

Engine::SceneObject* MmUIToolCtrl::OpenTemplate(std::string_view path, CloseAction onClose) {
    if (path.empty()) {
        LogUtil::LogError(EmptyPathError);
        return nullptr;
    }
    // One null check covers a missing controller and a missing root, so both end in NoCanvasError.
    Engine::SceneObject* root = s_instance != nullptr ? s_instance->GetMmCanvas() : nullptr;
    if (root == nullptr) {
        LogUtil::LogError(NoCanvasError);
        return nullptr;
    }
    const auto pageTemplate = Engine::Resources::LoadTemplate(path);
    if (!pageTemplate) {
        LogUtil::LogError(std::string(LoadFailError) + std::string(path));
        return nullptr;
    }
    Engine::SceneObject* page = Engine::Resources::Instantiate(*pageTemplate, root);
    if (page == nullptr) {
        LogUtil::LogError(std::string(LoadFailError) + std::string(path));
        return nullptr;
    }
    // The close action is kept only by a page that carries a BasePage; for another object it is
    // dropped, and the page is still returned.
    if (auto* basePage = page->GetComponent<QuorelCore::BasePage>(); basePage != nullptr) {
        basePage->SetPageCloseAction(std::move(onClose));
    }
    return page;
}

Engine::SceneObject* MmUIToolCtrl::OpenGpCardRedeem() {
    return OpenTemplate(MmTemplatePathConst::GiftCardRedeemPrefab);
}

Engine::SceneObject* MmUIToolCtrl::OpenPpCardRedeem() {
    return OpenTemplate(MmTemplatePathConst::PpCardRedeemPrefab, [] {
        // Read when the close action runs, not when the page opens, so the config and channel of
        // that moment decide whether the ad is shown.
        const auto& config = Mm::Scripts::MmConfig::customConfig;
        ChannelMgr* channel = ChannelMgr::Instance();
        if (config != nullptr && config->IsShowInterstitialAdInRedeemBack && channel != nullptr) {
            channel->ShowInterstitialAd(Mm::Scripts::AdsConfig::InterstitialAd_GameBack, {});
        }
    });
}

Engine::SceneObject* MmUIToolCtrl::OpenRedeemPage() {
    // A balance of 99.99 opens the gift-card page and 100 the PP-card list.
    // GiftCardRedeemTemplate::RedeemFrom holds the same limit for its redeem button, so change the
    // two together.
    return GpCardCtrl::CurReward() >= PpCardRedeemBalance ? OpenPpCardRedeem() : OpenGpCardRedeem();
}

// The page takes its placement and amount before its first frame, when it shows the amount.
Engine::SceneObject* MmUIToolCtrl::OpenPpCardRewardPage(std::string_view placement,
                                                        float customReward) {
    Engine::SceneObject* page = OpenTemplate(MmTemplatePathConst::GiftCardRewardPrefab);
    if (page != nullptr) {
        if (auto* reward = page->GetComponent<GiftCardRewardTemplate>(); reward != nullptr) {
            reward->SetOutputPlacement(std::string(placement));
            reward->SetCustomReward(customReward);
        }
        if (ChannelMgr* channel = ChannelMgr::Instance(); channel != nullptr) {
            channel->SendStatisticEventWithParam("pp_card_reward_dialog", placement);
        }
    }
    return page;
}

void MmUIToolCtrl::OnCloseAllMmPage(const QuorelCore::Payload& /*payload*/) {
    try {
        CloseAllPages();
    } catch (const std::exception& e) {
        // Closing is best effort: a page that fails to go must not stop the caller's flow.
        LogUtil::LogWarning("[MmUIToolCtrl] close all pages: " + LogUtil::ExceptionText(e));
    }
}

void MmUIToolCtrl::CloseAllPages() {
    Engine::SceneObject* root = GetMmCanvas();
    if (root == nullptr) {
        return;
    }
    // The statuses are cleared even when no page is open, while the banner is hidden further down
    // only if the root had children.
    QuorelCore::BasePage::bottomBannerAdShowStatuses.clear();
    if (root->ChildCount() == 0) {
        return;
    }
    // Counting down keeps the lower indices valid if Destroy removes a child at once: three
    // children go as 2, 1, 0. The index is unsigned, so the loop tests i above zero and uses i -
    // 1.
    for (std::size_t i = root->ChildCount(); i > 0; --i) {
        Engine::Object::Destroy(root->GetChild(i - 1));
    }
    if (ChannelMgr* channel = ChannelMgr::Instance(); channel != nullptr) {
        channel->HideMMBanner();
    }
}

}  // namespace ProjectApp
