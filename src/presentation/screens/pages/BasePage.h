#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace QuorelCore {

// Base of the money module's template pages on the canvas: a page announces itself before its
// first frame and when it is destroyed, keeps its wish for the bottom banner on a shared stack
// while it lives, and runs its close callback when it is destroyed.
class BasePage : public Engine::Component {
  public:
    using CloseAction = std::function<void()>;

    // The wishes of the pages shown, newest last.
    static inline std::vector<bool> bottomBannerAdShowStatuses;

    bool isShowBannerAd = false;

    const CloseAction& pageCloseAction() const { return m_pageCloseAction; }
    void SetPageCloseAction(CloseAction action) { m_pageCloseAction = std::move(action); }

    void PushBannerAdStatusPage();
    // Pops the newest wish; nothing on an empty stack.
    void PopBannerAdStatusPage();
    // Nothing reads the stack in this system.
    static void RefreshBannerAdStatus() {}

    void Start() override;
    void OnDestroy() override;

  private:
    CloseAction m_pageCloseAction;
};

}  // namespace QuorelCore
