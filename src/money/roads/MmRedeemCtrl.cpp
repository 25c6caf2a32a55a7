/*
 * Carries the gift shop's requests to the server and turns the replies into UI events. The sending
 * methods do not wait: answers come later through the handlers that AddServerListener ties to the
 * message names. Nothing is remembered between a request and its reply, so a reply is passed on
 * without being matched to what was asked.
 */
#include "money/roads/MmRedeemCtrl.h"

#include <memory>
#include <vector>

#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/model/MmGlobalCtrl.h"
#include "net/protocol/Basic.h"
#include "net/protocol/C2S_gift_country.h"
#include "net/protocol/C2S_gift_list.h"
#include "net/protocol/C2S_redeem.h"
#include "net/protocol/S2C_gift_country.h"
#include "net/protocol/S2C_redeem.h"

namespace ProjectApp {

void MmRedeemCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    // Each handler casts the base message to the type belonging to this name, so name and handler
    // must stay paired; a wrong pair would make a list handler drop its replies.
    listeners.Add<&MmRedeemCtrl::OnS2C_gift_country>(net, "S2C_gift_country", this);
    listeners.Add<&MmRedeemCtrl::OnS2C_gift_list>(net, "S2C_gift_list", this);
    listeners.Add<&MmRedeemCtrl::OnS2C_redeem>(net, "S2C_redeem", this);
}

void MmRedeemCtrl::FetchCountryList() {
    Protocol::C2S_gift_country().Send();
}

void MmRedeemCtrl::FetchGiftList(const std::string& code) {
    Protocol::C2S_gift_list request;
    request.data.country = code;
    request.Send();
}

bool MmRedeemCtrl::RedeemBeforeCheck(const Protocol::Gifts& gift) const {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    const Protocol::Basic* basic = global != nullptr ? global->basic() : nullptr;
    // A balance equal to the price is enough: 500 credit covers a gift of 500.
    return basic == nullptr || basic->credit >= gift.credit;
}

void MmRedeemCtrl::DoRedeem(const Protocol::Gifts& gift, const std::string& email,
                            const std::string& phone) {
    Protocol::C2S_redeem request;
    request.data.id = gift.id;
    request.data.redeem_email = email;
    // The search gives npos for an empty string as well as for a blank one. A number that passes
    // is sent untrimmed, with any outer spaces.
    const bool blank = phone.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
    request.data.mobile = blank ? std::nullopt : std::optional<std::string>(phone);
    request.Send();
}

void MmRedeemCtrl::OnS2C_gift_country(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_gift_country*>(&message);
    // The tests run from the outside in, since each one dereferences what the one before it proved
    // present. An empty country list causes no event.
    if (reply == nullptr || !reply->data || !reply->data->countries ||
        reply->data->countries->empty()) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_RedeemCountryList,
                               QuorelCore::Payload(*reply->data->countries));
}

// Each gift takes its group's provider.
void MmRedeemCtrl::OnS2C_gift_list(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_gift_list*>(&message);
    if (reply == nullptr || !reply->data || !reply->data->gift_list) {
        return;
    }
    // The groups are flattened in the server's order, so groups of two and three gifts give one
    // list of five.
    std::vector<Protocol::Gifts> gifts;
    for (const Protocol::DiamondTypeCardData& group : *reply->data->gift_list) {
        if (!group.gifts) {
            continue;
        }
        // The loop copies each gift because the message is const: the provider is written to the
        // copy, which then moves into the list.
        for (Protocol::Gifts gift : *group.gifts) {
            gift.provider = group.provider;
            gifts.push_back(std::move(gift));
        }
    }
    if (!gifts.empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_RedeemGiftList,
                                   QuorelCore::Payload(std::move(gifts)));
    }
}

void MmRedeemCtrl::OnS2C_redeem(const QuorelCore::BaseS2CJsonProto& message) {
    // Only the base message's error text is needed here, so there is no cast. Unlike the list
    // handlers, this one dispatches on failure too, with false.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::UpdateUI_RedeemResult,
                               QuorelCore::Payload(message.err.empty()));
}

}  // namespace ProjectApp
