#include "net/InfoCtrl.h"

#include <exception>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/ModelDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/ModelMsg.h"
#include "native/Channel.h"
#include "net/NetModuleFactories.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_set_personal.h"
#include "net/protocol/S2C_invited.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::CtrlDispatcher;
using QuorelCore::Json;

namespace {

// The members under data.basic of a received text; null when it carries none or does not parse.
Json RawBasic(const std::string& rawJson) {
    if (rawJson.empty()) {
        return Json();
    }
    try {
        const Json tree = QuorelCore::SerializeUtil::Parse(rawJson);
        const auto data = tree.find("data");
        if (data == tree.end() || !data->is_object()) {
            return Json();
        }
        const auto basic = data->find("basic");
        return basic != data->end() && basic->is_object() ? *basic : Json();
    } catch (const std::exception&) {
        return Json();
    }
}

bool Has(const Json& object, const char* key) {
    return object.is_object() && object.contains(key);
}

}  // namespace

void InfoCtrl::OnInit() {
    instance = this;
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    model = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
}

void InfoCtrl::OnDispose() {
    if (instance == this) {
        instance = nullptr;
    }
}

void InfoCtrl::AddServerListener() {
    QuorelCore::WSNetDispatcher* net = QuorelCore::WSNetDispatcher::Instance();
    listeners.AddPriority<&InfoCtrl::OnS2C_info>(net, "S2C_info", this);
    listeners.AddPriority<&InfoCtrl::OnS2C_invited>(net, "S2C_invited", this);
}

void InfoCtrl::MergeBasic(const Protocol::Basic& received, const std::string& rawJson) {
    std::shared_ptr<Protocol::Basic>& held = model->infoData->basic;
    if (!held) {
        held = std::make_shared<Protocol::Basic>();
    }
    if (received.daily_check_in) {
        held->daily_check_in = received.daily_check_in;
    }
    if (received.REDEEM_INVITEs) {
        held->REDEEM_INVITEs = received.REDEEM_INVITEs;
    }
    if (received.IAP_items) {
        held->IAP_items = received.IAP_items;
    }
    const Json raw = RawBasic(rawJson);
    if (Has(raw, "USD")) {
        held->USD = received.USD;
    }
    if (Has(raw, "IDP")) {
        held->IDP = received.IDP;
    }
    if (Has(raw, "gifts_switch") && held->gifts_switch != received.gifts_switch) {
        held->gifts_switch = received.gifts_switch;
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_GiftSwitchChange);
    }
    if (Has(raw, "SPEC_COIN")) {
        held->SPEC_COIN = received.SPEC_COIN;
        QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateSpecCoin);
    }
}

void InfoCtrl::OnS2C_info(const QuorelCore::BaseS2CJsonProto& message) {
    const auto* info = dynamic_cast<const Protocol::S2C_info*>(&message);
    if (info == nullptr || !info->err.empty() || model == nullptr) {
        return;
    }
    if (info->data) {
        const Protocol::S2C_info_data& data = *info->data;
        Protocol::S2C_info_data& held = *model->infoData;
        if (data.invite) {
            held.invite = data.invite;
            CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_InviteCountChange,
                                                 QuorelCore::Payload(data.invite->count));
        }
        if (data.invite_wakeup) {
            held.invite_wakeup = data.invite_wakeup;
        }
        if (data.basic) {
            MergeBasic(*data.basic, info->json);
        }
        if (data.gifts) {
            held.gifts = data.gifts;
        }
        if (data.redeem_cashes) {
            held.redeem_cashes = data.redeem_cashes;
        }
        if (data.personal) {
            held.personal = data.personal;
        }
        if (data.rank_commision) {
            held.rank_commision = data.rank_commision;
            CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_RankCommissionChange,
                                                 QuorelCore::Payload(data.rank_commision));
        }
        if (data.SPEC_COINs) {
            held.SPEC_COINs = data.SPEC_COINs;
        }
        if (data.SPEC_COIN_records) {
            held.SPEC_COIN_records = data.SPEC_COIN_records;
        }
        if (data.redeem_spec_coin_history) {
            held.redeem_spec_coin_history = data.redeem_spec_coin_history;
        }
    }
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
}

void InfoCtrl::InitInfoData(const std::shared_ptr<Protocol::S2C_reg_login>& reply,
                            const std::shared_ptr<Protocol::Basic>& previous) {
    if (model == nullptr || !reply || !reply->data) {
        return;
    }
    const Protocol::S2C_reg_login_data& data = *reply->data;
    // The held basic is the reply's own record already, so its merge would take nothing; what a
    // relogin changed against the record held before is announced instead.
    if (data.basic && previous && previous != data.basic) {
        AnnounceReloginChanges(*previous, *data.basic, reply->json);
    }
    if (data.extra_fields) {
        MergeExtraFields(*data.extra_fields);
    }
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated, QuorelCore::Payload(reply));
}

void InfoCtrl::AnnounceReloginChanges(const Protocol::Basic& previous,
                                      const Protocol::Basic& received,
                                      const std::string& rawJson) const {
    const Json raw = RawBasic(rawJson);
    if (Has(raw, "gifts_switch") && previous.gifts_switch != received.gifts_switch) {
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_GiftSwitchChange);
    }
    if (Has(raw, "SPEC_COIN")) {
        const std::string before =
            previous.SPEC_COIN ? QuorelCore::SerializeUtil::ToJson(*previous.SPEC_COIN) : "null";
        const std::string after =
            received.SPEC_COIN ? QuorelCore::SerializeUtil::ToJson(*received.SPEC_COIN) : "null";
        if (before != after) {
            QuorelCore::ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateSpecCoin);
        }
    }
}

void InfoCtrl::MergeExtraFields(const Protocol::S2C_info_data& extra) {
    Protocol::S2C_info_data& held = *model->infoData;
    if (extra.invite) {
        held.invite = extra.invite;
    }
    if (extra.invite_wakeup) {
        held.invite_wakeup = extra.invite_wakeup;
    }
    if (extra.gifts) {
        held.gifts = extra.gifts;
    }
    if (extra.redeem_cashes) {
        held.redeem_cashes = extra.redeem_cashes;
    }
    if (extra.personal) {
        held.personal = extra.personal;
    }
    if (extra.rank_commision) {
        held.rank_commision = extra.rank_commision;
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Module_RankCommissionChange,
                                             QuorelCore::Payload(extra.rank_commision));
    }
    if (extra.redeem_spec_coin_history) {
        held.redeem_spec_coin_history = extra.redeem_spec_coin_history;
    }
    if (extra.SPEC_COINs) {
        held.SPEC_COINs = extra.SPEC_COINs;
    }
    if (extra.SPEC_COIN_records) {
        held.SPEC_COIN_records = extra.SPEC_COIN_records;
    }
}

void InfoCtrl::OnS2C_invited(const QuorelCore::BaseS2CJsonProto& message) {
    if (!message.err.empty() || model == nullptr) {
        return;
    }
    // The count of invited friends is the one part taken; it is read from the received text.
    try {
        const Json tree = QuorelCore::SerializeUtil::Parse(message.json);
        const auto data = tree.find("data");
        if (data != tree.end() && data->is_object() && data->contains("invited") &&
            model->infoData->personal) {
            model->infoData->personal->invited = data->at("invited").get<int32_t>();
        }
    } catch (const std::exception& e) {
        LogUtil::LogWarning("[InfoCtrl]S2C_invited refused: " + LogUtil::ExceptionText(e));
        return;
    }
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
}

void InfoCtrl::SendFirebaseTokenToServer() {
    Protocol::C2S_set_personal request;
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        std::string token = channel->getFirebaseToken();
        if (!token.empty()) {
            request.data.firebase_token = std::move(token);
        }
    }
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeInfoCtrl() {
    return std::make_unique<InfoCtrl>();
}

}  // namespace ProjectApp
