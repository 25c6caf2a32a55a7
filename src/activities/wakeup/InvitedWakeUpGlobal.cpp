/*
 * Answers questions about invitations from the user info and login models, which Init looks up.
 * The getters walk from a model to its record at call time and keep no copy, so a replaced record
 * shows on the next call. Three record getters do the null checks that most figures build on. The
 * gift switch from the user info decides whether the cash amounts are computed and whether their
 * texts carry a currency.
 */
#include "activities/wakeup/InvitedWakeUpGlobal.h"

#include <algorithm>
#include <cstdint>

#include "core/module/ModuleMgr.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Invite.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using QuorelCore::TextFormat;

std::string TwoDecimals(double value) {
    return TextFormat::Of("{0:F2}", value);
}

}  // namespace

void InvitedWakeUpGlobal::Init() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    // A missing model or one of another type leaves the pointer null, the same state as before
    // Init, and the getters test for it.
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
}

// The record stays owned by the model's data, so use the pointer at once instead of keeping it
// across an info update.
Protocol::Personal* InvitedWakeUpGlobal::PersonalData() const {
    if (infoModel == nullptr || !infoModel->infoData) {
        return nullptr;
    }
    return infoModel->infoData->personal.get();
}

Protocol::InviteWakeup* InvitedWakeUpGlobal::InviteWakeUpData() const {
    if (infoModel == nullptr || !infoModel->infoData) {
        return nullptr;
    }
    return infoModel->infoData->invite_wakeup.get();
}

Protocol::Conf* InvitedWakeUpGlobal::ConfData() const {
    if (loginModel == nullptr || !loginModel->loginData) {
        return nullptr;
    }
    return loginModel->loginData->conf.get();
}

bool InvitedWakeUpGlobal::Invited() const {
    const Protocol::Personal* personal = PersonalData();
    return personal != nullptr && personal->invited == 1;
}

int32_t InvitedWakeUpGlobal::Summary() const {
    const Protocol::InviteWakeup* wakeup = InviteWakeUpData();
    return wakeup != nullptr && wakeup->summary ? wakeup->summary->count : 0;
}

// Counts the friends who are not active, despite the name: 10 invited with 4 active gives 6.
int32_t InvitedWakeUpGlobal::ActivedNumber() const {
    const Protocol::InviteWakeup* wakeup = InviteWakeUpData();
    if (wakeup == nullptr || !wakeup->summary) {
        return 0;
    }
    // Widened: two server counts far apart must not wrap.
    const int64_t inactive = static_cast<int64_t>(wakeup->summary->count) - wakeup->summary->active;
    // Held to the 32-bit range before narrowing: a difference of 3,000,000,000 comes back as
    // 2,147,483,647. A negative difference inside the range passes unchanged.
    return static_cast<int32_t>(std::clamp<int64_t>(inactive, INT32_MIN, INT32_MAX));
}

int32_t InvitedWakeUpGlobal::SummaryTotal() const {
    const Protocol::InviteWakeup* wakeup = InviteWakeUpData();
    return wakeup != nullptr && wakeup->summary ? wakeup->summary->total : 0;
}

int32_t InvitedWakeUpGlobal::SummaryPending() const {
    const Protocol::InviteWakeup* wakeup = InviteWakeUpData();
    return wakeup != nullptr && wakeup->summary ? wakeup->summary->pending : 0;
}

double InvitedWakeUpGlobal::BeInviteReward() const {
    const Protocol::Conf* conf = ConfData();
    return conf != nullptr && conf->invite ? conf->invite->invited_credit : 0.0;
}

// Needs both the invitation and the redeem settings. A rate of 20 with a USD amount of 0.5 gives
// 10.
double InvitedWakeUpGlobal::InvitedObtain() const {
    const Protocol::Conf* conf = ConfData();
    if (!GiftSwitch() || conf == nullptr || !conf->invite || !conf->redeem_cash) {
        return 0.0;
    }
    return conf->redeem_cash->USD_rate * conf->invite->USD;
}

std::string InvitedWakeUpGlobal::InvitedObtainString() const {
    if (!GiftSwitch()) {
        // With the switch off the amount is already 0, so this formats a zero with no currency in
        // front.
        return TextFormat::DoubleText(InvitedObtain());
    }
    return Currency() + TwoDecimals(InvitedObtain());
}

// With the switch on, the count comes from the invite record, not from the wake-up summary: 10 per
// invitation and 3 invitations give 30, which the string form shows as 30.00 after the currency.
double InvitedWakeUpGlobal::InviteTotalObtain() const {
    return InvitedObtain() * (GiftSwitch() ? InviteCount() : Summary());
}

std::string InvitedWakeUpGlobal::InviteTotalObtainString() const {
    if (!GiftSwitch()) {
        return TextFormat::DoubleText(InviteTotalObtain());
    }
    return Currency() + TwoDecimals(InviteTotalObtain());
}

std::string InvitedWakeUpGlobal::InvitedCode() const {
    if (loginModel == nullptr || !loginModel->loginData) {
        return {};
    }
    return loginModel->loginData->invite_code.value_or("");
}

std::string InvitedWakeUpGlobal::InvitedLink() const {
    const Protocol::Conf* conf = ConfData();
    if (conf == nullptr) {
        return "";
    }
    // The base and the code are joined with no separator, so the base must already end where the
    // code belongs: "a?c=" and "X7" give "a?c=X7".
    const std::string base = conf->share_links ? conf->share_links->more.value_or("") : "";
    return base + InvitedCode();
}

// Reads as off until the basic record has arrived, so the cash amounts stay 0 until then.
bool InvitedWakeUpGlobal::GiftSwitch() const {
    return infoModel != nullptr && infoModel->infoData && infoModel->infoData->basic &&
           infoModel->infoData->basic->gifts_switch;
}

std::string InvitedWakeUpGlobal::Currency() const {
    const Protocol::Conf* conf = ConfData();
    return conf != nullptr && conf->redeem_cash ? conf->redeem_cash->currency.value_or("") : "";
}

int32_t InvitedWakeUpGlobal::InviteCount() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->invite) {
        return 0;
    }
    return infoModel->infoData->invite->count;
}

}  // namespace ProjectApp
