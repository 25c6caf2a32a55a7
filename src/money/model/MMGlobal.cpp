/*
 * Looks up the money module's models and then fronts sound, toasts, windows, server requests and
 * the timed cash period for the other features. Init has to run first: the info and login getters
 * read the model pointers it stores and give null until then. The static helpers do not depend on
 * it, as they fetch their manager or the preferences on each call and fall back to a default or do
 * nothing when there is none. Tips and the mask open through UI messages, while the builders are
 * returned by value for the caller to fill in.
 */
#include "money/model/MMGlobal.h"

#include <any>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpcardTables.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "money/model/CommonWindowBuilder.h"
#include "money/model/CongratulationBuilder.h"
#include "money/model/RewardAniBuilder.h"
#include "money/model/TextAniBuilder.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/C2S_info.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/windows/CommonMaskUI.h"
#include "presentation/windows/CommonWindowUI.h"
#include "toolkit/Config.h"

namespace ProjectApp {

// The preferences are stored even without a module manager; the two model pointers then keep what
// they had, null at the start.
void MMGlobal::Init(PreferencesMgr* preferences) {
    preferencesMgr = preferences;
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    if (modules == nullptr) {
        return;
    }
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
}

const Protocol::S2C_info_data* MMGlobal::InfoData() const {
    return infoModel != nullptr ? infoModel->infoData.get() : nullptr;
}

const Protocol::S2C_reg_login_data* MMGlobal::LoginData() const {
    return loginModel != nullptr ? loginModel->loginData.get() : nullptr;
}

// Stops with null at the first gap on the way from model to login data to configuration, so a
// caller needs one check. The raw pointer does not keep the configuration alive.
const Protocol::Conf* MMGlobal::conf() const {
    const Protocol::S2C_reg_login_data* login = LoginData();
    return login != nullptr ? login->conf.get() : nullptr;
}

bool MMGlobal::GiftSwitch() {
    return CommonGlobal::Instance()->GiftSwitch();
}

// --- Sound switches ---

bool MMGlobal::isOpenBgm() {
    const QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    return audio != nullptr && audio->IsOpenBGM();
}

void MMGlobal::SetIsOpenBgm(bool isOpen) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->SetIsOpenBGM(isOpen);
    }
}

bool MMGlobal::isOpenSfx() {
    const QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    // Both conditions must hold: with the effects on but the button volume at 0, the answer is
    // false.
    return audio != nullptr && audio->IsOpenEffect() && Toolkit::Config::buttonSoundVolumeScale > 0;
}

void MMGlobal::SetIsOpenSfx(bool isOpen) {
    if (QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance()) {
        audio->SetIsOpenEffect(isOpen);
    }
    // Written even without an audio manager. The scale becomes exactly 1 or 0, so an earlier value
    // such as 0.5 does not come back when the sound is switched off and on.
    Toolkit::Config::buttonSoundVolumeScale = isOpen ? 1.0f : 0.0f;
}

// --- Toasts, tips and the mask ---

void MMGlobal::ShowToast(std::string_view content) {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(content);
    }
}

void MMGlobal::ShowTips(std::string_view content) {
    // Copied into a std::string because a view inside the std::any could outlive its text, and
    // because a receiver must cast to exactly the stored type.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenTipsUI,
                                                       std::any(std::string(content)));
}

void MMGlobal::ShowMask(QuorelCore::UILayerType layer) {
    // Set before the dispatch, so that a handler of the open message already finds the new layer.
    // HideMask leaves the value as it is.
    CommonMaskUI::UILayer = layer;
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_CommonMaskUI_Open);
}

void MMGlobal::HideMask() {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_CommonMaskUI_Close);
}

// --- Builders ---

CommonWindowBuilder MMGlobal::BuildCommonWindow(std::string title, std::string content) {
    // The layer is a static of the window, not part of the builder. Each call puts it back to Top,
    // so a caller that wants another layer has to set it after this call.
    CommonWindowUI::Layer = QuorelCore::UILayerType::Top;
    return CommonWindowBuilder(std::move(title), std::move(content));
}

CongratulationBuilder MMGlobal::BuildCongratulation(std::string reward) {
    auto data = std::make_shared<CommonCongratulateData>();
    data->rewardNumber = std::move(reward);
    return CongratulationBuilder(std::move(data));
}

// A null payload is replaced by a default one, so the builder never starts from null. A given
// payload is shared, not copied.
CongratulationBuilder MMGlobal::BuildCongratulation(std::shared_ptr<CommonCongratulateData> data) {
    return CongratulationBuilder(data ? std::move(data)
                                      : std::make_shared<CommonCongratulateData>());
}

RewardAniBuilder MMGlobal::BuildRewardAni() {
    return RewardAniBuilder();
}

TextAniBuilder MMGlobal::BuildTextAni(float x, float y, std::string text, TextAniType type) {
    return TextAniBuilder(x, y, std::move(text), type);
}

// --- Requests and the coin count-up ---

void MMGlobal::RequestInfo(const std::optional<std::vector<std::string>>& fields) {
    // No list sends nothing, but an empty list still goes out as a request that names no fields.
    if (!fields) {
        return;
    }
    Protocol::C2S_info request;
    request.data.fields = *fields;
    QuorelCore::RequestSender::Send(request);
}

void MMGlobal::RequestBasicInfo() {
    RequestInfo(std::vector<std::string>{Protocol::C2S_info::field_basic});
}

// Sends false to halt the counter before the balance is read. EndAniCredit sends the matching
// true, so each start needs an end on every path of the caller. Without preferences the balance is
// 0.
int32_t MMGlobal::StartAniCredit() {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(false));
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    return prefs != nullptr ? prefs->credit : 0;
}

void MMGlobal::EndAniCredit() {
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_AutoUpdateCredit, std::any(true));
}

// --- The timed cash mode and the sign-in ---

int64_t MMGlobal::AllTime() {
    // The cast comes before the multiplication, so the product is computed in 64 bits.
    return static_cast<int64_t>(Data::MMPaypalConstVOStatic::ActiveTime) *
           Data::MMGpcardTables::SecondsPerDay;
}

bool MMGlobal::IsLessTargetTime() {
    const PreferencesMgr* prefs = PreferencesMgr::Instance();
    // The comparison is strict: when newTime equals AllTime() the period is over. Missing
    // preferences count as over too.
    return prefs != nullptr && prefs->newTime() < AllTime();
}

void MMGlobal::SignCheck() {
    MMGlobal* global = Instance();
    // A call made while the gift switch is off leaves the flag untouched, so the first opening is
    // still due once the switch is on.
    if (!global->IsFirstEnterGame || !GiftSwitch()) {
        return;
    }
    // Cleared before the dispatch, so a listener that calls SignCheck again does not send the
    // message twice.
    global->IsFirstEnterGame = false;
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::SignChangeState);
}

}  // namespace ProjectApp
