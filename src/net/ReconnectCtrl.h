#pragma once

#include <cstdint>

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Filed with the module registry under its class name. So far the reset of the retry back-off
// that the login makes each time a socket has opened; the attempts, their delays and the check
// loop come with the reconnection.
class ReconnectCtrl : public QuorelCore::BaseCtrl {
  public:
    // The live controller; null outside its Init–Dispose span.
    static ReconnectCtrl* Instance() { return instance; }

    bool isAutoReConnecting = false;
    int32_t autoReConnectTimes = 0;
    float autoReConnectDelayTime = 1;

    // Back to the first delay: no attempt scheduled, none counted.
    void ResumeAutoReConnectState() {
        isAutoReConnecting = false;
        autoReConnectTimes = 0;
        autoReConnectDelayTime = 1;
    }

  protected:
    void OnInit() override { instance = this; }
    void OnDispose() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

  private:
    static inline ReconnectCtrl* instance = nullptr;
};

}  // namespace ProjectApp
