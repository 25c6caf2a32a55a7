#pragma once

#include "engine/scene/Component.h"

namespace ProjectApp {

// The interstitial cool-down: seconds left before the advert gates let an interstitial through.
// One component ticks it down on scaled time for the whole run; the counters are shared by the
// class, so their values outlive the component.
class IntersitalCD : public Engine::Component {
  public:
    static inline float canShowInterstitial = 0;
    // Ticked like the cool-down; nothing sets it.
    static inline float canCheck = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace ProjectApp
