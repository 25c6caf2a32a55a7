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
#include "net/protocol/S2C_lucky_spin.h"
#include "net/protocol/S2C_paypaltrial_reduce_time.h"
#include "net/protocol/S2C_preferences.h"
#include "net/protocol/S2C_push.h"
#include "net/protocol/S2C_ranking_v2.h"
#include "net/protocol/S2C_redeem.h"
#include "net/protocol/S2C_redeem_cash.h"
#include "net/protocol/S2C_redeem_history.h"
#include "net/protocol/S2C_redeem_invite.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/protocol/S2C_reg_login.h"
#include "net/protocol/S2C_reward.h"
#include "net/protocol/S2C_set_personal.h"
#include "net/protocol/S2C_timer_add.h"
#include "net/protocol/S2C_timer_del.h"
#include "net/protocol/S2C_timer_out.h"
#include "net/protocol/S2C_timer_sync.h"
#include "net/protocol/S2C_unlogined.h"
#include "net/protocol/S2C_update_credit.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/protocol/S2C_update_usd.h"
#include "net/protocol/S2C_user_event.h"
#include "net/protocol/S2C_user_status.h"
#include "net/protocol/S2C_verify_code.h"
#include "net/protocol/S2C_verify_token.h"

namespace ProjectApp {

using namespace Protocol;

void WSNetMgrRegister::AutoRegisterProtoType() {
    QuorelCore::WSNetMgr* net = QuorelCore::WSNetMgr::Instance();
    net->RegisterC2SProtoType<C2S_add_counter>("C2S_add_counter");
    net->RegisterC2SProtoType<C2S_adwords>("C2S_adwords");
    net->RegisterC2SProtoType<C2S_ad_event>("C2S_ad_event");
    net->RegisterC2SProtoType<C2S_app_promo_task>("C2S_app_promo_task");
    net->RegisterC2SProtoType<C2S_broadcast>("C2S_broadcast");
    net->RegisterC2SProtoType<C2S_clear_push>("C2S_clear_push");
    net->RegisterC2SProtoType<C2S_common_raffle_extra_info>("C2S_common_raffle_extra_info");
    net->RegisterC2SProtoType<C2S_common_raffle_history>("C2S_common_raffle_history");
    net->RegisterC2SProtoType<C2S_common_raffle_pool_buy_ticket>(
        "C2S_common_raffle_pool_buy_ticket");
    net->RegisterC2SProtoType<C2S_common_raffle_pool_free_ticket>(
        "C2S_common_raffle_pool_free_ticket");
    net->RegisterC2SProtoType<C2S_consume_IAP_item>("C2S_consume_IAP_item");
    net->RegisterC2SProtoType<C2S_credit2USD>("C2S_credit2USD");
    net->RegisterC2SProtoType<C2S_daily_check_in>("C2S_daily_check_in");
    net->RegisterC2SProtoType<C2S_daily_sign_in>("C2S_daily_sign_in");
    net->RegisterC2SProtoType<C2S_free_chest>("C2S_free_chest");
    net->RegisterC2SProtoType<C2S_friends_info>("C2S_friends_info");
    net->RegisterC2SProtoType<C2S_game_data>("C2S_game_data");
    net->RegisterC2SProtoType<C2S_game_finish>("C2S_game_finish");
    net->RegisterC2SProtoType<C2S_get_common_raffle_reward>("C2S_get_common_raffle_reward");
    net->RegisterC2SProtoType<C2S_get_counter>("C2S_get_counter");
    net->RegisterC2SProtoType<C2S_get_preference>("C2S_get_preference");
    net->RegisterC2SProtoType<C2S_get_verify_code>("C2S_get_verify_code");
    net->RegisterC2SProtoType<C2S_gift_country>("C2S_gift_country");
    net->RegisterC2SProtoType<C2S_gift_list>("C2S_gift_list");
    net->RegisterC2SProtoType<C2S_heartbeat>("C2S_heartbeat");
    net->RegisterC2SProtoType<C2S_info>("C2S_info");
    net->RegisterC2SProtoType<C2S_invited>("C2S_invited");
    net->RegisterC2SProtoType<C2S_invite_wakeup>("C2S_invite_wakeup");
    net->RegisterC2SProtoType<C2S_invite_wakeup_collect>("C2S_invite_wakeup_collect");
    net->RegisterC2SProtoType<C2S_lucky_spin>("C2S_lucky_spin");
    net->RegisterC2SProtoType<C2S_paypaltrial_reduce_time>("C2S_paypaltrial_reduce_time");
    net->RegisterC2SProtoType<C2S_preferences>("C2S_preferences");
    net->RegisterC2SProtoType<C2S_push>("C2S_push");
    net->RegisterC2SProtoType<C2S_ranking_v2>("C2S_ranking_v2");
    net->RegisterC2SProtoType<C2S_redeem>("C2S_redeem");
    net->RegisterC2SProtoType<C2S_redeem_cash>("C2S_redeem_cash");
    net->RegisterC2SProtoType<C2S_redeem_history>("C2S_redeem_history");
    net->RegisterC2SProtoType<C2S_redeem_invite>("C2S_redeem_invite");
    net->RegisterC2SProtoType<C2S_redeem_spec_coin>("C2S_redeem_spec_coin");
    net->RegisterC2SProtoType<C2S_reg_login>("C2S_reg_login");
    net->RegisterC2SProtoType<C2S_reward>("C2S_reward");
    net->RegisterC2SProtoType<C2S_reward_control>("C2S_reward_control");
    net->RegisterC2SProtoType<C2S_set_personal>("C2S_set_personal");
    net->RegisterC2SProtoType<C2S_timer_add>("C2S_timer_add");
    net->RegisterC2SProtoType<C2S_timer_del>("C2S_timer_del");
    net->RegisterC2SProtoType<C2S_timer_sync>("C2S_timer_sync");
    net->RegisterC2SProtoType<C2S_update_credit>("C2S_update_credit");
    net->RegisterC2SProtoType<C2S_update_spec_coin>("C2S_update_spec_coin");
    net->RegisterC2SProtoType<C2S_update_usd>("C2S_update_usd");
    net->RegisterC2SProtoType<C2S_user_event>("C2S_user_event");
    net->RegisterC2SProtoType<C2S_user_status>("C2S_user_status");
    net->RegisterC2SProtoType<C2S_verify_code>("C2S_verify_code");
    net->RegisterC2SProtoType<C2S_verify_token>("C2S_verify_token");
    net->RegisterS2CProtoType<S2C_app_promo_task>("S2C_app_promo_task");
    net->RegisterS2CProtoType<S2C_broadcast>("S2C_broadcast");
    net->RegisterS2CProtoType<S2C_common_raffle_extra_info>("S2C_common_raffle_extra_info");
    net->RegisterS2CProtoType<S2C_common_raffle_history>("S2C_common_raffle_history");
    net->RegisterS2CProtoType<S2C_common_raffle_pool_buy_ticket>(
        "S2C_common_raffle_pool_buy_ticket");
    net->RegisterS2CProtoType<S2C_common_raffle_pool_free_ticket>(
        "S2C_common_raffle_pool_free_ticket");
    net->RegisterS2CProtoType<S2C_consume_IAP_item>("S2C_consume_IAP_item");
    net->RegisterS2CProtoType<S2C_credit2USD>("S2C_credit2USD");
    net->RegisterS2CProtoType<S2C_daily_check_in>("S2C_daily_check_in");
    net->RegisterS2CProtoType<S2C_daily_sign_in>("S2C_daily_sign_in");
    net->RegisterS2CProtoType<S2C_except>("S2C_except");
    net->RegisterS2CProtoType<S2C_free_chest>("S2C_free_chest");
    net->RegisterS2CProtoType<S2C_friends_info>("S2C_friends_info");
    net->RegisterS2CProtoType<S2C_game_award_times>("S2C_game_award_times");
    net->RegisterS2CProtoType<S2C_get_common_raffle_reward>("S2C_get_common_raffle_reward");
    net->RegisterS2CProtoType<S2C_get_counter>("S2C_get_counter");
    net->RegisterS2CProtoType<S2C_get_preference>("S2C_get_preference");
    net->RegisterS2CProtoType<S2C_get_verify_code>("S2C_get_verify_code");
    net->RegisterS2CProtoType<S2C_gift_country>("S2C_gift_country");
    net->RegisterS2CProtoType<S2C_gift_list>("S2C_gift_list");
    net->RegisterS2CProtoType<S2C_heartbeat>("S2C_heartbeat");
    net->RegisterS2CProtoType<S2C_info>("S2C_info");
    net->RegisterS2CProtoType<S2C_invited>("S2C_invited");
    net->RegisterS2CProtoType<S2C_invite_wakeup>("S2C_invite_wakeup");
    net->RegisterS2CProtoType<S2C_invite_wakeup_collect>("S2C_invite_wakeup_collect");
    net->RegisterS2CProtoType<S2C_lucky_spin>("S2C_lucky_spin");
    net->RegisterS2CProtoType<S2C_paypaltrial_reduce_time>("S2C_paypaltrial_reduce_time");
    net->RegisterS2CProtoType<S2C_preferences>("S2C_preferences");
    net->RegisterS2CProtoType<S2C_push>("S2C_push");
    net->RegisterS2CProtoType<S2C_ranking_v2>("S2C_ranking_v2");
    net->RegisterS2CProtoType<S2C_redeem>("S2C_redeem");
    net->RegisterS2CProtoType<S2C_redeem_cash>("S2C_redeem_cash");
    net->RegisterS2CProtoType<S2C_redeem_history>("S2C_redeem_history");
    net->RegisterS2CProtoType<S2C_redeem_invite>("S2C_redeem_invite");
    net->RegisterS2CProtoType<S2C_redeem_spec_coin>("S2C_redeem_spec_coin");
    net->RegisterS2CProtoType<S2C_reg_login>("S2C_reg_login");
    net->RegisterS2CProtoType<S2C_reward>("S2C_reward");
    net->RegisterS2CProtoType<S2C_set_personal>("S2C_set_personal");
    net->RegisterS2CProtoType<S2C_timer_add>("S2C_timer_add");
    net->RegisterS2CProtoType<S2C_timer_del>("S2C_timer_del");
    net->RegisterS2CProtoType<S2C_timer_out>("S2C_timer_out");
    net->RegisterS2CProtoType<S2C_timer_sync>("S2C_timer_sync");
    net->RegisterS2CProtoType<S2C_unlogined>("S2C_unlogined");
    net->RegisterS2CProtoType<S2C_update_credit>("S2C_update_credit");
    net->RegisterS2CProtoType<S2C_update_spec_coin>("S2C_update_spec_coin");
    net->RegisterS2CProtoType<S2C_update_usd>("S2C_update_usd");
    net->RegisterS2CProtoType<S2C_user_event>("S2C_user_event");
    net->RegisterS2CProtoType<S2C_user_status>("S2C_user_status");
    net->RegisterS2CProtoType<S2C_verify_code>("S2C_verify_code");
    net->RegisterS2CProtoType<S2C_verify_token>("S2C_verify_token");
}

}  // namespace ProjectApp
