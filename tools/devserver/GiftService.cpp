/*
 * Serves the gift-card requests: the country list, the cards of one country, and the redeem of a
 * card for coins. Handle picks the reply by message type; Redeem looks the card up, checks the
 * player, the contact and the balance in that order, and then saves the new balance, a ledger
 * entry and the longer record list in one call. The catalogue is read through helpers that turn
 * absent or ill-typed members into null or an empty array, so a gap in it leads to an empty answer
 * or a refusal.
 */
#include "devserver/GiftService.h"

#include <cstdio>
#include <optional>

#include "devserver/ServerLog.h"
#include "net/CheckMgr.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

// A missing key and a non-object both give the shared null, so lookups can be nested without
// checks between them. It is static because a reference to it is returned.
const Json& Member(const Json& object, const char* key) {
    static const Json none;
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() ? *found : none;
}

// The empty array lets callers loop over the result without testing it first.
const Json& ArrayOf(const Json& object, const char* key) {
    static const Json empty = Json::array();
    const Json& found = Member(object, key);
    return found.is_array() ? found : empty;
}

}  // namespace

GiftService::GiftService(const Json& catalogue, PlayerStore& store)
    : catalogue_(catalogue), store_(store) {}

// A refused redeem still returns true: the type was the shop's, and the refusal has gone out
// through send.
bool GiftService::Handle(const std::string& type, const std::string& uid, const Json& data,
                         int64_t now, const Send& send) {
    if (type == "C2S_gift_country") {
        Json countries = Json::array();
        for (const Json& code : ArrayOf(catalogue_, "countries")) {
            if (code.is_string()) {
                countries.push_back(code);
            }
        }
        send("S2C_gift_country", Json{{"countries", countries}}, "");
        return true;
    }
    if (type == "C2S_gift_list") {
        send("S2C_gift_list", Json{{"gift_list", CardList(data)}}, "");
        return true;
    }
    if (type == "C2S_redeem") {
        Redeem(uid, data, now, send);
        return true;
    }
    return false;
}

// An unknown or ill-typed country has no cards.
Json GiftService::CardList(const Json& data) const {
    const Json& country = Member(data, "country");
    if (!country.is_string()) {
        return Json::array();
    }
    const Json& groups = Member(Member(catalogue_, "cards"), country.get<std::string>().c_str());
    return groups.is_array() ? groups : Json::array();
}

// Walks the countries and their groups until an integer id matches; the first match wins. The gift
// is copied because country and provider stand outside it in the catalogue and are added to the
// copy.
Json GiftService::FindCard(int64_t id) const {
    const Json& cards = Member(catalogue_, "cards");
    if (!cards.is_object()) {
        return Json();
    }
    for (const auto& [country, groups] : cards.items()) {
        if (!groups.is_array()) {
            continue;
        }
        for (const Json& group : groups) {
            for (const Json& gift : ArrayOf(group, "gifts")) {
                const Json& giftId = Member(gift, "id");
                if (giftId.is_number_integer() && giftId.get<int64_t>() == id) {
                    Json card = gift;
                    card["country"] = country;
                    card["provider"] = Member(group, "provider");
                    return card;
                }
            }
        }
    }
    return Json();
}

// A card goes to the phone number it names, or, without one, to a valid e-mail address.
std::string GiftService::ContactFault(const Json& data) {
    // A phone number that is present decides alone: a bad one is refused even beside a good e-mail
    // address. An empty result means the contact is accepted.
    const Json& mobile = Member(data, "mobile");
    if (mobile.is_string()) {
        return ProjectApp::CheckMgr::CheckPhone(mobile.get<std::string>())
                   ? ""
                   : "the phone number is not valid";
    }
    if (!mobile.is_null()) {
        return "the phone number is not valid";
    }
    const Json& email = Member(data, "redeem_email");
    return email.is_string() && ProjectApp::CheckMgr::IsEmail(email.get<std::string>())
               ? ""
               : "the e-mail address is not valid";
}

void GiftService::Redeem(const std::string& uid, const Json& data, int64_t now, const Send& send) {
    const auto refuse = [&](const std::string& reason) {
        Log("Refused redeem: " + reason);
        send("S2C_redeem", Json::object(), Refused + reason);
    };
    const Json& id = Member(data, "id");
    // An id that is not an integer becomes a null card and is refused like an unknown one.
    const Json card = id.is_number_integer() ? FindCard(id.get<int64_t>()) : Json();
    if (card.is_null()) {
        return refuse("no such card");
    }
    std::optional<PlayerRecord> player = store_.Find(uid);
    if (!player) {
        return refuse("no such player");
    }
    const std::string contact = ContactFault(data);
    if (!contact.empty()) {
        return refuse(contact);
    }
    const int64_t price = card.value("credit", int64_t{0});
    const int64_t credit = player->basic.value("credit", int64_t{0});
    // A negative price is refused because subtracting it would add coins. A balance equal to the
    // price is enough.
    if (price < 0 || credit < price) {
        return refuse("the balance " + std::to_string(credit) + " does not cover " +
                      std::to_string(price));
    }
    Json records = Records(uid);
    // The number in the id is the count before this record plus one: a player "7" with two records
    // gets "7-3".
    records.push_back(Json{{"id", uid + "-" + std::to_string(records.size() + 1)},
                           {"time", now},
                           {"status", 0},
                           {"country", card["country"]},
                           {"provider", card["provider"]},
                           {"type", Member(card, "type")},
                           {"currency", Member(card, "currency")},
                           {"amount", card.value("amount", 0.0)},
                           {"credit", price}});
    // With a balance of 500 and a price of 200, the ledger entry holds -200 and the resulting 300.
    player->basic["credit"] = credit - price;
    const LedgerEntry entry{"credit", static_cast<double>(-price), "redeem",
                            static_cast<double>(credit - price), now};
    const NamedDocument document{DocumentName(uid), records};
    // Success is sent only after the save; a failed one is answered as a refusal, with no balance
    // message.
    if (!store_.Save(*player, &entry, &document)) {
        return refuse("the server store failed");
    }
    send("S2C_redeem", Json::object(), "");
    send("S2C_update_credit", Json{{"credit", credit - price}}, "");
}

Json GiftService::Records(const std::string& uid) const {
    Json records = store_.Document(DocumentName(uid));
    return records.is_array() ? records : Json::array();
}

std::string GiftService::DocumentName(const std::string& uid) {
    return "gifts/" + uid;
}

}  // namespace DevServer
