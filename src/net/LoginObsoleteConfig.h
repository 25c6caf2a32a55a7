#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/timer/Action.h"
#include "net/protocol/S2C_reg_login.h"

namespace ProjectApp {

// The game configuration set downloaded over HTTPS on cleartext server addresses: the login reply
// names its address; the set is fetched when not held (two tries with a 5-s time-out, then one
// background fetch 10 s after a failure) and kept as "Data/Config/ObsoleteConfig/" + name +
// ".bytes", the name being the address's last segment without ".json". A body replaces the held
// set only once it deciphers to JSON and has been written whole. Main thread only.
class LoginObsoleteConfig {
  public:
    static inline std::optional<std::string> configCurrUrl;
    static inline std::optional<std::string> configLocalUrl;
    static constexpr int32_t maxSendConfigUrlTimes = 2;
    // Downloads sent in this run; never reset.
    static inline int32_t sendConfigUrlTimes = 0;
    static inline QuorelCore::Action completeFunc;
    // The time-outs of a try and of the background fetch, and the wait before the latter.
    static constexpr int DownloadTimeout = 5;
    static constexpr int BackgroundTimeout = 10;
    static constexpr float BackgroundDelay = 10.0f;

    // Decides whether to download the reply's set; runs `complete` at once or after it.
    static void UpdateGameConfig(const Protocol::S2C_reg_login& reply,
                                 const QuorelCore::Action& complete);
    // The same for the address a reply named (null: none).
    static void UpdateGameConfigFromUrl(const std::string* url, const QuorelCore::Action& complete);
    // One HTTP try of configCurrUrl.
    static void SendDownConfig();
    static void OnDownUpdateConfig(bool failed, const std::string& body);
    static void OnDownSaveConfig(bool failed, const std::string& body);
    // Stores a body under the current set's name; false (with an error line, nothing changed)
    // when it does not decipher to JSON or cannot be written.
    static bool SaveObsoleteConfig(const std::string& url, const std::string& body);
    // The stored address, "" when none.
    static std::string ReadObsoleteConfigLocalUrl();
    static bool IsExistObsoleteConfig();
    static bool IsCanReadObsoleteConfig();

    // The name of a set's address: its last segment without ".json".
    static std::string SetName(std::string_view url);
    static std::string SetPath(std::string_view name);

  private:
    static void RunComplete();
    static void FetchInBackground();
};

}  // namespace ProjectApp
