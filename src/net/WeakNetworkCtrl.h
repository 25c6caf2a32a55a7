#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The weak-network (offline) mode of the login. This build is not a weak-network build, so the
// offline login is never possible; the mode itself comes with the server session.
// Main thread only.
class WeakNetworkCtrl : public QuorelCore::BaseCtrl {
  public:
    static WeakNetworkCtrl* Instance() { return instance; }

    // Only weak-network builds can log in offline.
    bool IsCanOfflineLogin() const { return false; }
    // The offline login from the cached reply; never reached outside weak-network builds.
    void SendOfflineLoginReq() {}

  protected:
    void OnInit() override { instance = this; }
    void OnDispose() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

  private:
    static inline WeakNetworkCtrl* instance = nullptr;
};

}  // namespace ProjectApp
