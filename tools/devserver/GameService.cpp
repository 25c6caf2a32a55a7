/*
 * Answers the JSON requests of connected game clients and runs the control commands that steer the
 * server. Receive parses a message and checks its type; Handle lets only heartbeat and login
 * through without a login, then offers the request to the feature services in turn before its own
 * handlers. A handler loads a copy of the player's record, checks the whole request, changes the
 * copy and reports success only once the store has saved it. Sessions tie a connection to the uid
 * that Login sets, and one player may hold several connections. Tick and Login push expired
 * timers, and the handlers take the time from Now, which a command can shift.
 */
#include "devserver/GameService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <regex>

#include "core/prefs/PrefsUtil.h"
#include "data/player/GameData.h"
#include "data/player/Preferences.h"
#include "devserver/CashAmount.h"
#include "devserver/ServerLog.h"
#include "devserver/StoreTokens.h"
#include "host/StoreSignature.h"
#include "util/json/JsonCodec.h"
#include "util/json/SerializeUtil.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

// The request names of the channel's catalogue; other names are refused.
const std::set<std::string, std::less<>>& RequestNames() {
    // Every name starts with "C2S_", and Receive counts on that when it cuts four characters off
    // to build a reply type. A listed name that no handler takes ends in the "Unhandled" log line
    // without an answer, while an unlisted one is refused with S2C_except.
    static const std::set<std::string, std::less<>> names = {"C2S_reg_login",
                                                             "C2S_heartbeat",
                                                             "C2S_info",
                                                             "C2S_set_personal",
                                                             "C2S_get_verify_code",
                                                             "C2S_verify_code",
                                                             "C2S_timer_add",
                                                             "C2S_timer_del",
                                                             "C2S_timer_sync",
                                                             "C2S_preferences",
                                                             "C2S_game_data",
                                                             "C2S_update_credit",
                                                             "C2S_update_spec_coin",
                                                             "C2S_adwords",
                                                             "C2S_consume_IAP_item",
                                                             "C2S_verify_token",
                                                             "C2S_app_promo_task",
                                                             "C2S_common_raffle_extra_info",
                                                             "C2S_common_raffle_history",
                                                             "C2S_common_raffle_pool_buy_ticket",
                                                             "C2S_common_raffle_pool_free_ticket",
                                                             "C2S_get_common_raffle_reward",
                                                             "C2S_gift_country",
                                                             "C2S_gift_list",
                                                             "C2S_redeem",
                                                             "C2S_redeem_spec_coin",
                                                             "C2S_get_counter",
                                                             "C2S_add_counter",
                                                             "C2S_redeem_history",
                                                             "C2S_invited",
                                                             "C2S_invite_wakeup",
                                                             "C2S_invite_wakeup_collect",
                                                             "C2S_friends_info",
                                                             "C2S_paypaltrial_reduce_time",
                                                             "C2S_user_status",
                                                             "C2S_user_event",
                                                             "C2S_update_usd",
                                                             "C2S_broadcast",
                                                             "C2S_push",
                                                             "C2S_clear_push",
                                                             "C2S_ad_event",
                                                             "C2S_credit2USD",
                                                             "C2S_daily_check_in",
                                                             "C2S_daily_sign_in",
                                                             "C2S_free_chest",
                                                             "C2S_game_finish",
                                                             "C2S_get_preference",
                                                             "C2S_lucky_spin",
                                                             "C2S_ranking_v2",
                                                             "C2S_redeem_cash",
                                                             "C2S_redeem_invite",
                                                             "C2S_reward",
                                                             "C2S_reward_control"};
    return names;
}

// Names the server hands out or stores as keys.
bool IsName(const std::string& text) {
    // Compiled once, on first use. The match covers the whole text, so an empty string, 65
    // characters or a single space or slash anywhere makes it fail.
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(text, pattern);
}

// Treats a missing key, a JSON null and a parent that is no object alike: all give a null pointer,
// so callers need one test for "not given". The pointer refers into `object` and is good only as
// long as that value lives and is not changed.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Absent or null gives none, but a value of another type throws instead of counting as absent.
// Receive catches the exception and turns it into an S2C_except reply, so handlers call this
// before they change anything.
std::optional<std::string> OptionalText(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw BadRequest(std::string(key) + " must be a string");
    }
    return value->get<std::string>();
}

// The member is required: absent, null and fractional values throw, and so does 3.0, because JSON
// numbers with a decimal point are held as floating point.
int64_t WholeNumber(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value == nullptr || !value->is_number_integer()) {
        throw BadRequest(std::string(key) + " must be a whole number");
    }
    // A number past int64 would wrap: 2^64 - 110 would read as -110.
    if (value->is_number_unsigned() &&
        value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        throw BadRequest(std::string(key) + " is out of range");
    }
    return value->get<int64_t>();
}

// A whole number member within [lo, hi]; none when it is a whole number outside them.
std::optional<int64_t> WholeNumberIn(const Json& object, std::string_view key, int64_t lo,
                                     int64_t hi) {
    // An unsigned number past int64 gives none here, before WholeNumber would throw on it. The
    // caller can then answer with its own reply type and a range message, while a missing or
    // fractional member still ends as a bad request.
    const Json* value = Member(object, key);
    if (value != nullptr && value->is_number_unsigned() &&
        value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return std::nullopt;
    }
    const int64_t number = WholeNumber(object, key);
    return number >= lo && number <= hi ? std::optional<int64_t>(number) : std::nullopt;
}

// An absent list reads as an empty one. A single item that is not a string rejects the whole list,
// so a caller never works with part of it. TimerSync has to look at the member itself, since this
// result does not tell absent from empty.
std::vector<std::string> TextList(const Json& object, std::string_view key) {
    std::vector<std::string> texts;
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return texts;
    }
    if (!value->is_array()) {
        throw BadRequest(std::string(key) + " must be a list of strings");
    }
    for (const Json& item : *value) {
        if (!item.is_string()) {
            throw BadRequest(std::string(key) + " must be a list of strings");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Whole numbers are accepted too and converted to double; an absent or null member throws.
double Number(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    if (value == nullptr || !value->is_number()) {
        throw BadRequest(std::string(key) + " must be a number");
    }
    return value->get<double>();
}

// Returns a reference in both cases, so the null value for "no position" has to be static to
// outlive the call. Callers tell the cases apart with is_null or is_array. Otherwise the reference
// points into the request.
const Json& Position(const Json& object, std::string_view key) {
    static const Json none;
    const Json* value = Member(object, key);
    return value != nullptr ? *value : none;
}

// Opens the err text of refused credit, spec coin and USD changes. Those replies also carry the
// balance as it stands, so the client learns the amount the server holds.
constexpr const char* Refused = "CHANGE REFUSED: ";

// The cell a position names as the client writes it in `from`: its items joined by "_"
// ("AppCommon_4_staticValue").
std::string PositionText(const Json& position) {
    // Strings go in bare and other items as their JSON text: ["AppCommon", 4, "staticValue"] grows
    // from "AppCommon" to "AppCommon_4" and then to the full name. Dumping the strings as well
    // would put quotation marks into the name, and no `from` would match.
    std::string text;
    for (const Json& item : position) {
        text +=
            (text.empty() ? "" : "_") +
            (item.is_string() ? item.get<std::string>() : QuorelCore::SerializeUtil::Dump(item));
    }
    return text;
}

// Empty when `from` names the cell of `position` (or, without a position, the table checked),
// so that the ledger's source is the cell that paid.
std::string SourceFault(const Json& position, const std::string& from) {
    // With the position ["AppCommon", 4, "staticValue"], a `from` of "AppCommon_5_staticValue" is
    // a fault, because the text built from the position ends in 4. Without an array there is no
    // cell to compare, so `from` passes here and is judged by rules_.Check alone.
    if (!position.is_array() || PositionText(position) == from) {
        return "";
    }
    return "from " + from + " is not the cell " + PositionText(position);
}
// The ledger lines that count paid cash rewards per server day.
constexpr const char* CashRewardKind = "cash_reward";

// A login request as the log shows it: the uid identifies the player and is logged masked, as
// the client logs it.
Json MaskedLogin(const Json& data) {
    // Works on a copy, since the login still needs the real uid. The contains tests must come
    // before the [] lookups, because [] on a changeable object adds a missing key, and the log
    // would then show members the client never sent. A uid of the wrong type is masked as well, as
    // this runs before the login is checked.
    Json shown = data;
    if (shown.contains("crypt_info") && shown["crypt_info"].is_object() &&
        shown["crypt_info"].contains("uid") && !shown["crypt_info"]["uid"].is_null()) {
        shown["crypt_info"]["uid"] = QuorelCore::PrefsUtil::MaskText;
    }
    return shown;
}

// Receive passes a null value when a message has no data, so a request that needs members but came
// without data is refused here, with its type in the message. The same reference is handed back to
// allow use inside a call.
const Json& ObjectData(const Json& data, std::string_view type) {
    if (!data.is_object()) {
        throw BadRequest(std::string(type) + " needs an object as data");
    }
    return data;
}

}  // namespace

// The content parameter is moved into content_, so everything built later has to read content_.
// Members are built in the order the class declares them, not in the order of this list: content_
// must come before rules_, cash_ and the services, and cash_ before raffle_, which asks for its
// largest reward. The two callbacks capture `this`, so the object must stay at its address.
GameService::GameService(ServerContent content, PlayerStore& store, Transport& transport,
                         int httpsPort, bool builtinSet, std::string storeSigningKey)
    : content_(std::move(content)),
      rules_(content_.tables),
      cash_(content_.tables),
      store_(store),
      transport_(transport),
      httpsPort_(httpsPort),
      builtinSet_(builtinSet),
      storeSigningKey_(std::move(storeSigningKey)),
      random_(std::random_device{}()),
      raffle_(content_.conf, content_.newPlayer, store_, random_, cash_.MaxReward()),
      gifts_(content_.gifts, store_),
      invite_(content_.conf, store_,
              [this](const std::string& uid, std::string_view type, const Json& data) {
                  // A player logged in on several connections gets the message on each of them;
                  // one without a session gets nothing.
                  for (const auto& [client, session] : sessions_) {
                      if (session.uid == uid) {
                          Reply(client, type, data);
                      }
                  }
              }),
      cashOut_(content_.tables, content_.newPlayer, store_),
      ppCards_(store_, cashOut_),
      promoTasks_(content_.conf, store_),
      trial_(content_.conf, store_, [this](const std::string& uid) {
          // Built anew on each call from the player's "invite" part, so it follows the current
          // friends. An unknown player must yield an empty object and not null, because value()
          // throws on anything but an object. Entries that are not strings are skipped.
          std::vector<std::string> friends;
          const std::optional<PlayerRecord> player = store_.Find(uid);
          const Json invite = player ? invite_.InfoPart(*player, "invite", Now()) : Json::object();
          for (const Json& friendUid : invite.value("friends", Json::array())) {
              if (friendUid.is_string()) {
                  friends.push_back(friendUid.get<std::string>());
              }
          }
          return friends;
      }) {
    for (const std::string& warning : rules_.Warnings()) {
        Log("Warning: " + warning);
    }
}

// An empty uid marks the connection as not logged in, which is what Handle tests. `secure` is kept
// because LoginData delivers the game settings differently over TLS and over cleartext.
void GameService::Connected(uint64_t client, bool secure) {
    sessions_[client] = {secure, {}};
}

// The trial service is told first, while the session still holds the uid; after the erase it would
// be gone. A connection that never logged in is just removed, and an unknown one changes nothing.
void GameService::Disconnected(uint64_t client) {
    const auto found = sessions_.find(client);
    if (found != sessions_.end() && !found->second.uid.empty()) {
        trial_.Offline(found->second.uid, Now());
    }
    sessions_.erase(client);
}

// Unix time in seconds plus the shift that the clock command has built up. Timers, day numbers and
// subscription periods here use it and not the system clock directly, so a shift moves them all
// together.
int64_t GameService::Now() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + clockOffset_;
}

// Only the server's own settings set has a document here, under its hash, which is the name
// LoginData puts into the URL. With the built-in set, or for another name, the result is null. The
// pointer refers to a member and lasts as long as the service.
const std::string* GameService::ConfigDocument(std::string_view name) const {
    return !builtinSet_ && name == content_.setHash ? &content_.setDocument : nullptr;
}

// Entry point for a client's message. Exceptions thrown while parsing or handling end here as an
// S2C_except reply, so one bad request does not stop the server. A message from a connection
// without a session is dropped silently.
void GameService::Receive(uint64_t client, std::string_view text) {
    const auto found = sessions_.find(client);
    if (found == sessions_.end()) {
        return;
    }
    // Declared outside the try block so that the refusal below can name the request. It stays
    // empty when the message fails before its type is known.
    std::string type;
    try {
        const Json message = QuorelCore::SerializeUtil::Parse(text);
        const Json* typeMember = Member(message, "type");
        if (typeMember == nullptr || !typeMember->is_string()) {
            throw BadRequest("a message needs its type");
        }
        type = typeMember->get<std::string>();
        if (!RequestNames().contains(type)) {
            throw BadRequest("unknown type " + type);
        }
        const Json* data = Member(message, "data");
        // Discards a failure left from earlier work, such as a Tick, so that the test after Handle
        // sees only what this request caused.
        store_.TakeFault();
        const uint64_t replied = replies_;
        // Handlers simply return when a player cannot be loaded or saved. Comparing the reply
        // counter before and after shows whether the client has already been answered, so a store
        // failure gives exactly one reply to a request that got none.
        Handle(client, found->second, type, data != nullptr ? *data : Json());
        // A request the store failed under, that its handler left unanswered.
        if (store_.TakeFault() && replies_ == replied) {
            Log("Store failed: " + type);
            // The reply type is the request type with its direction swapped: "C2S_timer_add" loses
            // its first four characters and becomes "S2C_timer_add".
            Reply(client, "S2C_" + type.substr(4), Json(), StoreFailed);
        }
    } catch (const std::exception& e) {
        Refuse(client, type.empty() ? std::string(e.what()) : type + ": " + e.what());
    }
}

std::optional<std::string> GameService::QuickReply(std::string_view text) const {
    // Only a message of a heartbeat's size is read here, so that the network thread never
    // parses a large one twice.
    constexpr std::size_t MaxQuick = 256;
    // The text search is only a cheap filter, as the name could also stand in some other member. A
    // C2S_info request whose data contains "C2S_heartbeat" passes it and is turned away by the
    // type test below. No result means that the message was not answered here.
    if (text.size() > MaxQuick || text.find("C2S_heartbeat") == std::string_view::npos) {
        return std::nullopt;
    }
    try {
        const Json message = QuorelCore::SerializeUtil::Parse(text);
        const Json* type = Member(message, "type");
        if (type == nullptr || *type != "C2S_heartbeat") {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Has the same members as the heartbeat reply from Handle, so the client cannot tell which
    // path answered. It bypasses Reply and therefore leaves the reply counter alone.
    return QuorelCore::SerializeUtil::Dump(
        Json{{"type", "S2C_heartbeat"}, {"err", ""}, {"data", Json{{"time", Now()}}}});
}

// Turns a finished reply into a store failure of the same type, so that the client can still match
// it to its request. The data is dropped, since it describes a change that was not kept. If the
// text cannot be parsed or has no type, the catch block leaves S2C_except in place.
std::string GameService::FailedForm(const std::string& reply) {
    std::string type = "S2C_except";
    try {
        const Json message = QuorelCore::SerializeUtil::Parse(reply);
        if (const Json* member = Member(message, "type"); member && member->is_string()) {
            type = member->get<std::string>();
        }
    } catch (const std::exception&) {
    }
    return QuorelCore::SerializeUtil::Dump(
        Json{{"type", type}, {"err", StoreFailed}, {"data", nullptr}});
}

// Used for requests that are malformed or of an unknown type. A well-formed request that breaks a
// game rule is answered by its handler under its own reply type.
void GameService::Refuse(uint64_t client, const std::string& fault) {
    Log("Refused: " + fault);
    Reply(client, "S2C_except", Json(), fault);
}

// Sends type, err and data in every reply; a filled err marks a failure. The counter is what
// Receive compares to learn whether a request was answered, so a handler that sent its answer
// straight through the transport would look silent.
void GameService::Reply(uint64_t client, std::string_view type, const Json& data,
                        std::string_view err) {
    Json message = Json::object();
    message["type"] = type;
    message["err"] = err;
    message["data"] = data;
    ++replies_;
    transport_.Send(client, QuorelCore::SerializeUtil::Dump(message));
}

// The order of the tests matters: heartbeat and login have to work before a login, and everything
// after the uid test may rely on a non-empty uid.
void GameService::Handle(uint64_t client, Session& session, const std::string& type,
                         const Json& data) {
    if (type == "C2S_heartbeat") {
        Reply(client, "S2C_heartbeat", Json{{"time", Now()}});
        return;
    }
    if (type == "C2S_reg_login") {
        Login(client, session, ObjectData(data, type));
        return;
    }
    if (session.uid.empty()) {
        Reply(client, "S2C_unlogined", Json(), "UNLOGINED");
        return;
    }
    const std::string uid = session.uid;
    // The services answer through this function, so their replies are counted like those of the
    // handlers in this class.
    const auto send = [&](std::string_view name, const Json& body, std::string_view err) {
        Reply(client, name, body, err);
    };
    // The || chain stops at the first service that reports the request as taken, so later ones
    // never see it. A new service that shares a request name with an earlier one would not be
    // reached.
    if (raffle_.Handle(type, uid, data, Now(), send) ||
        gifts_.Handle(type, uid, data, Now(), send) ||
        invite_.Handle(type, uid, data, Now(), send) ||
        ppCards_.Handle(type, uid, data, Now(), send) ||
        cashOut_.Handle(type, uid, data, Now(), send) ||
        promoTasks_.Handle(type, uid, data, Now(), send) ||
        trial_.Handle(type, uid, data, Now(), send)) {
        return;
    }
    if (type == "C2S_preferences" || type == "C2S_game_data") {
        SaveDocument(client, uid, ObjectData(data, type), type == "C2S_preferences");
    } else if (type == "C2S_set_personal") {
        SetPersonal(client, uid, ObjectData(data, type));
    } else if (type == "C2S_info") {
        // Without a record nothing is sent here. If the store reported a failure, Receive answers
        // in its place; this holds for the other handlers that return early too.
        const std::optional<PlayerRecord> player = store_.Find(uid);
        if (player) {
            Reply(client, "S2C_info", InfoParts(*player, ObjectData(data, type)));
        }
    } else if (type == "C2S_update_credit") {
        UpdateCredit(client, uid, ObjectData(data, type));
    } else if (type == "C2S_update_spec_coin") {
        UpdateSpecCoin(client, uid, ObjectData(data, type));
    } else if (type == "C2S_update_usd") {
        UpdateUsd(client, uid, ObjectData(data, type));
    } else if (type == "C2S_timer_add") {
        TimerAdd(client, uid, ObjectData(data, type));
    } else if (type == "C2S_timer_del") {
        TimerDel(client, uid, ObjectData(data, type));
    } else if (type == "C2S_timer_sync") {
        TimerSync(client, uid, ObjectData(data, type));
    } else if (type == "C2S_verify_token") {
        VerifyToken(client, uid, ObjectData(data, type));
    } else if (type == "C2S_consume_IAP_item") {
        ConsumeItem(client, uid, ObjectData(data, type));
    } else if (type == "C2S_broadcast") {
        // Players may not put their own text on every other player's ticker.
        Reply(client, "S2C_broadcast", Json(), "BROADCAST NOT ALLOWED");
    } else {
        // Reached by names from the catalogue that nothing above takes. They are logged but not
        // answered.
        Log("Unhandled: " + type);
    }
}

void GameService::Login(uint64_t client, Session& session, const Json& data) {
    // The request as it came, for the tests that check what the client sends, but the uid.
    Log("Login request: " + QuorelCore::SerializeUtil::Dump(MaskedLogin(data)));
    // Takes the armed fault and clears it in one step, so it affects a single login, even one that
    // is refused further down for another reason. If several were armed, the delay wins over the
    // error text and that over the forced update; an offer shows only in a login that succeeds.
    const LoginFault fault = std::exchange(loginFault_, LoginFault{});
    if (fault.reloginDelay) {
        Reply(client, "S2C_reg_login", Json{{"must_delay", *fault.reloginDelay}},
              "RELOGIN MUST DELAY");
        return;
    }
    if (fault.error) {
        Reply(client, "S2C_reg_login", Json(), *fault.error);
        return;
    }
    // Serves two outcomes. With "must" true it goes out with the MUST UPDATE refusal; with "must"
    // false it is attached to a normal reply as an offer. The offer is reached only after the
    // forced case has returned, so the flag fits both.
    const Json update = Json{{"must", fault.mustUpdate},
                             {"ver", "9.9.9"},
                             {"pg", "com.brixel.game"},
                             {"log", "A newer build is ready."},
                             {"url", "https://localhost/brixel.apk"},
                             {"md5", nullptr}};
    if (fault.mustUpdate) {
        Reply(client, "S2C_reg_login", Json{{"update", update}}, "MUST UPDATE");
        return;
    }
    // Every member the reply reads is checked first, so that a bad request
    // changes nothing.
    OptionalText(data, "conf_hash");
    if (const Json* info = Member(data, "game_settings_info")) {
        if (!info->is_object()) {
            throw BadRequest("game_settings_info must be an object");
        }
        OptionalText(*info, "hash");
    }
    TextList(data, "extra_fields");
    std::string refusal;
    // From here on the login leaves traces: the call counts it and saves the record. That is why
    // the members LoginData will read are checked above.
    std::optional<PlayerRecord> player = LoginPlayer(data, refusal);
    if (!player) {
        Log("Login refused: " + refusal);
        Reply(client, "S2C_reg_login", Json(), refusal);
        return;
    }
    // The trial service hears only of a real change of player. A repeated login of the same uid on
    // this connection reports nothing, while a switch first takes the old player offline and then
    // the new one online.
    if (session.uid != player->uid) {
        if (!session.uid.empty()) {
            trial_.Offline(session.uid, Now());
        }
        trial_.Online(player->uid, Now());
    }
    session.uid = player->uid;
    Json reply = LoginData(session, *player, data);
    if (fault.updateOffer) {
        reply["update"] = update;
    }
    Log(std::string("Login ") + QuorelCore::PrefsUtil::MaskText + " login_cnt " +
        std::to_string(player->loginCnt));
    Reply(client, "S2C_reg_login", reply);
    // Comes after the login reply, so the client has its player data before it receives timers
    // that ran out while it was away.
    PushExpired(client, player->uid);
}

// Finds or creates the player and counts the login. On failure it returns none and puts the text
// for the client into `refusal`. A well-formed uid that the store does not know is not an error: a
// new player is created under that very uid.
std::optional<PlayerRecord> GameService::LoginPlayer(const Json& data, std::string& refusal) {
    std::optional<std::string> uid;
    if (const Json* crypt = Member(data, "crypt_info")) {
        if (!crypt->is_object()) {
            throw BadRequest("crypt_info must be an object");
        }
        uid = OptionalText(*crypt, "uid");
    }
    // Tested before the uid is used as a store key.
    if (uid && !IsName(*uid)) {
        refusal = "INVALID UID";
        return std::nullopt;
    }
    std::optional<PlayerRecord> player;
    if (uid) {
        player = store_.Find(*uid);
    } else {
        // Draws again until the uid belongs to nobody, so a new client cannot land in an existing
        // player's record.
        do {
            uid = RandomText("abcdefghijklmnopqrstuvwxyz0123456789", 16);
        } while (store_.Find(*uid));
    }
    if (!player) {
        player = NewPlayer(*uid);
    }
    player->loginCnt += 1;
    // Days are whole multiples of 86400 seconds since the Unix epoch. Logins at 172799 and 172800
    // fall on days 1 and 2, so both count although they are one second apart. Several logins on
    // one day count once, and the days need not be consecutive.
    const int64_t day = Now() / 86400;
    if (day != player->lastDay) {
        player->loginDays += 1;
        player->lastDay = day;
    }
    // If the save fails the login is refused, so no session is ever tied to a player whose record
    // was not written.
    if (!store_.Save(*player)) {
        refusal = StoreFailed;
        return std::nullopt;
    }
    return player;
}

// Only fills the record; LoginPlayer counts the first login and saves it. Missing starting values
// become empty objects, so later code can look up members in them.
PlayerRecord GameService::NewPlayer(const std::string& uid) {
    PlayerRecord player;
    player.uid = uid;
    do {
        // The alphabet leaves out I, O, 0 and 1, which are easily confused when a code is copied
        // by hand. The loop draws until the code is unused, because a code has to point to one
        // player.
        player.inviteCode = RandomText("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", 8);
    } while (store_.InviteCodeTaken(player.inviteCode));
    player.regTime = Now();
    player.basic = content_.newPlayer.value("basic", Json::object());
    player.personal = content_.newPlayer.value("personal", Json::object());
    Log(std::string("New player ") + QuorelCore::PrefsUtil::MaskText);
    return player;
}

// Builds the login reply without changing anything. It reads its optional members with the same
// checks that Login ran earlier, so they do not throw at this point.
GameService::Json GameService::LoginData(const Session& session, const PlayerRecord& player,
                                         const Json& request) const {
    const std::optional<std::string> confHash = OptionalText(request, "conf_hash");
    std::optional<std::string> heldSet;
    if (const Json* info = Member(request, "game_settings_info")) {
        heldSet = OptionalText(*info, "hash");
    }
    const Json extraFields = Json{{"fields", TextList(request, "extra_fields")}};
    Json settingsInfo;
    Json settingsUrl;
    // Three cases. A TLS connection with the server's own set gets the set inside the reply, with
    // an empty zip if the client already holds that hash. A cleartext connection gets only a URL.
    // A TLS connection with the built-in set gets neither, and both members stay null.
    if (session.secure && !builtinSet_) {
        settingsInfo = Json{{"hash", content_.setHash},
                            {"zip", heldSet == content_.setHash ? "" : content_.setZip},
                            {"cur_ver", 1},
                            {"latest_ver", 1}};
    } else if (!session.secure) {
        const std::string name = builtinSet_ ? ServerContent::BuiltinSetName : content_.setHash;
        settingsUrl =
            "https://localhost:" + std::to_string(httpsPort_) + "/config/" + name + ".json";
    }
    const Json& newPlayer = content_.newPlayer;
    Json data = Json::object();
    data["type"] = "";
    data["invite_count"] = 0;
    data["must_delay"] = 0;
    data["uid"] = player.uid;
    data["login_cnt"] = player.loginCnt;
    data["login_days"] = player.loginDays;
    data["ip_country"] = newPlayer.value("ip_country", "");
    data["country"] = newPlayer.value("country", "");
    data["rc"] = nullptr;
    data["rating_ui"] = nullptr;
    data["update"] = nullptr;
    data["ui"] = nullptr;
    data["unlock_game"] = nullptr;
    data["b"] = false;
    data["invite_code"] = player.inviteCode;
    data["now"] = Now();
    data["reg_time"] = player.regTime;
    data["basic"] = player.basic;
    data["personal"] = player.personal;
    data["preferences"] = player.preferences;
    data["game_data"] = player.gameData;
    data["gifts_credit_exchange_rate"] = newPlayer.value("gifts_credit_exchange_rate", 10000.0);
    data["tz"] = 0;
    data["need_app_list"] = false;
    data["invite_wakeup"] = InfoPart(player, "invite_wakeup");
    data["conf_hash"] = content_.confHash;
    // The configuration is left out when the client names the hash the server has now. A client
    // that sent no hash compares unequal and receives it in full.
    data["conf"] = confHash == content_.confHash ? Json() : content_.conf;
    data["game_settings_url"] = settingsUrl;
    data["game_settings_info"] = settingsInfo;
    data["extra_fields"] = InfoParts(player, extraFields);
    data["daily_sign_in"] = nullptr;
    return data;
}

// Every known key appears in the result, with null for those not asked for. The fields ["basic"]
// give a filled "basic" and eleven nulls. Names outside the list are ignored without an error. A
// new part needs an entry here as well as a branch in InfoPart.
GameService::Json GameService::InfoParts(const PlayerRecord& player, const Json& request) const {
    static constexpr const char* Keys[] = {
        "invite",  "invite_wakeup",           "basic",          "personal",   "paypal_trial",
        "gifts",   "redeem_cashes",           "rank_commision", "SPEC_COINs", "SPEC_COIN_records",
        "credits", "redeem_spec_coin_history"};
    const std::vector<std::string> fields = TextList(request, "fields");
    Json info = Json::object();
    for (const char* key : Keys) {
        const bool asked = std::find(fields.begin(), fields.end(), key) != fields.end();
        info[key] = asked ? InfoPart(player, key) : Json();
    }
    return info;
}

// "basic" and "personal" come from the record passed in, so a handler that has just changed its
// copy sends the new values. The other parts are asked of the services or the store. The names are
// compared as spelled on the wire, so "rank_commision" must stay as it is.
GameService::Json GameService::InfoPart(const PlayerRecord& player, const std::string& name) const {
    if (name == "gifts") {
        return gifts_.Records(player.uid);
    }
    if (name == "basic") {
        return player.basic;
    }
    if (name == "personal") {
        return player.personal;
    }
    if (name == "invite" || name == "invite_wakeup" || name == "rank_commision" ||
        name == "SPEC_COIN_records") {
        return invite_.InfoPart(player, name, Now());
    }
    if (name == "paypal_trial") {
        return trial_.InfoPart(player.uid, Now());
    }
    if (name == "SPEC_COINs") {
        return Json::object();
    }
    if (name == "credits") {
        // Ids are counted from 1 in ledger order on each call and are not stored. The ledger keeps
        // doubles for all currencies, so coin amounts are turned back into whole numbers for the
        // client.
        Json lines = Json::array();
        int32_t id = 0;
        for (const LedgerEntry& entry : store_.Ledger(player.uid, "credit")) {
            lines.push_back(Json{{"id", ++id},
                                 {"time", entry.time},
                                 {"from", entry.from},
                                 {"change", static_cast<int64_t>(entry.change)},
                                 {"amount", static_cast<int64_t>(entry.balance)}});
        }
        return lines;
    }
    // redeem_cashes, redeem_spec_coin_history: no orders are kept here.
    return Json::array();
}

// One path for both client documents, with `preferences` choosing the member of the record, the
// reply type and the check. The version is tested first, then the merged result, and only then is
// the record changed and saved.
void GameService::SaveDocument(uint64_t client, const std::string& uid, const Json& data,
                               bool preferences) {
    const std::string replyType = preferences ? "S2C_preferences" : "S2C_game_data";
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    // A reference into the local copy of the record: assigning to it below is what puts the new
    // document into the record that gets saved.
    Json& stored = preferences ? player->preferences : player->gameData;
    const Json* storedVer = Member(stored, "data_ver");
    // A document without a usable version counts as version 0, so the first one sent, with 1 or
    // more, is accepted.
    const int64_t held =
        storedVer != nullptr && storedVer->is_number_integer() ? storedVer->get<int64_t>() : 0;
    const std::optional<int64_t> inRange = WholeNumberIn(data, "data_ver", 1, MostDataVer);
    if (!inRange) {
        Reply(client, replyType, Json(),
              "DATA_VER OUT OF RANGE: 1 to " + std::to_string(MostDataVer));
        return;
    }
    const int64_t version = *inRange;
    // Versions must rise: with 7 held, 7 is refused and 8 accepted. This keeps a delayed or
    // repeated message from overwriting newer data. Gaps are allowed.
    if (version <= held) {
        Reply(client, replyType, Json(),
              "DATA_VER NOT NEWER: " + std::to_string(version) + " <= " + std::to_string(held));
        return;
    }
    // The merge goes one level deep. Top-level members that were sent replace the stored ones
    // whole, including nested objects, and members not sent stay. It is done on a copy, so a
    // result that cannot be read leaves the stored document as it was.
    Json merged = stored.is_object() ? stored : Json::object();
    for (const auto& [key, value] : data.items()) {
        merged[key] = value;
    }
    try {
        // The result must still read as the client's document.
        if (preferences) {
            // What arrives must fit its members as it was sent: the game's own reader
            // quietly gives a field that does not fit its default, so the stored copy
            // would hold what no game reads.
            ProjectApp::Data::Preferences sent{};
            QuorelCore::JsonCodec::ReadApart(data, sent);
            QuorelCore::JsonCodec::Read<ProjectApp::Data::Preferences>(merged);
        } else {
            QuorelCore::JsonCodec::Read<ProjectApp::Data::GameData>(merged);
        }
    } catch (const std::exception& e) {
        Reply(client, replyType, Json(), std::string("DOCUMENT UNREADABLE: ") + e.what());
        return;
    }
    stored = std::move(merged);
    // On failure nothing is sent here; Receive reports the store's fault under the same reply
    // type.
    if (store_.Save(*player)) {
        Reply(client, replyType, Json{{"data_ver", version}});
    }
}

// Takes over only the members listed below and ignores others. A member that is absent or null
// keeps its old value, while an empty string replaces it. A value of the wrong type throws before
// the save, so the stored record does not change in part.
void GameService::SetPersonal(uint64_t client, const std::string& uid, const Json& data) {
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    static constexpr const char* Keys[] = {"nick",   "icon",  "sex",
                                           "mobile", "email", "firebase_token"};
    Json personal = player->personal.is_object() ? player->personal : Json::object();
    for (const char* key : Keys) {
        if (const std::optional<std::string> value = OptionalText(data, key)) {
            personal[key] = *value;
        }
    }
    player->personal = std::move(personal);
    if (store_.Save(*player)) {
        Reply(client, "S2C_set_personal", player->personal);
    }
}

void GameService::UpdateCredit(uint64_t client, const std::string& uid, const Json& data) {
    // The client counts coins in int32.
    const std::optional<int64_t> inRange = WholeNumberIn(
        data, "change", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    const std::string from = OptionalText(data, "from").value_or("");
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    const int64_t credit = player->basic.value("credit", int64_t{0});
    if (!inRange) {
        Log("Refused update_credit: the change is out of range");
        Reply(client, "S2C_update_credit", Json{{"credit", credit}},
              std::string(Refused) + "the change is out of range");
        return;
    }
    const int64_t change = *inRange;
    const Json& position = Position(data, "conf_pos");
    // From here each test runs only if no earlier one found a reason, so the first fault is the
    // one reported. The order also matters for the sign-in test, which relies on a position that
    // rules_.Check has accepted.
    std::string reason = rules_.Check(position, from, static_cast<double>(change));
    if (reason.empty()) {
        reason = SourceFault(position, from);
    }
    // With a balance of 50, a change of -60 would leave -10 and is refused; -50 leaves 0 and
    // passes.
    if (reason.empty() && credit + change < 0) {
        reason = "the balance " + std::to_string(credit) + " does not cover it";
    }
    if (reason.empty() && change > 0) {
        reason = SignInDayFault(*player, position, from, change);
    }
    // The balance line always comes first. DailyCapFault may add a second line that counts the
    // payment, and both go to the store in the same Save as the record, so the count is handed
    // over together with the coins.
    std::vector<LedgerEntry> entries{
        {"credit", static_cast<double>(change), from, static_cast<double>(credit + change), Now()}};
    if (reason.empty() && change > 0) {
        reason = DailyCapFault(uid, position, from, change, entries);
    }
    if (!reason.empty()) {
        Log("Refused update_credit " + std::to_string(change) + ": " + reason);
        Reply(client, "S2C_update_credit", Json{{"credit", credit}}, Refused + reason);
        return;
    }
    // The reply waits for the save, so the client is never told of a balance that the store
    // refused.
    player->basic["credit"] = credit + change;
    if (store_.Save(*player, entries)) {
        Reply(client, "S2C_update_credit", Json{{"credit", credit + change}});
    }
}

// A sign-in claim pays the player's current day: the row of the preferences' curSignDay (the
// client moves it on only after the claim).
std::string GameService::SignInDayFault(const PlayerRecord& player, const Json& position,
                                        const std::string& from, int64_t change) const {
    // The table is the first item of the position or, when there is none, `from` itself. Tables
    // other than the two sign-in ones are not bound to a day.
    const std::string table = position.is_array() && !position.empty() && position[0].is_string()
                                  ? position[0].get<std::string>()
                                  : from;
    if (table != "NewSigns1" && table != "NewSigns2") {
        return "";
    }
    const Json* day = Member(player.preferences, "curSignDay");
    // curSignDay counts from 1 and the rows from 0, so day 3 is paid by row 2. A player without
    // the value is on day 1, which is row 0.
    const int64_t index =
        (day != nullptr && day->is_number_integer() ? day->get<int64_t>() : 1) - 1;
    bool current = false;
    // Without a position the request names only a table and an amount, so the rows are found from
    // the amount. Several days may pay the same; it is enough that today's row is among them.
    if (position.is_null()) {
        const std::vector<int64_t> rows =
            rules_.RewardRowsFitting(table, static_cast<double>(change));
        current = std::find(rows.begin(), rows.end(), index) != rows.end();
    } else {
        // Read without a check of its own: UpdateCredit calls this method only after rules_.Check
        // has found no fault in the position.
        current = position[1].get<int64_t>() == index;
    }
    return current ? "" : "the sign-in pays day " + std::to_string(index + 1) + " now";
}

// A cell under a daily cap counts one ledger line of its group per payment; a cap by sum counts
// the payment's amount.
std::string GameService::DailyCapFault(const std::string& uid, const Json& position,
                                       const std::string& from, int64_t change,
                                       std::vector<LedgerEntry>& entries) {
    // Cells without a cap pass and add no line. `entries` is extended only on success, so a
    // refused payment leaves no count behind.
    const std::optional<BalanceRules::DailyCap> cap = rules_.DailyCapOf(position, from);
    if (!cap) {
        return "";
    }
    // The group is part of the ledger kind, so cells of one group share a count and different
    // groups do not touch each other.
    const std::string kind = "daily_cap_" + cap->group;
    const int64_t day = Now() / 86400;
    // A sum cap compares what was paid before this payment. With a limit of 100 and 90 paid, a
    // payment of 30 goes through and the next one that day is refused. The added line holds the
    // amount as its change, which Gains sums up, and the day's new total as its balance.
    if (cap->bySum) {
        const auto paid = static_cast<int64_t>(store_.Gains(uid, kind, day));
        if (paid >= cap->limit) {
            return "the day's " + std::to_string(cap->limit) + " " + cap->group + " coins are paid";
        }
        entries.push_back(
            {kind, static_cast<double>(change), from, static_cast<double>(paid + change), Now()});
        return "";
    }
    // A count cap ignores amounts. With a limit of 3 and two lines today, this payment passes and
    // writes a line with the count 3; the next one finds three lines and is refused.
    const int64_t paid = store_.GainCount(uid, kind, day);
    if (paid >= cap->limit) {
        return "the day's " + std::to_string(cap->limit) + " " + cap->group + " payments are made";
    }
    entries.push_back({kind, 1.0, from, static_cast<double>(paid + 1), Now()});
    return "";
}

void GameService::UpdateSpecCoin(uint64_t client, const std::string& uid, const Json& data) {
    // A missing or non-numeric change throws, while an amount that cash cannot express gives none.
    // The latter becomes a refusal with the balance once the player is loaded.
    const std::optional<CashAmount> sent = CashAmount::FromDollars(Number(data, "change"));
    const std::string type = OptionalText(data, "type").value_or("PP");
    const std::string from = OptionalText(data, "from").value_or("");
    OptionalText(data, "detail");  // not kept, but it must be a string
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    const CashAmount balance = *CashAmount::FromDollars(CashOutService::Balance(player->basic));
    // The client's single-precision amount, on the cash step once.
    const CashAmount change = sent.value_or(CashAmount());
    // The timed cash mode forfeits the whole balance at once, sent in single precision: within
    // one step of it.
    const CashAmount miss = change + balance;
    // Example in cash units: with a balance of 1234, a change of -1233 misses by 1 and counts as a
    // forfeit, while -1230 misses by 4 and is an ordinary spending that needs a permitted cell. An
    // empty balance cannot be forfeited.
    const bool forfeit = balance > CashAmount() && change < CashAmount() &&
                         miss >= CashAmount::FromUnits(-1) && miss <= CashAmount::FromUnits(1);
    const Json& position = Position(data, "conf_pos");
    std::string reason = !sent ? "the change is out of range" : "";
    if (reason.empty() && !forfeit) {
        reason = rules_.Check(position, from, change.Dollars());
    }
    // A forfeit skips this test as well as the rules: rounding may make the sent amount one unit
    // larger than the balance, which would otherwise be refused as not covered.
    if (reason.empty() && !forfeit && balance + change < CashAmount()) {
        reason = "the balance does not cover it";
    }
    const int64_t today = Now() / 86400;
    // Only gains pass through the cash rules. They are given the number of rewards already paid on
    // this server day, read from the same ledger kind that is written below.
    if (reason.empty() && change > CashAmount()) {
        reason = cash_.Check(player->basic, position, store_.GainCount(uid, CashRewardKind, today),
                             player->preferences);
    }
    // Both outcomes answer in the same shape: a refusal passes the old balance and a success the
    // new one. "change" repeats the requested amount after rounding, which for a forfeit can
    // differ by one unit from what is booked.
    const auto answer = [&](CashAmount value) {
        return Json{{"type", type},
                    {"change", change.Dollars()},
                    {"spec_coin", value.Dollars()},
                    {"switch_open", false}};
    };
    if (!reason.empty()) {
        Log("Refused update_spec_coin: " + reason);
        Reply(client, "S2C_update_spec_coin", answer(balance), Refused + reason);
        return;
    }
    // A forfeit books exactly the balance held, so 1234 units with a request of -1233 end at 0 and
    // not at 1. The ledger gets this amount too, which keeps its lines in step with the balance.
    const CashAmount paid = forfeit ? -balance : change;
    const CashAmount after = balance + paid;
    CashOutService::SetBalance(player->basic, after.Dollars());
    // The client may label a payment in `from`; the ledger keeps the cell that paid.
    const std::string source = position.is_array() ? PositionText(position) : from;
    std::vector<LedgerEntry> entries{{"spec_coin", paid.Dollars(), source, after.Dollars(), Now()}};
    // Every paid cash reward counts toward the day's limit, fixed amounts as well as draws.
    if (change > CashAmount()) {
        // The count includes this payment and is stored as the line's balance. The limit itself
        // works by counting lines of this kind, so exactly one must be written per reward.
        const auto counted = static_cast<double>(store_.GainCount(uid, CashRewardKind, today) + 1);
        entries.push_back({CashRewardKind, change.Dollars(), source, counted, Now()});
    }
    if (store_.Save(*player, entries)) {
        Reply(client, "S2C_update_spec_coin", answer(after));
    }
}

// Applies the caps the request points to, one for the day and one for the total; either may be
// absent. Spending is never capped. An empty result means that the change may go ahead, and a cap
// cell that cannot be read is itself a fault.
std::string GameService::CapFault(const PlayerRecord& player, const Json& data, double change) {
    if (change <= 0) {
        return "";
    }
    // Login days count from 1 and the index from 0, so a player on the first day reads entry 0 of
    // a cap that varies by day.
    const int dayIndex = player.loginDays - 1;
    std::string fault;
    if (const Json* day = Member(data, "day_limit_conf_pos")) {
        const std::optional<double> cap = rules_.Number(*day, dayIndex, fault);
        if (!cap) {
            return fault;
        }
        const double gained = store_.Gains(player.uid, "usd", Now() / 86400);
        // The small allowance absorbs rounding in sums of doubles: 0.1 gained plus 0.2 comes out
        // slightly above 0.3 and would otherwise break a cap of 0.3.
        if (gained + change > *cap + 1e-6) {
            return "the day's cap " + std::to_string(*cap) + " is reached";
        }
    }
    if (const Json* total = Member(data, "total_limit_conf_pos")) {
        const std::optional<double> cap = rules_.Number(*total, dayIndex, fault);
        if (!cap) {
            return fault;
        }
        // Passes -1 where the daily test passes a day number, to get the gains for the total.
        if (store_.Gains(player.uid, "usd", -1) + change > *cap + 1e-6) {
            return "the total cap " + std::to_string(*cap) + " is reached";
        }
    }
    return "";
}

void GameService::UpdateUsd(uint64_t client, const std::string& uid, const Json& data) {
    const std::optional<CashAmount> sent = CashAmount::FromDollars(Number(data, "change"));
    const std::string from = OptionalText(data, "from").value_or("");
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    // A missing or non-numeric balance counts as zero, so a new player needs no entry before the
    // first gain.
    const Json* held = Member(player->basic, "USD");
    const CashAmount usd =
        CashAmount::FromDollars(held != nullptr && held->is_number() ? held->get<double>() : 0.0)
            .value_or(CashAmount());
    const CashAmount change = sent.value_or(CashAmount());
    std::string reason = !sent ? "the change is out of range" : "";
    // The old dollar balance may be spent freely as far as it goes; a gain needs its cell.
    if (reason.empty() && change >= CashAmount()) {
        reason = rules_.Check(Position(data, "conf_pos"), from, change.Dollars());
    }
    // Applies to spending as well: if a position is given, `from` must name that cell, even though
    // the rules were not asked about the amount.
    if (reason.empty()) {
        reason = SourceFault(Position(data, "conf_pos"), from);
    }
    if (reason.empty() && usd + change < CashAmount()) {
        reason = "the balance does not cover it";
    }
    if (reason.empty()) {
        reason = CapFault(*player, data, change.Dollars());
    }
    if (!reason.empty()) {
        Log("Refused update_usd: " + reason);
        Reply(client, "S2C_update_usd", Json{{"usd", usd.Dollars()}}, Refused + reason);
        return;
    }
    const CashAmount after = usd + change;
    player->basic["USD"] = after.Dollars();
    // The line holds the change and the balance after it, and goes to the store in the same call
    // as the record.
    const LedgerEntry entry{"usd", change.Dollars(), from, after.Dollars(), Now()};
    if (store_.Save(*player, &entry)) {
        Reply(client, "S2C_update_usd", Json{{"usd", after.Dollars()}});
    }
}

void GameService::TimerAdd(uint64_t client, const std::string& uid, const Json& data) {
    const std::optional<std::string> id = OptionalText(data, "id");
    const int64_t timeout = WholeNumber(data, "timeout");
    if (!id || !IsName(*id)) {
        throw BadRequest("id must be a name of 1 to 64 letters, digits, _ or -");
    }
    std::vector<TimerRecord> timers = store_.Timers(uid);
    // A known id replaces its timer. That does not raise the number held, so it is allowed even
    // when the player is at the limit.
    const bool known = std::any_of(timers.begin(), timers.end(),
                                   [&](const TimerRecord& timer) { return timer.id == *id; });
    std::string refusal;
    // The upper bound is one year, 31,536,000 seconds, which also guarantees that the cast to
    // int32 below loses nothing.
    if (timeout < MinTimeout || timeout > 365LL * 86400) {
        refusal = "TIMEOUT OUT OF RANGE: at least " + std::to_string(MinTimeout) + " s";
    } else if (!known && timers.size() >= static_cast<std::size_t>(MaxTimers)) {
        refusal = "TOO MANY TIMERS: at most " + std::to_string(MaxTimers);
    }
    if (!refusal.empty()) {
        Reply(client, "S2C_timer_add", Json{{"timer_cnt", timers.size()}}, refusal);
        return;
    }
    const Json* callback = Member(data, "data");
    // Stores the moment the timer is due, not the time left, so it keeps running while the player
    // is offline. The timeout is kept beside it, because TimerSync works out the start from the
    // two.
    const TimerRecord timer{*id, static_cast<int32_t>(timeout), Now() + timeout,
                            callback != nullptr ? *callback : Json()};
    if (store_.PutTimer(uid, timer)) {
        // Computed from the list read before the write: four timers and a new id give 5, and a
        // replaced id leaves 4.
        Reply(client, "S2C_timer_add", Json{{"timer_cnt", timers.size() + (known ? 0 : 1)}});
    }
}

// The count is read again after the deletion, so it shows what the store really holds.
void GameService::TimerDel(uint64_t client, const std::string& uid, const Json& data) {
    if (store_.DeleteTimers(uid, TextList(data, "ids"))) {
        Reply(client, "S2C_timer_del", Json{{"timer_cnt", store_.Timers(uid).size()}});
    }
}

void GameService::TimerSync(uint64_t client, const std::string& uid, const Json& data) {
    // Absent and empty differ here: no "ids" member asks for all timers, while an empty list
    // matches none. TextList returns an empty list for both, hence the separate test.
    const bool all = Member(data, "ids") == nullptr;
    const std::vector<std::string> ids = TextList(data, "ids");
    Json timers = Json::array();
    const int64_t now = Now();
    for (const TimerRecord& timer : store_.Timers(uid)) {
        if (all || std::find(ids.begin(), ids.end(), timer.id) != ids.end()) {
            // The start is due minus timeout. A 60-second timer due at 1060 started at 1000, so at
            // 1025 the elapsed time is 25. At 1100 it would be 100 and is held to 60, and if the
            // clock was set back before 1000 it is held to 0.
            const int64_t elapsed =
                std::clamp<int64_t>(now - (timer.due - timer.timeout), 0, timer.timeout);
            timers.push_back(Json{{"id", timer.id},
                                  {"timeout", timer.timeout},
                                  {"elapsed", elapsed},
                                  {"data", timer.data}});
        }
    }
    Reply(client, "S2C_timer_sync",
          Json{{"min_timeout", MinTimeout}, {"max_count", MaxTimers}, {"timers", timers}});
}

// Sends the timers that are due, including those due this very second, and removes them from the
// store.
void GameService::PushExpired(uint64_t client, const std::string& uid) {
    const int64_t now = Now();
    std::vector<TimerRecord> fired;
    std::vector<std::string> ids;
    for (TimerRecord& timer : store_.Timers(uid)) {
        if (timer.due <= now) {
            // The id has to be copied before the next line moves the record away.
            ids.push_back(timer.id);
            fired.push_back(std::move(timer));
        }
    }
    // Deleting comes before sending, so a timer is not announced again on the next Tick. If the
    // deletion fails nothing is sent, and the timers remain for a later attempt.
    if (fired.empty() || !store_.DeleteTimers(uid, ids)) {
        return;
    }
    for (const TimerRecord& timer : fired) {
        Reply(client, "S2C_timer_out",
              Json{{"id", timer.id}, {"timeout", timer.timeout}, {"data", timer.data}});
    }
}

// Meant to be called repeatedly; expired timers wait for the next call or the next login.
void GameService::Tick() {
    raffle_.Tick(Now());
    std::set<std::string> done;
    for (const auto& [client, session] : sessions_) {
        // Each player is handled once, through the first of the player's connections in map order.
        // The timers are deleted when they are pushed, so the player's other connections do not
        // hear of them.
        if (!session.uid.empty() && done.insert(session.uid).second) {
            PushExpired(client, session.uid);
        }
    }
}

// Runs one control line: the first word picks the command and the rest of the line is its
// argument. The commands handled here answer "ok" or a text that starts with "error:".
std::string GameService::Command(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (word == "fault") {
        const std::size_t next = rest.find(' ');
        return Fault(rest.substr(0, next),
                     next == std::string_view::npos ? "" : rest.substr(next + 1));
    }
    if (word == "frames") {
        const std::optional<FrameMode> mode = FrameCodec::ModeOf(rest);
        if (!mode) {
            return "error: frames needs plain, lz4, enciphered or mixed";
        }
        frames_ = *mode;
        return "ok";
    }
    if (word == "clock") {
        try {
            std::size_t used = 0;
            const long long seconds = std::stoll(std::string(rest), &used);
            // stoll stops quietly at the first character that does not fit: "10x" reads as 10 with
            // two of three characters used. Comparing the lengths turns that into an error.
            if (used != rest.size()) {
                throw std::invalid_argument("trailing text");
            }
            // Shifts add up, so "clock 60" sent twice moves the time by 120 seconds, and a
            // negative number moves it back.
            clockOffset_ += seconds;
            return "ok";
        } catch (const std::exception&) {
            return "error: clock needs whole seconds";
        }
    }
    if (word == "push") {
        try {
            const Json message = QuorelCore::SerializeUtil::Parse(rest);
            if (!message.is_object()) {
                return "error: push needs a JSON object";
            }
            // Parsed first, so only a valid JSON object goes out. It reaches every connection,
            // logged in or not, and its members are not checked any further.
            SendAll(QuorelCore::SerializeUtil::Dump(message));
            return "ok";
        } catch (const std::exception&) {
            return "error: push needs a JSON object";
        }
    }
    if (word == "grant") {
        return Grant(rest);
    }
    if (word == "gifts-switch") {
        return SetGiftSwitch(rest);
    }
    if (word == "cash") {
        return GrantCash(rest);
    }
    if (word == "raffle") {
        return raffle_.Command(rest, Now());
    }
    if (word == "invite") {
        return invite_.Command(rest, Now());
    }
    return "error: unknown command";
}

// A wait the server asks for: a finite number of seconds, 0 or more, fractions allowed.
std::optional<double> GameService::DelaySeconds(std::string_view argument) {
    // "1.5" gives 1.5. "1.5s" is refused because one character is left over, and an empty text
    // makes stod throw. The finite test is needed because stod also accepts "inf" and "nan".
    try {
        std::size_t used = 0;
        const double value = std::stod(std::string(argument), &used);
        if (used == argument.size() && std::isfinite(value) && value >= 0) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Causes or arms a failure on purpose. Dropping, silencing and the odd messages act at once on all
// connections; the login faults are only stored, and the next login consumes them.
std::string GameService::Fault(std::string_view what, std::string_view argument) {
    // Whole seconds only: "1.5" reads as 1 with one of three characters used and is refused.
    const auto seconds = [&]() -> std::optional<int> {
        try {
            std::size_t used = 0;
            const int value = std::stoi(std::string(argument), &used);
            return used == argument.size() && value >= 0 ? std::optional<int>(value) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    if (what == "close") {
        for (const auto& [client, session] : sessions_) {
            transport_.Drop(client);
        }
    } else if (what == "relogin-delay") {
        const std::optional<double> value = DelaySeconds(argument);
        if (!value) {
            return "error: fault relogin-delay needs seconds (0 or more)";
        }
        loginFault_.reloginDelay = *value;
    } else if (what == "silent") {
        const std::optional<int> value = seconds();
        if (!value) {
            return "error: fault silent needs whole seconds";
        }
        for (const auto& [client, session] : sessions_) {
            transport_.Silence(client, *value);
        }
    } else if (what == "unregistered") {
        SendAll(R"({"type":"S2C_devserver_unregistered","err":"","data":null})");
    } else if (what == "malformed") {
        // The JSON is cut off on purpose. It has to go through SendAll, because Reply builds its
        // text from a JSON value and so cannot produce a broken message.
        SendAll("{\"type\":\"S2C_info\",\"err\":");
    } else if (what == "must-update") {
        loginFault_.mustUpdate = true;
    } else if (what == "update-offer") {
        loginFault_.updateOffer = true;
    } else if (what == "login-error") {
        if (argument.empty()) {
            return "error: fault login-error needs a text";
        }
        loginFault_.error = std::string(argument);
    } else {
        return "error: unknown command";
    }
    return "ok";
}

// "on" or "off", for one player (UID) or every logged-in one; the players connected hear of it
// with a user info push carrying the switch alone.
std::string GameService::GrantCash(std::string_view argument) {
    // Adds the amount to the spec coin balance of every logged-in player. No ledger line is
    // written, so the gift does not count toward the daily limit on cash rewards.
    double dollars = 0;
    try {
        std::size_t used = 0;
        dollars = std::stod(std::string(argument), &used);
        if (used != argument.size() || !CashAmount::FromDollars(dollars) || dollars <= 0) {
            throw std::invalid_argument("dollars");
        }
    } catch (const std::exception&) {
        return "error: cash needs DOLLARS (a positive number)";
    }
    std::set<std::string> paid;
    for (const auto& [client, session] : sessions_) {
        // A player with two connections is paid once. The push goes to the connection that came
        // first.
        if (session.uid.empty() || paid.contains(session.uid)) {
            continue;
        }
        std::optional<PlayerRecord> player = store_.Find(session.uid);
        if (!player) {
            continue;
        }
        const CashAmount after = *CashAmount::FromDollars(CashOutService::Balance(player->basic)) +
                                 CashAmount::FromDollars(dollars).value_or(CashAmount());
        CashOutService::SetBalance(player->basic, after.Dollars());
        // Stops at the first failure; players handled before it keep the cash they were given.
        if (!store_.Save(*player)) {
            return "error: the store refused the cash";
        }
        paid.insert(session.uid);
        Reply(client, "S2C_update_spec_coin",
              CashOutService::SpecCoinPush(dollars, after.Dollars()));
    }
    return paid.empty() ? "error: no player is logged in" : "ok";
}

// Saves the switch for the chosen players first and tells connected clients only after every save
// has worked. An error on the way ends the command without a push, while the records saved so far
// stay changed.
std::string GameService::SetGiftSwitch(std::string_view argument) {
    const std::size_t space = argument.find(' ');
    const std::string_view state = argument.substr(0, space);
    const std::string uid(space == std::string_view::npos ? "" : argument.substr(space + 1));
    if (state != "on" && state != "off") {
        return "error: gifts-switch needs on or off, then an optional UID";
    }
    const bool open = state == "on";
    std::set<std::string> players;
    // A named player need not be connected: the record is changed anyway, and only the push finds
    // nobody.
    if (!uid.empty()) {
        players.insert(uid);
    }
    for (const auto& [client, session] : sessions_) {
        if (uid.empty() && !session.uid.empty()) {
            players.insert(session.uid);
        }
    }
    for (const std::string& id : players) {
        std::optional<PlayerRecord> player = store_.Find(id);
        if (!player) {
            return "error: no player " + id;
        }
        player->basic["gifts_switch"] = open;
        if (!store_.Save(*player)) {
            return "error: the player " + id + " could not be saved";
        }
    }
    const Json push{
        {"type", "S2C_info"}, {"err", ""}, {"data", {{"basic", {{"gifts_switch", open}}}}}};
    for (const auto& [client, session] : sessions_) {
        // Sessions without a login have an empty uid, which is never put into the set, so they are
        // passed over.
        if (players.contains(session.uid)) {
            transport_.Send(client, QuorelCore::SerializeUtil::Dump(push));
        }
    }
    return "ok";
}

std::string GameService::Grant(std::string_view argument) {
    const std::size_t space = argument.find(' ');
    std::string id(argument.substr(0, space));
    int count = 0;
    try {
        std::size_t used = 0;
        const std::string text(space == std::string_view::npos ? "" : argument.substr(space + 1));
        // A missing count leaves an empty text, on which stoi throws, so it ends in the same error
        // as a count that is zero, negative or followed by other characters.
        count = std::stoi(text, &used);
        if (used != text.size() || count <= 0) {
            throw std::invalid_argument("count");
        }
    } catch (const std::exception&) {
        return "error: grant needs ID COUNT (a positive count)";
    }
    // "gem" becomes "iap_gem", while "iap_gem" stays as it is. ConsumeItem accepts only ids with
    // this prefix, so a grant without it could not be used up. The length limit in IsName then
    // covers the prefix too.
    if (id.rfind("iap_", 0) != 0) {
        id = "iap_" + id;
    }
    if (!IsName(id)) {
        return "error: grant needs an id of letters, digits, _ or -";
    }
    std::set<std::string> granted;
    for (const auto& [client, session] : sessions_) {
        if (session.uid.empty()) {
            continue;
        }
        std::optional<PlayerRecord> player = store_.Find(session.uid);
        // The insert succeeds once per player, so a second connection adds nothing more. It still
        // gets the info push below, from a record read again after the first save.
        if (player && granted.insert(session.uid).second) {
            Json& items = player->basic["IAP_items"];
            if (!items.is_array()) {
                items = Json::array();
            }
            auto held = std::find_if(items.begin(), items.end(), [&](const Json& item) {
                return item.is_object() && item.value("id", "") == id;
            });
            // Items are kept one per id: three held and two granted become a count of five in the
            // same entry.
            if (held != items.end()) {
                (*held)["count"] = held->value("count", 0) + count;
            } else {
                items.push_back(Json{{"platform", "local"},
                                     {"id", id},
                                     {"name", id},
                                     {"count", count},
                                     {"start_time", Now()},
                                     {"expire_time", 0}});
            }
            if (!store_.Save(*player)) {
                return "error: the store refused the grant";
            }
        }
        if (player) {
            Reply(client, "S2C_info", InfoParts(*player, Json{{"fields", {"basic"}}}));
        }
    }
    return granted.empty() ? "error: no player is logged in" : "ok";
}

namespace {

// The subscription row of the product in the server's copy of the IAP table; null when none.
const QuorelCore::Json* SubscriptionRow(const QuorelCore::Json& tables, const std::string& id) {
    // Both the type and the id must match, so a product of another type does not count as a
    // subscription. The result points into `tables` and is good only while they are unchanged.
    const auto rows = tables.find("IAP");
    if (rows == tables.end() || !rows->is_array()) {
        return nullptr;
    }
    for (const QuorelCore::Json& row : *rows) {
        if (row.is_object() && row.value("productType", "") == "Subscribe" &&
            row.value("productId", "") == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Why a store purchase does not verify; empty when its token is the store's own for exactly
// this product, package and order and the product is a subscription of the table.
std::string GameService::VerifyFault(const Json& data, const Json*& row) const {
    const std::string orderId = OptionalText(data, "orderId").value_or("");
    const std::string packageName = OptionalText(data, "packageName").value_or("");
    const std::string productId = OptionalText(data, "productId").value_or("");
    const std::string token = OptionalText(data, "purchaseToken").value_or("");
    // `row` is an output for the caller. It is null when the product is unknown but already set
    // when only the token fails, so the returned text, and not the pointer, tells whether the
    // purchase verified.
    row = SubscriptionRow(content_.tables, productId);
    if (row == nullptr) {
        return "no subscription " + productId;
    }
    if (!Host::StoreSignature::Verify(storeSigningKey_, token, packageName, productId, orderId)) {
        return "the token does not verify for " + productId;
    }
    return "";
}

GameService::Json GameService::SubscriptionItem(const Json& row,
                                                const std::string& productId) const {
    // The product id stands in for a missing display name, and the count defaults to 1. The period
    // starts at the moment of the call, not at the time of purchase.
    return Json{{"platform", "google"},
                {"id", productId},
                {"name", row.value("text1", productId)},
                {"count", row.value("count", 1)},
                {"start_time", Now()},
                {"expire_time", Now() + SubscriptionSeconds}};
}

// A verified subscription is held for one period from now; one verified again while it is still
// held keeps its period. Each purchase grants once, to the first player who verifies it
// (StoreTokens). A refusal names the product, so that the client can forget its record.
void GameService::VerifyToken(uint64_t client, const std::string& uid, const Json& data) {
    const Json* row = nullptr;
    std::string fault = VerifyFault(data, row);
    const std::string productId = OptionalText(data, "productId").value_or("");
    const std::string packageName = OptionalText(data, "packageName").value_or("");
    const std::string orderId = OptionalText(data, "orderId").value_or("");
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    StoreTokens::Use use;
    // The purchase is looked up among those already used only once its token has verified, so a
    // request that failed has no effect there.
    if (fault.empty()) {
        use = StoreTokens(store_).Check(uid, packageName, orderId, Now());
        fault = use.fault;
    }
    if (!fault.empty()) {
        // The reason goes to the log only. The client gets status 1 and the product with a count
        // of 0.
        Log("Refused verify_token: " + fault);
        Reply(client, "S2C_verify_token",
              Json{{"status", 1}, {"IAP_item", Json{{"id", productId}, {"count", 0}}}});
        return;
    }
    Json& items = player->basic["IAP_items"];
    if (!items.is_array()) {
        items = Json::array();
    }
    auto held = std::find_if(items.begin(), items.end(), [&](const Json& item) {
        return item.is_object() && item.value("id", "") == productId;
    });
    // A held item is renewed only if its period is over and this purchase was not granted before.
    // Held until 1000, it stays unchanged at 900 and at 1000, and gets a new period at 1001.
    if (held == items.end()) {
        items.push_back(SubscriptionItem(*row, productId));
        // Appending may move the array's elements and leave the old iterator dangling, so it is
        // taken again from the end. The copy below needs it to point at the new item.
        held = std::prev(items.end());
    } else if (!use.granted && held->value("expire_time", int64_t{0}) < Now()) {
        *held = SubscriptionItem(*row, productId);
    }
    const Json item = *held;
    // Records which player used the purchase and until when. It is handed to the same Save as the
    // item, so that the grant and its record belong to one store call.
    const NamedDocument grant = StoreTokens::Grant(uid, packageName, orderId, productId,
                                                   item.value("expire_time", int64_t{0}));
    if (store_.Save(*player, nullptr, &grant)) {
        Reply(client, "S2C_verify_token", Json{{"status", 0}, {"IAP_item", item}});
        Reply(client, "S2C_info", InfoParts(*player, Json{{"fields", {"basic"}}}));
    }
}

// Only goods ("iap_" items) the player holds are consumed, at most the count held; the item goes
// once none is left, and the new item list follows the answer.
void GameService::ConsumeItem(uint64_t client, const std::string& uid, const Json& data) {
    const std::string productId = OptionalText(data, "productId").value_or("");
    const int64_t count = WholeNumber(data, "count");
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return;
    }
    Json& items = player->basic["IAP_items"];
    if (!items.is_array()) {
        items = Json::array();
    }
    const auto held = std::find_if(items.begin(), items.end(), [&](const Json& item) {
        return item.is_object() && item.value("id", "") == productId;
    });
    // An item that is not held counts as 0, so every positive request for it is refused by the
    // test below, and the later steps can rely on `held` pointing at an item.
    const int64_t heldCount = held != items.end() ? held->value("count", int64_t{0}) : 0;
    const Json answer = Json{{"productId", productId}, {"count", count}};
    if (productId.rfind("iap_", 0) != 0 || count <= 0 || count > heldCount) {
        Log("Refused consume_IAP_item " + productId + " x" + std::to_string(count));
        Json refused = answer;
        refused["status"] = 1;
        Reply(client, "S2C_consume_IAP_item", refused);
        return;
    }
    // Of three held, using two leaves a count of 1. Using all three removes the entry, so no item
    // with a count of 0 stays in the list.
    if (count == heldCount) {
        items.erase(held);
    } else {
        (*held)["count"] = heldCount - count;
    }
    if (store_.Save(*player)) {
        Log("Consumed " + productId + " x" + std::to_string(count));
        Json done = answer;
        done["status"] = 0;
        // The answer comes first and the full item list second, both only after the save. A failed
        // save sends neither and leaves the report to Receive.
        Reply(client, "S2C_consume_IAP_item", done);
        Reply(client, "S2C_info", InfoParts(*player, Json{{"fields", {"basic"}}}));
    }
}

// Sends the text as it is to every connection, logged in or not. It does not go through Reply, so
// nothing is added to the text and the reply counter does not move.
void GameService::SendAll(const std::string& text) {
    for (const auto& [client, session] : sessions_) {
        transport_.Send(client, text);
    }
}

// Both ends of the distribution are included, hence the size minus one. The alphabet must not be
// empty, as the subtraction would then wrap to a huge index. Draws advance random_, which raffle_
// was also given at construction.
std::string GameService::RandomText(std::string_view alphabet, int length) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += alphabet[pick(random_)];
    }
    return text;
}

}  // namespace DevServer
