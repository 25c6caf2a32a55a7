/*
 * Takes an e-mail address typed twice and cashes a card out to it. A press on the cash-out button
 * checks the addresses and asks the controller for the card's inventory status. That answer
 * arrives through the dispatcher and either starts the redeem or swaps this page for the wait
 * page; the redeem's answer then opens the success or the wait page and closes this one. SetCard
 * has to be called first, as the request and both handlers do nothing useful without a card.
 */
#include "money/pages/ppcard/PpCardConfirmInfoTemplate.h"

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "money/common/MmLanguageKey.h"
#include "money/pages/ppcard/PpCardPageTools.h"
#include "money/pages/ppcard/PpCardTipsTemplate.h"
#include "money/roads/PPCardCtrl.h"
#include "money/tools/RedeemTools.h"
#include "money/translate/TranslatorTools.h"
#include "presentation/screens/pages/MmTemplatePathConst.h"
#include "util/log/LogUtil.h"
#include "util/text/Utf16.h"

namespace Mm::Scripts::UI::PpCard {

using ProjectApp::UICtrlMsg;
using QuorelCore::MmTemplatePathConst;

std::string_view PpCardConfirmInfoTemplate::EmailCheckError(std::string_view email,
                                                            std::string_view again) {
    email = QuorelCore::Utf16::Trim(email);
    again = QuorelCore::Utf16::Trim(again);
    if (email.empty()) {
        return InputEmailPlease;
    }
    if (!RedeemTools::IsEmail(email)) {
        return EmailInputError;
    }
    if (email != again) {
        return InconsistentEmails;
    }
    return {};
}

void PpCardConfirmInfoTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    BasePpCardDialog::ApplyTemplateFields(fields);
    parts.Read(fields, {"balanceBtn", "tipsBtn", "cashOutBtn", "emailInput", "emailConfirmInput",
                        "descText", "emailLabel", "emailConfirmLabel", "cashOutBtnLabel"});
    // The face adds its names to the same parts object, which is why Awake can hand that object to
    // face.Resolve.
    PpCardFace::Read(parts, fields);
}

void PpCardConfirmInfoTemplate::Awake() {
    balanceBtn = parts.Get<Canvas::Button>(*this, "balanceBtn");
    tipsBtn = parts.Get<Canvas::Button>(*this, "tipsBtn");
    cashOutBtn = parts.Get<Canvas::Button>(*this, "cashOutBtn");
    emailInput = parts.Get<Canvas::InputField>(*this, "emailInput");
    emailConfirmInput = parts.Get<Canvas::InputField>(*this, "emailConfirmInput");
    descText = parts.Get<Canvas::Text>(*this, "descText");
    emailLabel = parts.Get<Canvas::Text>(*this, "emailLabel");
    emailConfirmLabel = parts.Get<Canvas::Text>(*this, "emailConfirmLabel");
    cashOutBtnLabel = parts.Get<Canvas::Text>(*this, "cashOutBtnLabel");
    face.Resolve(*this, parts);
    BasePpCardDialog::Awake();
}

void PpCardConfirmInfoTemplate::OnEnable() {
    // A page that was disabled with its button off comes back with the button usable.
    SetCashOutUsable(true);
}

void PpCardConfirmInfoTemplate::Start() {
    BasePpCardDialog::Start();
    auto* bus = QuorelCore::UICtrlDispatcher::Instance();
    // Both handlers stay joined while the page is disabled, since only OnDestroy removes them.
    m_listeners.Add<&PpCardConfirmInfoTemplate::UpdateUI_PpCardInventoryStatus>(
        bus, UICtrlMsg::UpdateUI_PpCardInventoryStatus, this);
    m_listeners.Add<&PpCardConfirmInfoTemplate::UpdateUI_PpCardRedeemStatus>(
        bus, UICtrlMsg::UpdateUI_PpCardRedeemStatus, this);
    Engine::Ref<PpCardConfirmInfoTemplate> self(this);
    if (Canvas::Button* button = balanceBtn.Get()) {
        button->onClick.AddListener([] {
            ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardBalancePrefab);
        });
    }
    if (Canvas::Button* button = tipsBtn.Get()) {
        button->onClick.AddListener([self] {
            PpCardConfirmInfoTemplate* page = self.Get();
            auto* tips =
                PpCardPageTools::Open<PpCardTipsTemplate>(MmTemplatePathConst::PpCardTipsPrefab);
            // The tips page opens in any case; without a card here it is just not given one.
            if (page != nullptr && tips != nullptr && page->card.has_value()) {
                tips->SetCard(*page->card);
            }
        });
    }
    if (Canvas::Button* button = cashOutBtn.Get()) {
        button->onClick.AddListener([self] {
            if (PpCardConfirmInfoTemplate* page = self.Get()) {
                page->OnCashOutClick();
            }
        });
    }
    const std::pair<Canvas::Text*, std::string_view> texts[] = {
        {descText.Get(), MmLanguageKey::Delivered_in_72_hrs},
        {emailLabel.Get(), MmLanguageKey::Please_enter_your_email_address},
        {emailConfirmLabel.Get(), MmLanguageKey::Please_enter_again},
        {cashOutBtnLabel.Get(), MmLanguageKey::Redeem}};
    for (const auto& [text, key] : texts) {
        if (text != nullptr) {
            TranslatorTools::Translate(*text, key);
        }
    }
}

void PpCardConfirmInfoTemplate::OnDestroy() {
    m_listeners.RemoveAll();
    BasePpCardDialog::OnDestroy();
}

void PpCardConfirmInfoTemplate::SetCard(const ProjectApp::Data::PpCardVO& value) {
    card = value;
}

void PpCardConfirmInfoTemplate::SetPicture(bool isPpk, const std::string& text) {
    // Changes only what is drawn. The card that gets redeemed is the one from SetCard, so a caller
    // has to keep the two in step.
    face.Show(isPpk, text);
}

// The button stays unusable while an answer is on its way; when none will come, the player
// may try again at once.
void PpCardConfirmInfoTemplate::OnCashOutClick() {
    SetCashOutUsable(false);
    const Canvas::InputField* first = emailInput.Get();
    const Canvas::InputField* second = emailConfirmInput.Get();
    // The arguments may be temporaries that end with this statement. The result can still be used
    // below because EmailCheckError returns views of its static constants, never of its arguments.
    const std::string_view error =
        EmailCheckError(first != nullptr ? first->text : std::string(),
                        second != nullptr ? second->text : std::string());
    if (!error.empty()) {
        PpCardPageTools::Toast(error);
        SetCashOutUsable(true);
        return;
    }
    // The tests run from left to right, so the request goes out only with a controller and a card.
    // Once it is sent, the button is left off for the answer's handler to deal with.
    if (ppCardCtrl == nullptr || !card.has_value() ||
        !ppCardCtrl->FetchPpCardInventoryStatus(*card)) {
        SetCashOutUsable(true);
    }
}

void PpCardConfirmInfoTemplate::UpdateUI_PpCardInventoryStatus(const QuorelCore::Payload& payload) {
    const bool* canCashOut = std::any_cast<bool>(&payload);
    if (canCashOut == nullptr || !card.has_value()) {
        LogUtil::LogWarning("[PpCardConfirmInfoTemplate] inventory status payload is missing");
        return;
    }
    if (*canCashOut) {
        // The button stays off from the first request through this second one; it comes back only
        // when the redeem could not be sent.
        if (ppCardCtrl == nullptr || !ppCardCtrl->DoRedeem(*card, TypedEmail())) {
            SetCashOutUsable(true);
        }
        return;
    }
    // No stock for the card leads to the same wait page as a failed redeem. Only the statistic
    // tells them apart: a reward of 50 sends "50_no_order_input_email" here and "50_server_error"
    // there.
    ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardRedeemWaitPrefab);
    PpCardPageTools::SendStatistic(PpCardPageTools::RedeemFail, *card,
                                   PpCardPageTools::NoOrderInputEmail);
    OnCloseBtnClick();
}

void PpCardConfirmInfoTemplate::UpdateUI_PpCardRedeemStatus(const QuorelCore::Payload& payload) {
    const bool* redeemed = std::any_cast<bool>(&payload);
    if (redeemed == nullptr || !card.has_value()) {
        LogUtil::LogWarning("[PpCardConfirmInfoTemplate] redeem status payload is missing");
        return;
    }
    if (*redeemed) {
        ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardRedeemSuccessPrefab);
        PpCardPageTools::SendStatistic(PpCardPageTools::RedeemSuccess, *card);
    } else {
        ProjectApp::MmUIToolCtrl::OpenTemplate(MmTemplatePathConst::PpCardRedeemWaitPrefab);
        PpCardPageTools::SendStatistic(PpCardPageTools::RedeemFail, *card,
                                       PpCardPageTools::ServerError);
    }
    // Closing comes last, after the statistic has read the card that this page owns.
    OnCloseBtnClick();
}

void PpCardConfirmInfoTemplate::SetCashOutUsable(bool usable) {
    if (Canvas::Button* button = cashOutBtn.Get()) {
        button->interactable = usable;
    }
}

std::string PpCardConfirmInfoTemplate::TypedEmail() const {
    const Canvas::InputField* first = emailInput.Get();
    // Trimmed the same way as in EmailCheckError, so spaces which that check ignored are not sent
    // along with the address. Without the field the result is empty.
    return first != nullptr ? std::string(QuorelCore::Utf16::Trim(first->text)) : std::string();
}

}  // namespace Mm::Scripts::UI::PpCard
