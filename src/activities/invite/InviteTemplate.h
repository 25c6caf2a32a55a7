#pragma once

#include <optional>
#include <string_view>

#include "activities/invite/InviteConfigData.h"
#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseTemplate.h"

namespace Canvas {
class Button;
class InputField;
class Text;
}  // namespace Canvas

namespace ProjectApp {

class MmGlobalCtrl;
class MmInviteCtrl;

// The invite page of the money canvas: the own code and link with copy buttons, sharing, the two
// rewards, the friends who used the code, the entry for a friend's code while the player is not
// yet invited, and the gift-card shop while the gift switch is on.
class InviteTemplate : public QuorelCore::BaseTemplate {
  public:
    static constexpr std::string_view CopyHint = "Copy Success";
    static constexpr std::string_view AcceptedKey = "Get {0} coins by invitation";
    static constexpr std::string_view FailedKey = "Failed...";
    static constexpr std::string_view BadConfig = "[InviteTemplate] no invite config";
    static constexpr std::string_view BadInfo = "[InviteTemplate] no invite info";
    static constexpr std::string_view BadStatus = "[InviteTemplate] no invite status";

    Engine::Ref<Canvas::Text> inviteCodeText;
    Engine::Ref<Canvas::Text> inviteLinkText;
    Engine::Ref<Canvas::Text> beInviteCoinsText;
    Engine::Ref<Canvas::Text> inviteCoinsText;
    Engine::Ref<Canvas::Text> friendsAndCoinsText;
    Engine::Ref<Canvas::Text> inviteCodeCoinsText;
    Engine::Ref<Canvas::Button> copyInviteCodeBtn;
    Engine::Ref<Canvas::Button> copyInviteLinkBtn;
    Engine::Ref<Canvas::Button> inviteFriendsBtn;
    Engine::Ref<Canvas::Button> inviteCodeGetBtn;
    Engine::Ref<Canvas::Button> redeemBtn;
    Engine::Ref<Engine::SceneObject> inviteCodeObj;
    Engine::Ref<Canvas::InputField> inviteCodeInputField;
    MmInviteCtrl* mmInviteCtrl = nullptr;
    MmGlobalCtrl* mmGlobalCtrl = nullptr;

    const std::optional<InviteConfigData>& config() const { return m_config; }

    void OnUpdateUI_InviteConfig(const QuorelCore::Payload& payload);
    void OnUpdateUI_InviteInfo(const QuorelCore::Payload& payload);
    void OnUpdateUI_BeInviteStatus(const QuorelCore::Payload& payload);
    void OnUpdateUI_GiftSwitch(const QuorelCore::Payload& payload);
    void OnCopyInviteCodeBtnClick();
    void OnCopyInviteLinkBtnClick();
    void OnInviteFriendsBtnClick();
    void OnInviteCodeGetBtnClick();
    void OnRedeemBtnClick();

    // The six texts, five buttons, "inviteCodeObj" and "inviteCodeInputField": paths below the
    // page's object, each under its own name.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void BindButtons();

    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
    std::optional<InviteConfigData> m_config;
};

}  // namespace ProjectApp
