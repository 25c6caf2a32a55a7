/*
 * Covers the step between choosing a gift card and the answer to redeeming it. A tap on redeemBtn
 * trims both entries, lets CheckEmails judge them, and hands the stored card and the address to
 * MmRedeemCtrl. The answer comes back through the UI dispatcher: a true bool replaces this dialog
 * with the success one, and anything else shows a toast and leaves it open. Awake finds the parts
 * and Start the controller, so both come before a tap can send anything.
 */
#include "money/pages/RedeemInputEmailTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/pages/GiftItemTemplate.h"
#include "money/roads/MmRedeemCtrl.h"
#include "money/tools/RedeemTools.h"
#include "native/Channel.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {
namespace {

// Cuts white space at both ends and keeps it inside the text. For "  abc " first is 2 and the last
// kept index is 4, so three characters are taken from index 2. A missing field reads as empty,
// which CheckEmails answers with InputEmailPlease.
std::string Trimmed(const Canvas::InputField* field) {
    if (field == nullptr) {
        return {};
    }
    constexpr std::string_view Space = " \t\r\n\v\f";
    const std::string& text = field->text;
    const std::size_t first = text.find_first_not_of(Space);
    // Text of white space alone ends here; substr would throw if it were given npos as its start.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

void Toast(std::string_view text) {
    if (QuorelCore::BaseChannel* channel = QuorelCore::Channel::Current()) {
        channel->toast(text);
    }
}

}  // namespace

void RedeemInputEmailTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"closeBtn", "providerImg", "priceText", "creditText", "emailInput",
                          "emailAgainInput", "redeemBtn", "tosBtn"});
}

void RedeemInputEmailTemplate::Awake() {
    closeBtn = m_parts.Get<Canvas::Button>(*this, "closeBtn");
    providerImg = m_parts.Get<Canvas::Image>(*this, "providerImg");
    priceText = m_parts.Get<Canvas::Text>(*this, "priceText");
    creditText = m_parts.Get<Canvas::Text>(*this, "creditText");
    emailInput = m_parts.Get<Canvas::InputField>(*this, "emailInput");
    emailAgainInput = m_parts.Get<Canvas::InputField>(*this, "emailAgainInput");
    redeemBtn = m_parts.Get<Canvas::Button>(*this, "redeemBtn");
    tosBtn = m_parts.Get<Canvas::Button>(*this, "tosBtn");
    BaseDialog::Awake();
}

void RedeemInputEmailTemplate::Start() {
    BaseDialog::Start();
    ShowBg();
    if (QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance()) {
        // The cast gives null when the controller is of another type, and a tap on redeemBtn then
        // sends nothing.
        mmRedeemCtrl = dynamic_cast<MmRedeemCtrl*>(registry->GetCtrl("MmRedeemCtrl"));
    }
    Engine::Ref<RedeemInputEmailTemplate> self(this);
    if (Canvas::Button* button = redeemBtn.Get()) {
        button->onClick.AddListener([self] {
            if (RedeemInputEmailTemplate* dialog = self.Get()) {
                dialog->OnRedeemBtnClick();
            }
        });
    }
    if (Canvas::Button* button = tosBtn.Get()) {
        button->onClick.AddListener([self] {
            if (RedeemInputEmailTemplate* dialog = self.Get()) {
                dialog->OnTosBtnClick();
            }
        });
    }
    // This listener is tied to the plain this pointer, unlike the button listeners with their Ref,
    // so it has to be removed before the object goes.
    m_listeners.Add<&RedeemInputEmailTemplate::OnUpdateUI_RedeemResult>(
        QuorelCore::UICtrlDispatcher::Instance(), UICtrlMsg::UpdateUI_RedeemResult, this);
}

void RedeemInputEmailTemplate::OnDestroy() {
    BaseDialog::OnDestroy();
    // After a successful answer the set is already empty, and this call has nothing left to
    // remove.
    m_listeners.RemoveAll();
}

void RedeemInputEmailTemplate::setData(const Protocol::Gifts& gift) {
    // The card is kept for the later redeem tap, while the next line draws it at once and so needs
    // the parts found in Awake.
    gifts = gift;
    GiftItemTemplate::ShowCard(gift, providerImg.Get(), priceText.Get(), creditText.Get());
}

// The first failing check decides the message. The second entry is only compared, so a valid first
// entry with an empty second one gives Inconsistent. The comparison is exact, and a difference in
// letter case counts.
std::optional<std::string_view> RedeemInputEmailTemplate::CheckEmails(const std::string& first,
                                                                      const std::string& second) {
    if (first.empty()) {
        return InputEmailPlease;
    }
    if (!Mm::Scripts::RedeemTools::IsEmail(first)) {
        return EmailInputError;
    }
    if (first != second) {
        return Inconsistent;
    }
    return std::nullopt;
}

void RedeemInputEmailTemplate::OnRedeemBtnClick() {
    // gifts has no value until setData has run, so a tap on a dialog without a card sends nothing.
    if (!gifts || mmRedeemCtrl == nullptr) {
        return;
    }
    const std::string email = Trimmed(emailInput.Get());
    const std::string again = Trimmed(emailAgainInput.Get());
    if (const auto refusal = CheckEmails(email, again)) {
        Toast(*refusal);
        return;
    }
    // What is sent is the trimmed text that passed the check, not the raw content of the field.
    mmRedeemCtrl->DoRedeem(*gifts, email, "");
}

void RedeemInputEmailTemplate::OnTosBtnClick() {
    Engine::Application::OpenURL(Data::AppCommonVOStatic::PrivacyPolicyLink);
}

// Every answer counts, also one to the screen shop's request.
void RedeemInputEmailTemplate::OnUpdateUI_RedeemResult(const QuorelCore::Payload& payload) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload is logged and then handled like a refused redeem.
    const auto* succeeded = std::any_cast<bool>(&payload);
    if (succeeded == nullptr) {
        LogUtil::LogWarning(BadResult);
    }
    if (succeeded == nullptr || !*succeeded) {
        Toast(Failed);
        // The listeners stay in place, so the player can correct the entries and try again in the
        // same dialog.
        return;
    }
    // The dialog is gone at the frame's end; a second answer before then finds no listener.
    m_listeners.RemoveAll();
    Engine::Object::Destroy(GetSceneObject());
    // OpenTemplate is a static call that uses nothing of this dialog, so it can follow the
    // Destroy.
    MmUIToolCtrl::OpenTemplate(QuorelCore::MmTemplatePathConst::RedeemSuccessPrefab);
}

}  // namespace ProjectApp
