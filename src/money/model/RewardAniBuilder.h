#pragma once

#include <functional>
#include <memory>

#include "engine/render/Color.h"
#include "money/flight/RewardTrasitionInfo.h"

namespace ProjectApp {

// Fills a reward flight's record and starts it; every setter returns the builder. A new builder
// gives the flight overlay its default mask again.
class RewardAniBuilder {
  public:
    // White with no alpha: a mask that takes touches and shows nothing.
    static constexpr Engine::Color transparentColor{1, 1, 1, 0};

    RewardAniBuilder();

    // Coins from the current balance to the balance plus the reward.
    RewardAniBuilder& Credits(double reward);
    RewardAniBuilder& Credits(double start, double end);
    // Cash, counted in rupiah from the cash balance to the balance plus the reward.
    RewardAniBuilder& GpCard(float reward);
    RewardAniBuilder& GetIPhone(float reward);
    RewardAniBuilder& Start(float x, float y);
    RewardAniBuilder& End(float x, float y);
    RewardAniBuilder& NeedMask(bool need);
    RewardAniBuilder& MaskColor(float r, float g, float b, float a);
    RewardAniBuilder& TransparentMask();
    // Starts the flight; `cb` runs when it has landed.
    void Show(std::function<void()> cb);

    const std::shared_ptr<RewardTrasitionInfo>& Info() const { return info; }

  private:
    std::shared_ptr<RewardTrasitionInfo> info = std::make_shared<RewardTrasitionInfo>();
};

}  // namespace ProjectApp
