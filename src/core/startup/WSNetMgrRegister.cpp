/*
 * Ties each request name to the C++ record type that stands for it and starts the filing of the
 * whole message table. AutoRegisterProtoType fetches the one manager and hands it by reference to
 * three fillers: the requests here, then the two halves of the received messages. This class keeps
 * nothing itself; the outcome of a run is what the manager holds afterwards. A new request needs
 * its type declared by an include as well as a call in RegisterRequests, because the type is a
 * template argument and must be known where the call is compiled.
 */
#include "core/startup/WSNetMgrRegister.h"

#include "net/WSNetMgr.h"
#include "net/protocol/C2S_ad_event.h"
#include "net/protocol/C2S_add_counter.h"
#include "net/protocol/C2S_adwords.h"
#include "net/protocol/C2S_app_promo_task.h"
#include "net/protocol/C2S_broadcast.h"
#include "net/protocol/C2S_clear_push.h"
#include "net/protocol/C2S_common_raffle_extra_info.h"
#include "net/protocol/C2S_common_raffle_history.h"
#include "net/protocol/C2S_common_raffle_pool_buy_ticket.h"
#include "net/protocol/C2S_common_raffle_pool_free_ticket.h"
#include "net/protocol/C2S_consume_IAP_item.h"
#include "net/protocol/C2S_credit2USD.h"
#include "net/protocol/C2S_daily_check_in.h"
#include "net/protocol/C2S_daily_sign_in.h"
#include "net/protocol/C2S_free_chest.h"
#include "net/protocol/C2S_friends_info.h"
#include "net/protocol/C2S_game_finish.h"
#include "net/protocol/C2S_get_common_raffle_reward.h"
#include "net/protocol/C2S_get_counter.h"
#include "net/protocol/C2S_get_preference.h"
#include "net/protocol/C2S_get_verify_code.h"
#include "net/protocol/C2S_gift_country.h"
#include "net/protocol/C2S_gift_list.h"
#include "net/protocol/C2S_heartbeat.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/C2S_invite_wakeup.h"
#include "net/protocol/C2S_invite_wakeup_collect.h"
#include "net/protocol/C2S_invited.h"
#include "net/protocol/C2S_lucky_spin.h"
#include "net/protocol/C2S_paypaltrial_reduce_time.h"
#include "net/protocol/C2S_preferences.h"
#include "net/protocol/C2S_push.h"
#include "net/protocol/C2S_ranking_v2.h"
#include "net/protocol/C2S_redeem.h"
#include "net/protocol/C2S_redeem_cash.h"
#include "net/protocol/C2S_redeem_history.h"
#include "net/protocol/C2S_redeem_invite.h"
#include "net/protocol/C2S_redeem_spec_coin.h"
#include "net/protocol/C2S_reg_login.h"
#include "net/protocol/C2S_reward.h"
#include "net/protocol/C2S_reward_control.h"
#include "net/protocol/C2S_set_personal.h"
#include "net/protocol/C2S_timer_add.h"
#include "net/protocol/C2S_timer_del.h"
#include "net/protocol/C2S_timer_sync.h"
#include "net/protocol/C2S_update_credit.h"
#include "net/protocol/C2S_update_spec_coin.h"
#include "net/protocol/C2S_update_usd.h"
#include "net/protocol/C2S_user_event.h"
#include "net/protocol/C2S_user_status.h"
#include "net/protocol/C2S_verify_code.h"
#include "net/protocol/C2S_verify_token.h"

namespace ProjectApp {

using namespace Protocol;

// Instance() has to yield a live manager by the time this runs, since its result is dereferenced
// straight away. All three fillers get that same object, so requests and received messages end up
// in one place. Leaving out one of the three calls still compiles and simply leaves that group of
// names unfiled.
void WSNetMgrRegister::AutoRegisterProtoType() {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    RegisterRequests(*net);
    RegisterReceived(*net);
    RegisterMoreReceived(*net);
}

// There is one call per message because the type is a compile-time argument and can't be picked in
// a loop over names. Type and text are written separately and the compiler doesn't compare them:
// C2S_redeem_cash as the type with "C2S_redeem" as the text would build and file the record under
// another message's name. After copying a line, change both.
void WSNetMgrRegister::RegisterRequests(QuorelCore::WSNetMgr& net) {
    // Requests and received messages don't pair up one to one. This name, for instance, has no
    // S2C_add_counter among the received names, and the same goes for C2S_clear_push and
    // C2S_game_finish.
    net.RegisterC2SProtoType<C2S_add_counter>("C2S_add_counter");
    // The calls are sorted with the underscore after the letters, so adwords comes before ad_event
    // and invited before invite_wakeup. The includes above sort it before the letters, so compare
    // the two lists by name and not by position.
    net.RegisterC2SProtoType<C2S_adwords>("C2S_adwords");
    net.RegisterC2SProtoType<C2S_ad_event>("C2S_ad_event");
    net.RegisterC2SProtoType<C2S_app_promo_task>("C2S_app_promo_task");
    net.RegisterC2SProtoType<C2S_broadcast>("C2S_broadcast");
    net.RegisterC2SProtoType<C2S_clear_push>("C2S_clear_push");
    net.RegisterC2SProtoType<C2S_common_raffle_extra_info>("C2S_common_raffle_extra_info");
    net.RegisterC2SProtoType<C2S_common_raffle_history>("C2S_common_raffle_history");
    net.RegisterC2SProtoType<C2S_common_raffle_pool_buy_ticket>(
        "C2S_common_raffle_pool_buy_ticket");
    net.RegisterC2SProtoType<C2S_common_raffle_pool_free_ticket>(
        "C2S_common_raffle_pool_free_ticket");
    net.RegisterC2SProtoType<C2S_consume_IAP_item>("C2S_consume_IAP_item");
    net.RegisterC2SProtoType<C2S_credit2USD>("C2S_credit2USD");
    net.RegisterC2SProtoType<C2S_daily_check_in>("C2S_daily_check_in");
    net.RegisterC2SProtoType<C2S_daily_sign_in>("C2S_daily_sign_in");
    net.RegisterC2SProtoType<C2S_free_chest>("C2S_free_chest");
    net.RegisterC2SProtoType<C2S_friends_info>("C2S_friends_info");
    // No include is named after this type; its declaration arrives through one of the other
    // protocol headers. Removing an include that looks unneeded can therefore break this line.
    net.RegisterC2SProtoType<C2S_game_data>("C2S_game_data");
    net.RegisterC2SProtoType<C2S_game_finish>("C2S_game_finish");
    net.RegisterC2SProtoType<C2S_get_common_raffle_reward>("C2S_get_common_raffle_reward");
    net.RegisterC2SProtoType<C2S_get_counter>("C2S_get_counter");
    net.RegisterC2SProtoType<C2S_get_preference>("C2S_get_preference");
    net.RegisterC2SProtoType<C2S_get_verify_code>("C2S_get_verify_code");
    net.RegisterC2SProtoType<C2S_gift_country>("C2S_gift_country");
    net.RegisterC2SProtoType<C2S_gift_list>("C2S_gift_list");
    net.RegisterC2SProtoType<C2S_heartbeat>("C2S_heartbeat");
    net.RegisterC2SProtoType<C2S_info>("C2S_info");
    net.RegisterC2SProtoType<C2S_invited>("C2S_invited");
    net.RegisterC2SProtoType<C2S_invite_wakeup>("C2S_invite_wakeup");
    net.RegisterC2SProtoType<C2S_invite_wakeup_collect>("C2S_invite_wakeup_collect");
    net.RegisterC2SProtoType<C2S_lucky_spin>("C2S_lucky_spin");
    net.RegisterC2SProtoType<C2S_paypaltrial_reduce_time>("C2S_paypaltrial_reduce_time");
    net.RegisterC2SProtoType<C2S_preferences>("C2S_preferences");
    net.RegisterC2SProtoType<C2S_push>("C2S_push");
    net.RegisterC2SProtoType<C2S_ranking_v2>("C2S_ranking_v2");
    net.RegisterC2SProtoType<C2S_redeem>("C2S_redeem");
    net.RegisterC2SProtoType<C2S_redeem_cash>("C2S_redeem_cash");
    net.RegisterC2SProtoType<C2S_redeem_history>("C2S_redeem_history");
    net.RegisterC2SProtoType<C2S_redeem_invite>("C2S_redeem_invite");
    net.RegisterC2SProtoType<C2S_redeem_spec_coin>("C2S_redeem_spec_coin");
    net.RegisterC2SProtoType<C2S_reg_login>("C2S_reg_login");
    net.RegisterC2SProtoType<C2S_reward>("C2S_reward");
    net.RegisterC2SProtoType<C2S_reward_control>("C2S_reward_control");
    net.RegisterC2SProtoType<C2S_set_personal>("C2S_set_personal");
    net.RegisterC2SProtoType<C2S_timer_add>("C2S_timer_add");
    net.RegisterC2SProtoType<C2S_timer_del>("C2S_timer_del");
    net.RegisterC2SProtoType<C2S_timer_sync>("C2S_timer_sync");
    net.RegisterC2SProtoType<C2S_update_credit>("C2S_update_credit");
    net.RegisterC2SProtoType<C2S_update_spec_coin>("C2S_update_spec_coin");
    net.RegisterC2SProtoType<C2S_update_usd>("C2S_update_usd");
    net.RegisterC2SProtoType<C2S_user_event>("C2S_user_event");
    net.RegisterC2SProtoType<C2S_user_status>("C2S_user_status");
    net.RegisterC2SProtoType<C2S_verify_code>("C2S_verify_code");
    net.RegisterC2SProtoType<C2S_verify_token>("C2S_verify_token");
}

}  // namespace ProjectApp
