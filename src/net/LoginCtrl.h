#pragma once

#include "core/module/BaseCtrl.h"

namespace ProjectApp {

// Logs the player in on the server channel. So far the start-up's two steps: the installed-
// version check and the connect whose opening sends the login request; the request, the reply
// and the success work come with the server session. Main thread only.
class LoginCtrl : public QuorelCore::BaseCtrl {
  public:
    // The live controller; null outside its Init–Dispose span.
    static LoginCtrl* Instance() { return instance; }

    // A server-imposed wait is running; no login starts during it.
    bool isDelayLogining = false;
    // An update prompt is showing.
    bool hasUpdateApkUIDisplay = false;

    // The installed-version check of the local folders, before the first connect.
    void InitLogin();
    // Starts a connection whose opening sends the login request; true when an attempt started.
    bool ConnectLogin();
    // The connect callback: the login request.
    void SendNetLoginReq();

  protected:
    void OnInit() override { instance = this; }
    void OnDispose() override;

  private:
    static inline LoginCtrl* instance = nullptr;
};

}  // namespace ProjectApp
