#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The weak-network controller. So far only the offline test the reward
// reports ask before they go out.
class WeakNetworkCtrl : public QuorelCore::BaseCtrl {
  public:
    // Set between OnInit and OnDispose.
    static WeakNetworkCtrl* Instance() { return s_instance; }

    // True when the player is not logged in; then it also asks for the
    // connection prompt (CtrlMsg::WeakNetwork_ShowConnectUI).
    bool IsOffline();
    // Only weak-network builds can log in offline, and this build is not one.
    bool IsCanOfflineLogin() const { return false; }
    // The offline login from the cached reply; never reached outside weak-network builds.
    void SendOfflineLoginReq() {}

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;

  private:
    static inline WeakNetworkCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
