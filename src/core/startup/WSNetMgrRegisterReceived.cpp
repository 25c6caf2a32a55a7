/*
 * Files the record types of the received messages from S2C_app_promo_task to
 * S2C_invite_wakeup_collect with the manager it is given. AutoRegisterProtoType calls it between
 * the requests and RegisterMoreReceived, which takes the remaining names.
 */
#include "core/startup/WSNetMgrRegister.h"

#include "net/WSNetMgr.h"
#include "net/protocol/S2C_app_promo_task.h"
#include "net/protocol/S2C_broadcast.h"
#include "net/protocol/S2C_common_raffle_extra_info.h"
#include "net/protocol/S2C_common_raffle_history.h"
#include "net/protocol/S2C_common_raffle_pool_buy_ticket.h"
#include "net/protocol/S2C_common_raffle_pool_free_ticket.h"
#include "net/protocol/S2C_consume_IAP_item.h"
#include "net/protocol/S2C_credit2USD.h"
#include "net/protocol/S2C_daily_check_in.h"
#include "net/protocol/S2C_daily_sign_in.h"
#include "net/protocol/S2C_except.h"
#include "net/protocol/S2C_free_chest.h"
#include "net/protocol/S2C_friends_info.h"
#include "net/protocol/S2C_game_award_times.h"
#include "net/protocol/S2C_get_common_raffle_reward.h"
#include "net/protocol/S2C_get_counter.h"
#include "net/protocol/S2C_get_preference.h"
#include "net/protocol/S2C_get_verify_code.h"
#include "net/protocol/S2C_gift_country.h"
#include "net/protocol/S2C_gift_list.h"
#include "net/protocol/S2C_heartbeat.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_invite_wakeup.h"
#include "net/protocol/S2C_invite_wakeup_collect.h"
#include "net/protocol/S2C_invited.h"

namespace ProjectApp {

using namespace Protocol;

// The first half of the received names in order (each decoder is compiled where it is filed,
// and all of them in one unit would need well over 1 GB of compiler memory).
void WSNetMgrRegister::RegisterReceived(QuorelCore::WSNetMgr& net) {
    // Each call instantiates the registration template for one record, which is where the compile
    // cost of this unit comes from. Moving many names over from the other half brings that cost
    // back into a single unit.
    net.RegisterS2CProtoType<S2C_app_promo_task>("S2C_app_promo_task");
    net.RegisterS2CProtoType<S2C_broadcast>("S2C_broadcast");
    net.RegisterS2CProtoType<S2C_common_raffle_extra_info>("S2C_common_raffle_extra_info");
    net.RegisterS2CProtoType<S2C_common_raffle_history>("S2C_common_raffle_history");
    net.RegisterS2CProtoType<S2C_common_raffle_pool_buy_ticket>(
        "S2C_common_raffle_pool_buy_ticket");
    net.RegisterS2CProtoType<S2C_common_raffle_pool_free_ticket>(
        "S2C_common_raffle_pool_free_ticket");
    net.RegisterS2CProtoType<S2C_consume_IAP_item>("S2C_consume_IAP_item");
    net.RegisterS2CProtoType<S2C_credit2USD>("S2C_credit2USD");
    net.RegisterS2CProtoType<S2C_daily_check_in>("S2C_daily_check_in");
    net.RegisterS2CProtoType<S2C_daily_sign_in>("S2C_daily_sign_in");
    // No request is called C2S_except, so this message can't be traced back to a request by
    // swapping the prefix.
    net.RegisterS2CProtoType<S2C_except>("S2C_except");
    net.RegisterS2CProtoType<S2C_free_chest>("S2C_free_chest");
    net.RegisterS2CProtoType<S2C_friends_info>("S2C_friends_info");
    // This one has no request of its own name either; it and S2C_except are the two such cases in
    // this half.
    net.RegisterS2CProtoType<S2C_game_award_times>("S2C_game_award_times");
    net.RegisterS2CProtoType<S2C_get_common_raffle_reward>("S2C_get_common_raffle_reward");
    net.RegisterS2CProtoType<S2C_get_counter>("S2C_get_counter");
    net.RegisterS2CProtoType<S2C_get_preference>("S2C_get_preference");
    net.RegisterS2CProtoType<S2C_get_verify_code>("S2C_get_verify_code");
    net.RegisterS2CProtoType<S2C_gift_country>("S2C_gift_country");
    net.RegisterS2CProtoType<S2C_gift_list>("S2C_gift_list");
    net.RegisterS2CProtoType<S2C_heartbeat>("S2C_heartbeat");
    net.RegisterS2CProtoType<S2C_info>("S2C_info");
    // As in the request table, the underscore sorts after the letters, which puts invited ahead of
    // invite_wakeup although the includes have them the other way round.
    net.RegisterS2CProtoType<S2C_invited>("S2C_invited");
    net.RegisterS2CProtoType<S2C_invite_wakeup>("S2C_invite_wakeup");
    // This is the end of the first half. The next name in order, S2C_lucky_spin, opens
    // RegisterMoreReceived, so a message that sorts between the two can go at either edge but in
    // one of them only.
    net.RegisterS2CProtoType<S2C_invite_wakeup_collect>("S2C_invite_wakeup_collect");
}

}  // namespace ProjectApp
