#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/module/BaseCtrl.h"
#include "net/protocol/C2S_reg_login.h"
#include "net/protocol/S2C_reg_login.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class LoginModel;
class InfoModel;

// Logs the player in on the server channel: a connection whose opening sends C2S_reg_login
// with the device facts and the cached hashes, and one reply S2C_reg_login, which is a server-
// imposed wait, an update prompt, an error tip or the success: models, caches, native settings,
// the game configuration, then Login_Succeed (first login of the run) or Login_ReloginSucceed.
// Main thread only.
class LoginCtrl : public QuorelCore::BaseCtrl {
  public:
    // The text of the reply that asks for a delayed relogin, and of the forced update.
    static constexpr const char* ReloginMustDelay = "RELOGIN MUST DELAY";
    static constexpr const char* MustUpdate = "MUST UPDATE";
    // Bounds of a server-imposed wait, in seconds.
    static constexpr int32_t MinMustDelay = 1;
    static constexpr int32_t MaxMustDelay = 3600;

    // The live controller; null outside its Init–Dispose span.
    static LoginCtrl* Instance() { return instance; }

    LoginModel* loginModel = nullptr;
    InfoModel* infoModel = nullptr;
    // Successful login replies in this run; it only grows.
    int32_t loginTimes = 0;
    // Set with each request: a login has already succeeded in this run.
    bool isReLogin = false;
    // A server-imposed wait is running; no login starts during it.
    bool isDelayLogining = false;
    // An update prompt is showing (until the login process runs).
    bool hasUpdateApkUIDisplay = false;

    // The installed-version check of the local folders, before the first connect.
    void InitLogin();
    // Starts a connection whose opening sends the login request; true when an attempt started.
    // Refused during a server-imposed wait. Clears the login flag either way past that test.
    bool ConnectLogin();
    // The connect callback: the login request over the network.
    void SendNetLoginReq();
    // The login answered from the device caches (weak-network builds).
    void SendOfflineLoginReq();
    // Builds and sends the login request; in weak-network mode the cached reply is taken instead.
    void SendLoginReq(bool weak);
    // Fills a new request record field by field, as it goes out.
    Protocol::C2S_reg_login BuildLoginRequest() const;

    // Priority listener of "S2C_reg_login".
    void OnLoginResp(const QuorelCore::BaseS2CJsonProto& message);
    // Shows the update prompt the reply asks for; true when it did.
    bool CheckApkUpdate(const std::shared_ptr<Protocol::S2C_reg_login>& reply);
    // The success work: user, caches, models, native settings, then the configuration step.
    void LoginProcess(const std::shared_ptr<Protocol::S2C_reg_login>& reply);
    // Fills LoginModel and InfoModel from the reply.
    void InitModelData(const std::shared_ptr<Protocol::S2C_reg_login>& reply);
    // Announces the login; the completion of the configuration step.
    void LoginLogicComplete();
    // The current login was made from the device caches (weak-network builds only).
    static bool IsWeakNetworkLogin();

    // The whole seconds of a server-imposed wait: rounded up, within 1 … 3600; a missing or
    // non-finite value waits 1 s.
    static int32_t MustDelaySeconds(double mustDelay);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;

  private:
    void OnDelayLoginEnd();
    void OnReloginMustDelay(const Protocol::S2C_reg_login& reply);
    void OnLoginError(const std::string& err);
    void OnLoginSucceed(const std::shared_ptr<Protocol::S2C_reg_login>& reply);
    // A success reply the login cannot use (no uid; no conf and none cached) is refused as an
    // error reply; the text names what is missing.
    static std::string MissingPart(const Protocol::S2C_reg_login& reply);
    void SendNativeSettings(const Protocol::S2C_reg_login& reply) const;

    static inline LoginCtrl* instance = nullptr;
    // The server-imposed wait's timer; its token keeps it from outliving the controller.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace ProjectApp
