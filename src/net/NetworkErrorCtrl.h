#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

class NetworkErrorModel;

// Records the network-error choice and announces it (CtrlMsg::WeakNetworkUI_Click with the
// boxed choice), which the weak-network controller answers with a login when offline.
class NetworkErrorCtrl : public QuorelCore::BaseCtrl {
  public:
    // Set between OnInit and OnDispose.
    static NetworkErrorCtrl* Instance() { return s_instance; }

    NetworkErrorModel* model = nullptr;

    void SetStrongNet();
    void SetWeakNet();

  protected:
    void OnInit() override;
    void OnDispose() override;

  private:
    void SetChoice(bool isStrong);

    static inline NetworkErrorCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
