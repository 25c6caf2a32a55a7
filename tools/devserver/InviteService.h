#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "devserver/PlayerStore.h"

#include "util/json/JsonFwd.h"

namespace DevServer {

// The server side of invitations and wake-up commissions. A player enters a friend's code once:
// both are paid (`invited_credit` coins to the player; `credit` coins and, with the inviter's
// gift switch on, `USD` cash to the inviter) in one transaction with the invitation record. The
// inviter's friends earn it commissions (added by the `invite commission` control line), which
// wait until collected into its coins through the ledger. The records are one stored document.
// Owned by the server's I/O thread.
class InviteService {
  public:
    using Json = QuorelCore::Json;
    // One message to the requesting client.
    using Send = std::function<void(std::string_view type, const Json& data, std::string_view err)>;
    // One message to every connection of a player; nothing while it is offline.
    using Push =
        std::function<void(const std::string& uid, std::string_view type, const Json& data)>;

    static constexpr const char* DocumentName = "invites";
    static constexpr const char* EmptyCode = "INVITE CODE EMPTY";
    static constexpr const char* UnknownCode = "INVITE CODE UNKNOWN";
    static constexpr const char* OwnCode = "INVITE CODE IS YOUR OWN";
    static constexpr const char* AlreadyInvited = "ALREADY INVITED";
    static constexpr const char* StoreFailed = "SERVER STORE FAILED";

    InviteService(const Json& conf, PlayerStore& store, Push push);

    // True when the request is one of invitations; its replies go to `send`.
    bool Handle(const std::string& type, const std::string& uid, const Json& data, int64_t now,
                const Send& send);
    // The info parts "invite", "invite_wakeup", "rank_commision" and "SPEC_COIN_records" from
    // the invitation records; null for any other name.
    Json InfoPart(const PlayerRecord& player, const std::string& name, int64_t now) const;
    // "commission UID AMOUNT": the invited player UID brings its inviter AMOUNT coins of
    // commission, pending until collected. Answered "ok" or "error: ...".
    std::string Command(std::string_view argument, int64_t now);

  private:
    void Invited(const std::string& uid, const Json& data, int64_t now, const Send& send);
    void Collect(const std::string& uid, int64_t now, const Send& send);
    // The inviter's record in the document, made on first use.
    Json& Inviter(Json& state, const std::string& uid) const;
    const Json& InviterOf(const std::string& uid) const;
    Json Summary(const std::string& uid, int64_t now) const;
    Json Commissions(const std::string& uid) const;
    // The redeem by friends: the player's invited friends, open while its gift switch is on and
    // the server's "spec_coins" settings price a redemption.
    Json SpecCoinRecords(const PlayerRecord& player) const;
    // One invited friend as the redeem by friends lists it.
    Json FriendItem(const std::string& friendUid) const;
    // The pending commission of all the inviter's friends.
    int64_t Pending(const Json& record) const;
    // S2C_info with the inviter's invitation parts, to its open connections.
    void PushInfo(const PlayerRecord& inviter, int64_t now);

    Json conf_;
    PlayerStore& store_;
    Push push_;
    Json state_;
};

}  // namespace DevServer
