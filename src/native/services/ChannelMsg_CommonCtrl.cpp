/*
 * Carries results from the native channel into the player's profile and the task counts. A sign-in
 * or a verified phone number is written into the personal record held by InfoModel, that record is
 * sent to the server, and a finish message then goes out on CtrlDispatcher. Both paths share the
 * one record, so each request also carries what the other path stored before. Video and share
 * events leave the profile alone and go through CountTask.
 */
#include "native/services/ChannelMsg_CommonCtrl.h"

#include <memory>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/ChannelMsg.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/PreferencesTaskConst.h"
#include "native/AdvertSeams.h"
#include "native/FirebaseUserInfo.h"
#include "native/services/RecordPayload.h"
#include "net/WSNetMgr.h"
#include "net/protocol/C2S_set_personal.h"
#include "net/session/InfoModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::Data::FirebaseUserInfo;

namespace {

constexpr const char* Hidden = "***";

// The counter is a hook that may be unset; in that case the event passes without being counted.
void CountTask(std::string_view taskKey) {
    if (AdvertSeams::saveTaskOffset) {
        AdvertSeams::saveTaskOffset(taskKey, 1);
    }
}

}  // namespace

void ChannelMsg_CommonCtrl::OnInit() {
    // The cast gives null when the model is absent or of another type, so the profile handlers
    // test the pointer before each use. The model is borrowed and not deleted here.
    infoModel = dynamic_cast<InfoModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("InfoModel"));
}

void ChannelMsg_CommonCtrl::AddListener() {
    QuorelCore::ChannelDispatcher* channel = QuorelCore::ChannelDispatcher::Instance();
    listeners.Add<&ChannelMsg_CommonCtrl::LoginBindToken>(channel, ChannelMsg::OnLoginBindToken,
                                                          this);
    listeners.Add<&ChannelMsg_CommonCtrl::BindMobile>(
        channel, QuorelCore::ChannelRawMsg::OnAccountKitMobile, this);
    listeners.Add<&ChannelMsg_CommonCtrl::PlayVedio>(
        channel, QuorelCore::ChannelRawMsg::OnVideoAdRewarded, this);
    listeners.Add<&ChannelMsg_CommonCtrl::OnShareSuccess>(
        channel, QuorelCore::ChannelRawMsg::ShareSuccess, this);
}

// The record goes through text into a separate tree, so masking leaves info as it was and
// LoginBindToken can still copy the real values. A field outside the list below is logged in
// clear, so a new private field has to be added there.
std::string ChannelMsg_CommonCtrl::MaskedRecord(const FirebaseUserInfo& info) {
    QuorelCore::Json tree =
        QuorelCore::SerializeUtil::Parse(QuorelCore::SerializeUtil::ToJson(info));
    for (const char* key : {"firebase_token", "email", "mobile", "id"}) {
        tree[key] = Hidden;
    }
    return QuorelCore::SerializeUtil::Dump(tree);
}

void ChannelMsg_CommonCtrl::LoginBindToken(const QuorelCore::Payload& payload) {
    const FirebaseUserInfo* info = RecordPayload<FirebaseUserInfo>(payload);
    if (info == nullptr) {
        LogUtil::LogWarning("[ChannelMsg_CommonCtrl]LoginBindToken without a sign-in record");
        return;
    }
    // Logged before the success test, so a failed sign-in leaves a line too.
    LogUtil::Log("[ChannelMsg_CommonCtrl]LoginBindToken: " + MaskedRecord(*info));
    if (!info->isSuccess || infoModel == nullptr || !infoModel->infoData) {
        return;
    }
    // A reference to the model's own pointer: a record created below must land in infoData, and a
    // copy of the pointer would leave the model without it.
    std::shared_ptr<Protocol::Personal>& personal = infoModel->infoData->personal;
    if (!personal) {
        personal = std::make_shared<Protocol::Personal>();
    }
    personal->nick = info->nick;
    personal->icon = info->icon;
    personal->sex = info->sex;
    personal->email = info->email;
    personal->firebase_token = info->firebase_token;
    // The fields must be filled before this call, which sends whatever the model holds. The finish
    // message follows at once and does not wait for the server's answer.
    RequsetC2S_set_personal();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindLoginTokenFinish);
}

void ChannelMsg_CommonCtrl::BindMobile(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type; only a std::string matches, not a character pointer.
    const std::string* mobile = std::any_cast<std::string>(&payload);
    if (mobile == nullptr || mobile->empty() || infoModel == nullptr || !infoModel->infoData) {
        return;
    }
    std::shared_ptr<Protocol::Personal>& personal = infoModel->infoData->personal;
    if (!personal) {
        personal = std::make_shared<Protocol::Personal>();
    }
    personal->mobile = *mobile;
    RequsetC2S_set_personal();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::BindMobileFinish);
}

void ChannelMsg_CommonCtrl::RequsetC2S_set_personal() {
    // Checked again although both handlers have done so, because the method is public and can be
    // called before a profile exists.
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->personal) {
        return;
    }
    Protocol::C2S_set_personal request;
    request.SetData(*infoModel->infoData->personal);
    QuorelCore::WSNetMgr::Instance()->Send(request);
}

// The payload is not read: one event counts as one video.
void ChannelMsg_CommonCtrl::PlayVedio(const QuorelCore::Payload& /*payload*/) {
    CountTask(Data::PreferencesTaskConst::Watch_N_videos);
}

void ChannelMsg_CommonCtrl::OnShareSuccess(const QuorelCore::Payload& payload) {
    // A payload without a bool is logged as a warning, while a bool of false is an ordinary
    // unfinished share and passes silently.
    const bool* shared = std::any_cast<bool>(&payload);
    if (shared == nullptr) {
        LogUtil::LogWarning("[ChannelMsg_CommonCtrl]OnShareSuccess without a flag; not counted");
        return;
    }
    if (*shared) {
        CountTask(Data::PreferencesTaskConst::Have_N_share);
    }
}

}  // namespace ProjectApp
