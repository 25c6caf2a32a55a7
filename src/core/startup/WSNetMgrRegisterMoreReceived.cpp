/*
 * Files the record types of the received messages from S2C_lucky_spin to S2C_verify_token with the
 * manager it is given. AutoRegisterProtoType calls it last, after RegisterReceived has filed the
 * names that sort before these.
 */
#include "core/startup/WSNetMgrRegister.h"

#include "net/WSNetMgr.h"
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

// The second half of the received names in order.
void WSNetMgrRegister::RegisterMoreReceived(QuorelCore::WSNetMgr& net) {
    // Picks up right after S2C_invite_wakeup_collect, the last name in RegisterReceived. A new
    // message that sorts before this one belongs there, with its include, so that each name is
    // filed once and the two units stay about equal in size.
    net.RegisterS2CProtoType<S2C_lucky_spin>("S2C_lucky_spin");
    net.RegisterS2CProtoType<S2C_paypaltrial_reduce_time>("S2C_paypaltrial_reduce_time");
    net.RegisterS2CProtoType<S2C_preferences>("S2C_preferences");
    net.RegisterS2CProtoType<S2C_push>("S2C_push");
    net.RegisterS2CProtoType<S2C_ranking_v2>("S2C_ranking_v2");
    net.RegisterS2CProtoType<S2C_redeem>("S2C_redeem");
    net.RegisterS2CProtoType<S2C_redeem_cash>("S2C_redeem_cash");
    net.RegisterS2CProtoType<S2C_redeem_history>("S2C_redeem_history");
    net.RegisterS2CProtoType<S2C_redeem_invite>("S2C_redeem_invite");
    net.RegisterS2CProtoType<S2C_redeem_spec_coin>("S2C_redeem_spec_coin");
    net.RegisterS2CProtoType<S2C_reg_login>("S2C_reg_login");
    net.RegisterS2CProtoType<S2C_reward>("S2C_reward");
    net.RegisterS2CProtoType<S2C_set_personal>("S2C_set_personal");
    net.RegisterS2CProtoType<S2C_timer_add>("S2C_timer_add");
    net.RegisterS2CProtoType<S2C_timer_del>("S2C_timer_del");
    // Unlike its timer neighbours, this message has no C2S request of the same name, so don't look
    // for a C2S_timer_out when tracing it.
    net.RegisterS2CProtoType<S2C_timer_out>("S2C_timer_out");
    net.RegisterS2CProtoType<S2C_timer_sync>("S2C_timer_sync");
    // This is the other name in this half without a matching request; the rest here each share
    // theirs with a C2S record.
    net.RegisterS2CProtoType<S2C_unlogined>("S2C_unlogined");
    net.RegisterS2CProtoType<S2C_update_credit>("S2C_update_credit");
    net.RegisterS2CProtoType<S2C_update_spec_coin>("S2C_update_spec_coin");
    net.RegisterS2CProtoType<S2C_update_usd>("S2C_update_usd");
    net.RegisterS2CProtoType<S2C_user_event>("S2C_user_event");
    net.RegisterS2CProtoType<S2C_user_status>("S2C_user_status");
    net.RegisterS2CProtoType<S2C_verify_code>("S2C_verify_code");
    // The text must keep the exact spelling of the type, prefix included, as the two are joined
    // only by standing on the same line.
    net.RegisterS2CProtoType<S2C_verify_token>("S2C_verify_token");
}

}  // namespace ProjectApp
