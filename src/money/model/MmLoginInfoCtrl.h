#pragma once

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

// Follows the connection for the money module: logged in since the last disconnect or not.
class MmLoginInfoCtrl : public QuorelCore::BaseCtrl {
  public:
    static MmLoginInfoCtrl* instance() { return s_instance; }
    static inline bool isConnected = false;

    void OnLoginSuccess(const QuorelCore::Payload& payload);
    void OnDisconnect(const QuorelCore::Payload& payload);
    void OnGameStart(const QuorelCore::Payload& payload);
    void On_S2C_update_spec_coin(const QuorelCore::BaseS2CJsonProto& /*message*/) {}

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    static inline MmLoginInfoCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
