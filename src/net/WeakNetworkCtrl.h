#pragma once

#include <cstdint>
#include <memory>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "net/protocol/C2S_preferences.h"
#include "util/json/JsonFwd.h"

namespace ProjectApp {

class LoginModel;

namespace Data {
struct Preferences;
}  // namespace Data
namespace Protocol {
struct S2C_reg_login;
}  // namespace Protocol

// The weak-network ("offline") mode: a game started and played from the last login reply and
// preferences kept on the device, with the device's and the server's preferences merged by their
// data_ver at each login and flush. It runs only in builds whose AppFacade_Frame::IsWeakNetwork
// is set; elsewhere the login's calls keep the mode off. The offline test of money changes and
// the reconnect screen's gate serve every build. Main thread only.
class WeakNetworkCtrl : public QuorelCore::BaseCtrl {
  public:
    // Set between OnInit and OnDispose.
    static WeakNetworkCtrl* Instance() { return s_instance; }

    bool isCanOfflineMode = false;
    bool isNeedNetLogin = false;
    LoginModel* loginModel = nullptr;
    Protocol::C2S_preferences c2s_preferencesMsg;
    // The preferences as the server last had them (null until the first merge).
    std::shared_ptr<QuorelCore::Json> jCacheServerPreferences;
    int32_t holdNetOnlineRefCount = 0;

    bool IsInWeakNetworkMode() const { return isInWeakNetworkMode; }
    // Logs every assignment.
    void SetIsInWeakNetworkMode(bool value);

    // True when the player is not logged in. Then, unless the player chose not to be asked
    // again, it asks for the network-error screen; after that choice, a player who chose to
    // reconnect gets a login instead.
    bool IsOffline();
    bool IsCanShowReconnectUI() const;
    void NetConnectLogin();
    // True only in weak-network builds while not logged in: in the mode already, or with every
    // cache an offline start needs readable.
    bool IsCanOfflineLogin();
    // A login answered from the device caches instead of the server.
    void SendOfflineLoginReq();
    // Stores and returns whether an offline start is possible now (false outside weak-network
    // builds).
    bool IsCanOfflineMode();

    // The login's calls on each reply; they act only in weak-network builds.
    void InitSaveLoginCache(const Protocol::S2C_reg_login& reply);
    // Merges the device's and the server's preferences by data_ver into the reply.
    void InitSavePreferencesCache(Protocol::S2C_reg_login& reply);
    // The cached reply with the cached server preferences in it; null outside weak-network
    // builds or without a readable cached reply.
    std::shared_ptr<Protocol::S2C_reg_login> ReadLocalCacheS2CRegLoginMsg();

    // The preferences flush of weak-network builds: the document becomes the local cache, then
    // its differences go to the server.
    void UpdatePreferences(const Data::Preferences& document);
    // Sends the differences from the server's last copy; once accepted the document is the
    // server cache.
    void UpdateServerPreferences(const Data::Preferences& document);

    // Sends the top-level fields of `newJson` that `oldJson` lacks or holds with another value;
    // true when there was nothing to send or the send was accepted.
    bool ComparisonUpdateServerPreferences(const QuorelCore::Json& oldJson,
                                           const QuorelCore::Json& newJson);

    void EnableHoldNetOnline();
    void EndHoldNetOnline();

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnWeakNetworkUI_Click(const QuorelCore::Payload& payload);
    // The configuration file is absent or readable and the four login caches all read.
    static bool AreOfflineCachesReadable();
    void KeepServerPreferences(const Data::Preferences& document);

    bool isInWeakNetworkMode = false;
    static inline WeakNetworkCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
