#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include "devserver/BalanceRules.h"
#include "devserver/CashOutService.h"
#include "devserver/CashRules.h"
#include "devserver/FrameCodec.h"
#include "devserver/GiftService.h"
#include "devserver/InviteService.h"
#include "devserver/PayPalTrialService.h"
#include "devserver/PlayerStore.h"
#include "devserver/PpCardService.h"
#include "devserver/PromoTaskService.h"
#include "devserver/RaffleService.h"
#include "devserver/ServerContent.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// What the game needs of the network side: one id per connection.
class Transport {
  public:
    virtual ~Transport() = default;
    // One JSON text to one connection (text on TLS, a binary frame by the
    // frame mode on cleartext).
    virtual void Send(uint64_t client, const std::string& json) = 0;
    // Ends the connection at once, as a network loss would.
    virtual void Drop(uint64_t client) = 0;
    // No reading, sending or pong on the connection for these seconds.
    virtual void Silence(uint64_t client, int seconds) = 0;
};

// A request that does not fit what its type carries.
class BadRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game server's behaviour: the player state behind the requests, the
// replies and pushes, and the control lines. Owned by the server's store thread
// (its services with it), but for QuickReply, Now, Frames and ConfigDocument,
// which the network thread calls; every reply that changes state leaves after
// its commit, and a request whose store fails is answered with StoreFailed.
class GameService {
  public:
    static constexpr int MinTimeout = 60;
    // A document's version rises by one per save: any version past this is no client's, and one
    // at int64's end would leave the next save nowhere to go.
    static constexpr int64_t MostDataVer = int64_t{1} << 53;
    static constexpr int MaxTimers = 30;
    // The error of a reply whose request the store could not serve.
    static constexpr const char* StoreFailed = "SERVER STORE FAILED";

    // Store purchases verify only for tokens signed under `storeSigningKey` (none when empty).
    static constexpr int64_t SubscriptionSeconds = 7 * 86400;

    GameService(ServerContent content, PlayerStore& store, Transport& transport, int httpsPort,
                bool builtinSet, std::string storeSigningKey = {});

    void Connected(uint64_t client, bool secure);
    void Disconnected(uint64_t client);
    // One received JSON text.
    void Receive(uint64_t client, std::string_view text);
    // A frame that could not be read: answered with S2C_except.
    void Refuse(uint64_t client, const std::string& fault);
    // The reply the network thread sends itself, for a request that needs neither the player
    // nor the store (a heartbeat); none for any other.
    std::optional<std::string> QuickReply(std::string_view text) const;
    // The form of a reply when the commit it waited for failed: its type with StoreFailed.
    static std::string FailedForm(const std::string& reply);
    // A control line, answered "ok" or "error: ...".
    std::string Command(std::string_view line);
    // Once a second: pushes the timers that expired.
    void Tick();

    // Server time in seconds (the real clock moved by `clock`).
    int64_t Now() const;
    FrameMode Frames() const { return frames_.load(); }
    // The configuration document served at "/config/{name}.json"; null for
    // any other name.
    const std::string* ConfigDocument(std::string_view name) const;

  private:
    struct Session {
        bool secure = false;
        std::string uid;
    };
    // Faults the next login reply takes.
    struct LoginFault {
        // Seconds, fractions allowed (the client rounds them up).
        std::optional<double> reloginDelay;
        bool mustUpdate = false;
        bool updateOffer = false;
        std::optional<std::string> error;
    };
    using Json = QuorelCore::Json;

    void Handle(uint64_t client, Session& session, const std::string& type, const Json& data);
    void Reply(uint64_t client, std::string_view type, const Json& data, std::string_view err = "");
    void Login(uint64_t client, Session& session, const Json& data);
    std::optional<PlayerRecord> LoginPlayer(const Json& data, std::string& refusal);
    PlayerRecord NewPlayer(const std::string& uid);
    Json LoginData(const Session& session, const PlayerRecord& player, const Json& request) const;
    Json InfoParts(const PlayerRecord& player, const Json& fields) const;
    Json InfoPart(const PlayerRecord& player, const std::string& name) const;
    void SaveDocument(uint64_t client, const std::string& uid, const Json& data, bool preferences);
    void SetPersonal(uint64_t client, const std::string& uid, const Json& data);
    void UpdateCredit(uint64_t client, const std::string& uid, const Json& data);
    void UpdateSpecCoin(uint64_t client, const std::string& uid, const Json& data);
    void UpdateUsd(uint64_t client, const std::string& uid, const Json& data);
    std::string DailyCapFault(const std::string& uid, const Json& position, const std::string& from,
                              int64_t change, std::vector<LedgerEntry>& entries);
    std::string SignInDayFault(const PlayerRecord& player, const Json& position,
                               const std::string& from, int64_t change) const;
    std::string CapFault(const PlayerRecord& player, const Json& data, double change);
    void TimerAdd(uint64_t client, const std::string& uid, const Json& data);
    void TimerDel(uint64_t client, const std::string& uid, const Json& data);
    void TimerSync(uint64_t client, const std::string& uid, const Json& data);
    void PushExpired(uint64_t client, const std::string& uid);
    void VerifyToken(uint64_t client, const std::string& uid, const Json& data);
    std::string VerifyFault(const Json& data, const Json*& row) const;
    void ConsumeItem(uint64_t client, const std::string& uid, const Json& data);
    Json SubscriptionItem(const Json& row, const std::string& productId) const;
    std::string Fault(std::string_view what, std::string_view argument);
    static std::optional<double> DelaySeconds(std::string_view argument);
    std::string Grant(std::string_view argument);
    std::string SetGiftSwitch(std::string_view argument);
    // Adds the dollars to every logged-in player's cash and reports the new balance to each.
    std::string GrantCash(std::string_view argument);
    void SendAll(const std::string& text);
    std::string RandomText(std::string_view alphabet, int length);

    ServerContent content_;
    BalanceRules rules_;
    CashRules cash_;
    PlayerStore& store_;
    Transport& transport_;
    int httpsPort_ = 0;
    bool builtinSet_ = false;
    std::string storeSigningKey_;
    std::map<uint64_t, Session> sessions_;
    LoginFault loginFault_;
    std::atomic<FrameMode> frames_{FrameMode::Enciphered};
    std::atomic<int64_t> clockOffset_{0};
    // Replies sent so far, to tell whether a request was answered.
    uint64_t replies_ = 0;
    std::mt19937_64 random_;
    RaffleService raffle_;
    GiftService gifts_;
    InviteService invite_;
    CashOutService cashOut_;
    PpCardService ppCards_;
    PromoTaskService promoTasks_;
    PayPalTrialService trial_;
};

}  // namespace DevServer
