#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// The player's info on the server. So far the push-token report of the game start; the info
// requests and replies come with the server session. Main thread only.
class InfoCtrl : public QuorelCore::BaseCtrl {
  public:
    // The live controller; null outside its Init–Dispose span.
    static InfoCtrl* Instance() { return instance; }

    // Sends C2S_set_personal with only the native push token. The request record and the
    // socket come with the server session; until then there is no connection to send it on.
    void SendFirebaseTokenToServer() {}

  protected:
    void OnInit() override { instance = this; }
    void OnDispose() override {
        if (instance == this) {
            instance = nullptr;
        }
    }

  private:
    static inline InfoCtrl* instance = nullptr;
};

}  // namespace ProjectApp
