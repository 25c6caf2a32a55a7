#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "net/protocol/S2C_gift_list.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace Canvas {
class Image;
class InputField;
class Text;
}  // namespace Canvas

namespace ProjectApp {

class MmRedeemCtrl;

// The template shop's redeem dialog: the card, the e-mail address typed twice, and the redeem
// sent with that address once both entries pass; a successful answer turns it into the success
// dialog.
class RedeemInputEmailTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view InputEmailPlease = "Input email please";
    static constexpr std::string_view EmailInputError = "Email input error";
    static constexpr std::string_view Inconsistent = "The input email are inconsistent twice";
    static constexpr std::string_view Failed = "Failed";
    static constexpr std::string_view BadResult = "[RedeemInputEmailTemplate] no redeem result";

    Engine::Ref<Canvas::Image> providerImg;
    Engine::Ref<Canvas::Text> priceText;
    Engine::Ref<Canvas::Text> creditText;
    Engine::Ref<Canvas::InputField> emailInput;
    Engine::Ref<Canvas::InputField> emailAgainInput;
    Engine::Ref<Canvas::Button> redeemBtn;
    Engine::Ref<Canvas::Button> tosBtn;
    std::optional<Protocol::Gifts> gifts;
    MmRedeemCtrl* mmRedeemCtrl = nullptr;

    void setData(const Protocol::Gifts& gift);
    void OnRedeemBtnClick();
    void OnTosBtnClick();
    void OnUpdateUI_RedeemResult(const QuorelCore::Payload& payload);

    // The toast the two entries (trimmed) earn, or none when they may be sent.
    static std::optional<std::string_view> CheckEmails(const std::string& first,
                                                       const std::string& second);

    // "closeBtn", "providerImg", "priceText", "creditText", "emailInput", "emailAgainInput",
    // "redeemBtn", "tosBtn": paths below the dialog's object.
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
