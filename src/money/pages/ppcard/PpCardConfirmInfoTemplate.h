#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/Ref.h"
#include "money/pages/ppcard/BasePpCardDialog.h"
#include "money/pages/ppcard/PpCardFace.h"

namespace Canvas {
class Button;
class InputField;
class Text;
}  // namespace Canvas

namespace Mm::Scripts::UI::PpCard {

// The e-mail the card goes to, typed twice; its cash-out checks the card once more and then
// redeems it.
class PpCardConfirmInfoTemplate : public BasePpCardDialog {
  public:
    static constexpr std::string_view InputEmailPlease = "Input email please";
    static constexpr std::string_view EmailInputError = "Email input error";
    static constexpr std::string_view InconsistentEmails = "The input email are inconsistent twice";

    Engine::Ref<Canvas::Button> balanceBtn;
    Engine::Ref<Canvas::Button> tipsBtn;
    Engine::Ref<Canvas::Button> cashOutBtn;
    Engine::Ref<Canvas::InputField> emailInput;
    Engine::Ref<Canvas::InputField> emailConfirmInput;
    Engine::Ref<Canvas::Text> descText;
    Engine::Ref<Canvas::Text> emailLabel;
    Engine::Ref<Canvas::Text> emailConfirmLabel;
    Engine::Ref<Canvas::Text> cashOutBtnLabel;
    PpCardFace face;
    std::optional<ProjectApp::Data::PpCardVO> card;

    // The toast for two typed addresses, both trimmed first; empty when they pass.
    static std::string_view EmailCheckError(std::string_view email, std::string_view again);

    // "balanceBtn", "tipsBtn", "cashOutBtn", "emailInput", "emailConfirmInput", "descText",
    // "emailLabel", "emailConfirmLabel", "cashOutBtnLabel" and the face's parts.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void SetCard(const ProjectApp::Data::PpCardVO& value);
    void SetPicture(bool isPpk, const std::string& text);
    void OnCashOutClick();
    void UpdateUI_PpCardInventoryStatus(const QuorelCore::Payload& payload);
    void UpdateUI_PpCardRedeemStatus(const QuorelCore::Payload& payload);

  private:
    void SetCashOutUsable(bool usable);
    std::string TypedEmail() const;

    QuorelCore::ListenerSet m_listeners;
};

}  // namespace Mm::Scripts::UI::PpCard
