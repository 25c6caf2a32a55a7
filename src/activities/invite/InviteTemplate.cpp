/*
 * Runs the invite page: shows what arrives over the UI dispatcher and passes button presses to the
 * controllers or the platform channel. ApplyTemplateFields reads the part names, Awake resolves
 * them to widgets, OnEnable subscribes to the updates, and Start binds the buttons and asks for
 * the invitation counts. The last config received is kept in m_config; copying, sharing and the
 * success toast do nothing until it has arrived.
 */
#include "activities/invite/InviteTemplate.h"

#include <string>

#include "activities/invite/InviteInfoData.h"
#include "activities/invite/MmInviteCtrl.h"
#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/LanguageCtrl.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "money/common/GameStringConst.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/tools/StringUtils.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {
namespace {

using Mm::Scripts::GameStringConst;
using Mm::Scripts::StringUtils;

// A widget that is missing from the template or already gone is skipped, so callers need not
// check.
void SetText(const Engine::Ref<Canvas::Text>& field, std::string text) {
    if (Canvas::Text* shown = field.Get()) {
        shown->text = std::move(text);
    }
}

void Toast(const std::string& text) {
    // Without a current channel the message is dropped.
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(text);
    }
}

std::string Lang(std::string_view key) {
    LanguageCtrl* language = LanguageCtrl::Instance();
    // With no language controller the key itself is shown, so the text is never blank for that
    // reason.
    return language != nullptr ? language->Get(key) : std::string(key);
}

}  // namespace

void InviteTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    // These names must stay in step with the lookups in Awake; a part renamed in one place only
    // would not be found.
    m_parts.Read(fields,
                 {"inviteCodeText", "inviteLinkText", "beInviteCoinsText", "inviteCoinsText",
                  "friendsAndCoinsText", "inviteCodeCoinsText", "copyInviteCodeBtn",
                  "copyInviteLinkBtn", "inviteFriendsBtn", "inviteCodeGetBtn", "redeemBtn",
                  "inviteCodeObj", "inviteCodeInputField"});
}

void InviteTemplate::Awake() {
    inviteCodeText = m_parts.Get<Canvas::Text>(*this, "inviteCodeText");
    inviteLinkText = m_parts.Get<Canvas::Text>(*this, "inviteLinkText");
    beInviteCoinsText = m_parts.Get<Canvas::Text>(*this, "beInviteCoinsText");
    inviteCoinsText = m_parts.Get<Canvas::Text>(*this, "inviteCoinsText");
    friendsAndCoinsText = m_parts.Get<Canvas::Text>(*this, "friendsAndCoinsText");
    inviteCodeCoinsText = m_parts.Get<Canvas::Text>(*this, "inviteCodeCoinsText");
    copyInviteCodeBtn = m_parts.Get<Canvas::Button>(*this, "copyInviteCodeBtn");
    copyInviteLinkBtn = m_parts.Get<Canvas::Button>(*this, "copyInviteLinkBtn");
    inviteFriendsBtn = m_parts.Get<Canvas::Button>(*this, "inviteFriendsBtn");
    inviteCodeGetBtn = m_parts.Get<Canvas::Button>(*this, "inviteCodeGetBtn");
    redeemBtn = m_parts.Get<Canvas::Button>(*this, "redeemBtn");
    // Taken as a whole object rather than a component, because the code entry is shown and hidden
    // as one.
    inviteCodeObj = m_parts.Object(*this, "inviteCodeObj");
    inviteCodeInputField = m_parts.Get<Canvas::InputField>(*this, "inviteCodeInputField");
}

void InviteTemplate::OnEnable() {
    // Subscribed here and dropped in OnDisable, so a disabled page gets no updates and enabling it
    // again does not subscribe twice.
    QuorelCore::UICtrlDispatcher* bus = QuorelCore::UICtrlDispatcher::Instance();
    m_listeners.Add<&InviteTemplate::OnUpdateUI_InviteConfig>(bus, UICtrlMsg::UpdateUI_InviteConfig,
                                                              this);
    m_listeners.Add<&InviteTemplate::OnUpdateUI_InviteInfo>(bus, UICtrlMsg::UpdateUI_InviteInfo,
                                                            this);
    m_listeners.Add<&InviteTemplate::OnUpdateUI_BeInviteStatus>(
        bus, UICtrlMsg::UpdateUI_BeInviteStatus, this);
    m_listeners.Add<&InviteTemplate::OnUpdateUI_GiftSwitch>(bus, UICtrlMsg::UpdateUI_GiftSwitch,
                                                            this);
}

void InviteTemplate::OnDisable() {
    m_listeners.RemoveAll();
}

void InviteTemplate::Start() {
    BaseTemplate::Start();
    ShowToolbar();
    BindButtons();
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        mmInviteCtrl = dynamic_cast<MmInviteCtrl*>(registry->GetCtrl("MmInviteCtrl"));
        mmGlobalCtrl = dynamic_cast<MmGlobalCtrl*>(registry->GetCtrl("MmGlobalCtrl"));
    }
    if (mmInviteCtrl != nullptr) {
        if (Engine::SceneObject* entry = inviteCodeObj.Get()) {
            // This sets the entry's first state only; a code accepted while the page is open hides
            // it in OnUpdateUI_BeInviteStatus.
            entry->SetActive(!mmInviteCtrl->isInvited());
        }
        // The counts are not read here; they reach the page through OnUpdateUI_InviteInfo.
        mmInviteCtrl->fetchInviteInfo();
    }
    // Sets the redeem button's first state; later changes of the switch come through
    // OnUpdateUI_GiftSwitch.
    if (mmGlobalCtrl != nullptr) {
        if (Canvas::Button* button = redeemBtn.Get()) {
            button->GetSceneObject()->SetActive(mmGlobalCtrl->giftSwitch());
        }
    }
}

void InviteTemplate::OnDestroy() {
    BaseTemplate::OnDestroy();
    // Repeats the removal in OnDisable, so that no subscription made with this page's pointer
    // outlives it.
    m_listeners.RemoveAll();
}

void InviteTemplate::BindButtons() {
    // The click handlers hold this reference instead of a raw pointer and look the page up on
    // every click, so a click that comes after the page is gone does nothing.
    Engine::Ref<InviteTemplate> self(this);
    const auto bind = [&self](const Engine::Ref<Canvas::Button>& button,
                              void (InviteTemplate::*handler)()) {
        // A button absent from the template is left unbound, and the others still work.
        if (Canvas::Button* found = button.Get()) {
            found->onClick.AddListener([self, handler] {
                if (InviteTemplate* page = self.Get()) {
                    (page->*handler)();
                }
            });
        }
    };
    bind(copyInviteCodeBtn, &InviteTemplate::OnCopyInviteCodeBtnClick);
    bind(copyInviteLinkBtn, &InviteTemplate::OnCopyInviteLinkBtnClick);
    bind(inviteFriendsBtn, &InviteTemplate::OnInviteFriendsBtnClick);
    bind(inviteCodeGetBtn, &InviteTemplate::OnInviteCodeGetBtnClick);
    bind(redeemBtn, &InviteTemplate::OnRedeemBtnClick);
}

void InviteTemplate::OnUpdateUI_InviteConfig(const QuorelCore::Payload& payload) {
    // The payload must hold exactly this type. Anything else is logged, and the texts and the kept
    // config stay unchanged.
    const auto* config = std::any_cast<InviteConfigData>(&payload);
    if (config == nullptr) {
        LogUtil::LogWarning(BadConfig);
        return;
    }
    // Copied, because the payload is only lent for this call while the button handlers need the
    // values later.
    m_config = *config;
    SetText(inviteCodeText, config->inviteCode);
    SetText(inviteLinkText, config->inviteLink);
    // The two rewards are easy to swap. With beInvitedReward 50 and inviteReward 20, this line
    // promises the player 50 for a friend, while the friend's line and the code entry's line below
    // both say 20.
    SetText(beInviteCoinsText,
            StringUtils::GetString(GameStringConst::you_will_get_x_coins, config->beInvitedReward));
    SetText(inviteCoinsText,
            StringUtils::GetString(
                GameStringConst::You_friend_will_get_x_coins_with_your_invitation_code,
                config->inviteReward));
    SetText(inviteCodeCoinsText,
            StringUtils::GetString(GameStringConst::Input_referral_code_to_get_x_coins,
                                   config->inviteReward));
}

void InviteTemplate::OnUpdateUI_InviteInfo(const QuorelCore::Payload& payload) {
    const auto* info = std::any_cast<InviteInfoData>(&payload);
    if (info == nullptr) {
        LogUtil::LogWarning(BadInfo);
        return;
    }
    // The argument order follows the sentence, friends first and coins second: a count of 3 and 60
    // coins reads as 3 friends and 60 coins.
    SetText(
        friendsAndCoinsText,
        StringUtils::GetString(GameStringConst::You_have_x_invited_friends_get_x_coins_from_them,
                               info->inviteCount, info->inviteCoin));
}

void InviteTemplate::OnUpdateUI_BeInviteStatus(const QuorelCore::Payload& payload) {
    const auto* accepted = std::any_cast<bool>(&payload);
    if (accepted == nullptr) {
        LogUtil::LogWarning(BadStatus);
    }
    // A payload that is not a bool counts as a refusal: it is logged, the failure toast appears,
    // and the code entry stays visible for another try.
    if (accepted == nullptr || !*accepted) {
        Toast(Lang(FailedKey));
        return;
    }
    if (Engine::SceneObject* entry = inviteCodeObj.Get()) {
        entry->SetActive(false);
    }
    // The reward in the toast comes from the config, so without one the entry is hidden with no
    // message.
    if (m_config) {
        Toast(QuorelCore::TextFormat::Of(Lang(AcceptedKey), m_config->inviteReward));
    }
}

void InviteTemplate::OnUpdateUI_GiftSwitch(const QuorelCore::Payload& payload) {
    const auto* on = std::any_cast<bool>(&payload);
    if (Canvas::Button* button = redeemBtn.Get()) {
        // Anything but a true bool hides the button, a payload of the wrong type included.
        button->GetSceneObject()->SetActive(on != nullptr && *on);
    }
}

void InviteTemplate::OnCopyInviteCodeBtnClick() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    // Before the config has arrived there is no code to copy, and the press is ignored.
    if (m_config && channel != nullptr) {
        channel->copy(m_config->inviteCode, CopyHint);
    }
}

void InviteTemplate::OnCopyInviteLinkBtnClick() {
    QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current();
    if (m_config && channel != nullptr) {
        channel->copy(m_config->inviteLink, CopyHint);
    }
}

void InviteTemplate::OnInviteFriendsBtnClick() {
    ChannelMgr* channel = ChannelMgr::Instance();
    // Sharing needs the config as well, since the code passed on comes from it.
    if (m_config && channel != nullptr) {
        channel->Share(m_config->inviteCode, true);
    }
}

void InviteTemplate::OnInviteCodeGetBtnClick() {
    const Canvas::InputField* field = inviteCodeInputField.Get();
    if (mmInviteCtrl == nullptr || field == nullptr) {
        return;
    }
    // A field that is empty or holds only whitespace sends no request.
    if (field->text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        return;
    }
    mmInviteCtrl->doBeInvite(field->text);
}

void InviteTemplate::OnRedeemBtnClick() {
    const MmGlobalCtrl* global = MmGlobalCtrl::instance();
    // Redeeming needs a finished login; until then the press has no effect.
    if (global == nullptr || !global->isLoginSuccess) {
        return;
    }
    // The redeem page is created with this page's object as its parent.
    Engine::Resources::Instantiate(QuorelCore::MmTemplatePathConst::RedeemPrefab, GetSceneObject());
}

}  // namespace ProjectApp
