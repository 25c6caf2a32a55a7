#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class NetworkErrorUI;

// Opens the network-error screen when the weak-network controller asks for it (once while it is
// open) and carries the player's choice to the choice controller.
class NetworkErrorUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    NetworkErrorUI* ui() const;

    // Log in again now.
    void Reconnection();
    // Carry on without the server.
    void NonReconnection();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnShowConnectUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
};

}  // namespace ProjectApp
