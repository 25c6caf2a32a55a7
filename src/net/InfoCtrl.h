#pragma once

#include <memory>

#include "core/module/BaseCtrl.h"
#include "net/protocol/Basic.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class InfoModel;
class LoginModel;

// Keeps InfoModel up to date: fills it from each login reply and merges every S2C_info and
// S2C_invited as their priority listener, so that the model is current before any other listener
// of those messages runs; then announces Info_Updated. Also reports the device's push token once
// per run. Main thread only.
class InfoCtrl : public QuorelCore::BaseCtrl {
  public:
    // The live controller; null outside its Init–Dispose span.
    static InfoCtrl* Instance() { return instance; }

    InfoModel* model = nullptr;
    LoginModel* loginModel = nullptr;

    // Merges the login reply; the login has already put the reply's basic and personal into the
    // model. `previous` is the basic record held before this login (null on the first): a
    // relogin that changes the gift switch or the cash announces it as an S2C_info would.
    void InitInfoData(const std::shared_ptr<Protocol::S2C_reg_login>& reply,
                      const std::shared_ptr<Protocol::Basic>& previous);
    void OnS2C_info(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_invited(const QuorelCore::BaseS2CJsonProto& message);
    // C2S_set_personal with only the native push token; refused unless logged in.
    void SendFirebaseTokenToServer();

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;

  private:
    // The basic merge of an S2C_info: the held record takes the received one's parts; the four
    // that read alike missing and zero are taken only when the raw text carries their key.
    void MergeBasic(const Protocol::Basic& received, const std::string& rawJson);
    void MergeExtraFields(const Protocol::S2C_info_data& extra);
    void AnnounceReloginChanges(const Protocol::Basic& previous, const Protocol::Basic& received,
                                const std::string& rawJson) const;

    static inline InfoCtrl* instance = nullptr;
};

}  // namespace ProjectApp
