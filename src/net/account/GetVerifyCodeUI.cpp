/*
 * Runs the phone-number input from the first "+" and code to the send request. OnOpenBefore shows
 * the "CN" row and binds the handlers; each text change then goes through OnPhoneChanged, which
 * picks the country, adds a separator where one is due and records the new length. The selected
 * country is a static of GetVerifyCodeUICtrl, which the country list reads to find its scroll
 * position. isSelectedCountry and lastLength decide whether a change is formatted, so code that
 * sets the text must keep them in step.
 */
#include "net/account/GetVerifyCodeUI.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "net/NetModuleFactories.h"
#include "net/account/GetVerifyCodeUICtrl.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"
#include "toolkit/TextInput.h"
#include "util/text/Utf16.h"

namespace ProjectApp {

namespace {

using Handler = Toolkit::EventListener::Handler;
using QuorelCore::Utf16;

// Where a separator goes as the number grows: with the text `length` units long (its "+"
// included), `mark` is put in at `at`.
struct Separator {
    std::string_view code;
    std::size_t length;
    char16_t mark;
    std::size_t at;
};

// Lengths count the marks already put in, and each position is the length less 1, so the mark
// lands just before the last character. For "86", "+861" (4) becomes "+86 1", and later "+86 1380"
// (8) becomes "+86 138 0". A new row must keep to this counting.
constexpr std::array<Separator, 12> Separators = {{
    {"86", 4, u' ', 3},
    {"86", 8, u' ', 7},
    {"86", 13, u' ', 12},
    {"1", 3, u' ', 2},
    {"1", 7, u'-', 6},
    {"1", 11, u'-', 10},
    {"62", 4, u' ', 3},
    {"62", 8, u'-', 7},
    {"62", 12, u'-', 11},
    {"55", 4, u' ', 3},
    {"55", 7, u' ', 6},
    {"55", 12, u'-', 11},
}};

// Static, so the expression is compiled once. At least one digit is required, so "+" alone does
// not match.
const std::regex& PhonePattern() {
    static const std::regex pattern(R"(^[+]*[(]{0,1}[0-9]{1,4}[)]{0,1}[-\s\./0-9]*$)");
    return pattern;
}

// Compares the whole code with the first 1, 2 and 3 digits in turn, so only a code of up to 3
// digits can match. "8613" matches "86" at the second step; empty input matches nothing.
bool StartsWithCode(const std::u16string& digits, const std::u16string& code) {
    for (std::size_t n = 1; n <= 3; ++n) {
        if (digits.size() >= n && digits.compare(0, n, code) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

GetVerifyCodeUI::GetVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) : BaseUI(uiCtrl) {
    ctrl = dynamic_cast<GetVerifyCodeUICtrl*>(&uiCtrl);
    uiName = "GetVerifyCodeUI";
}

void GetVerifyCodeUI::SetUIInfo(QuorelCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.assetName = "com_get_verify_code";
    info.layerType = QuorelCore::UILayerType::Highest;
    info.isTickUpdate = true;
}

void GetVerifyCodeUI::OnBind() {
    ui = baseUI;
    if (ui == nullptr) {
        return;
    }
    Toolkit::Object* flag = ui->GetChild("gld_flag");
    // A missing child leaves its member null, and the code that uses it later checks for that.
    gld_flag = flag != nullptr ? flag->As<Toolkit::Loader>() : nullptr;
    Toolkit::Object* phone = ui->GetChild("text_phone");
    text_phone = phone != nullptr ? phone->As<Toolkit::TextInput>() : nullptr;
    btn_send_sms = ui->GetChild("btn_send_sms");
    terms = ui->GetChild("terms");
    privacy = ui->GetChild("privacy");
}

void GetVerifyCodeUI::OnOpenBefore(const QuorelCore::Payload& /*arg*/) {
    // Done before onChanged is bound below, so on a new screen this first text does not run the
    // typing step. Without a "CN" row the selection is empty and the text stays as it was.
    GetVerifyCodeUICtrl::currentSelectedCountryBean =
        GetVerifyCodeUICtrl::getCountryPhoneInfo("CN");
    if (GetVerifyCodeUICtrl::currentSelectedCountryBean) {
        refreshUI(*GetVerifyCodeUICtrl::currentSelectedCountryBean);
    }
    if (gld_flag != nullptr) {
        gld_flag->OnClick().Add(Handler::Of<&GetVerifyCodeUI::OnFlagClick>(this));
    }
    if (btn_send_sms != nullptr) {
        btn_send_sms->OnClick().Add(Handler::Of<&GetVerifyCodeUI::OnSendButton>(this));
    }
    if (privacy != nullptr) {
        privacy->OnClick().Add(Handler::Of<&GetVerifyCodeUI::OnPrivacyClick>(this));
    }
    if (text_phone != nullptr) {
        text_phone->onChanged.Add(
            Toolkit::Signal<Toolkit::TextInput&>::Handler::Of<&GetVerifyCodeUI::OnTextChanged>(
                this));
        // The caret is drawn after the last character of a focused input.
        text_phone->RequestFocus();
    }
}

void GetVerifyCodeUI::OnUpdate() {
    // GetKey reports a held key, so this can run on several updates in a row.
    if (Engine::Input::GetKey(Engine::KeyCode::Escape) && ctrl != nullptr) {
        ctrl->CloseUI({});
    }
}

// For "86" the text becomes "+86" and lastLength 3, so a typed "1" makes 4 and the first separator
// goes in.
void GetVerifyCodeUI::refreshUI(const CountryPhoneBean& bean) {
    if (text_phone != nullptr) {
        text_phone->SetText("");
    }
    ShowFlag(bean);
    const std::string text = "+" + bean.countryNum;
    if (text_phone != nullptr) {
        text_phone->SetText(text);
    }
    // The text set here is where typing goes on from, so that the next digit formats.
    lastLength = static_cast<int32_t>(Utf16::Length(text));
    isSelectedCountry = true;
    GetVerifyCodeUICtrl::currentSelectedCountryBean = bean;
}

void GetVerifyCodeUI::ShowFlag(const CountryPhoneBean& bean) {
    if (gld_flag != nullptr) {
        gld_flag->SetUrl(GetVerifyCodeUICtrl::FlagUrl(bean.countryShortName));
    }
}

void GetVerifyCodeUI::OnPhoneChanged() {
    if (text_phone == nullptr) {
        return;
    }
    std::u16string digits = Utf16::FromUtf8(text_phone->Text());
    // Without the "+", the calling code starts at index 0, where StartsWithCode looks for it.
    std::erase(digits, u'+');
    SelectTypedCountry(std::u16string(Utf16::Trim(digits)));
    // Runs after the country is chosen, because the separators depend on its code.
    FormatTyped();
    // The text is read again to count a mark just added: "+861" turned into "+86 1" is stored as
    // 5.
    lastLength = static_cast<int32_t>(Utf16::Length(text_phone->Text()));
}

// The first matching row in table order wins, so that order decides between countries sharing a
// code and between codes that begin alike. Without a match the flag and selected country stay, and
// only isSelectedCountry turns false, which stops the formatting.
void GetVerifyCodeUI::SelectTypedCountry(const std::u16string& digits) {
    for (const CountryPhoneBean& bean : GetVerifyCodeUICtrl::getList()) {
        if (StartsWithCode(digits, Utf16::FromUtf8(bean.countryNum))) {
            ShowFlag(bean);
            GetVerifyCodeUICtrl::currentSelectedCountryBean = bean;
            isSelectedCountry = true;
            return;
        }
        isSelectedCountry = false;
    }
}

void GetVerifyCodeUI::FormatTyped() {
    std::u16string text = Utf16::FromUtf8(text_phone->Text());
    const auto& selected = GetVerifyCodeUICtrl::currentSelectedCountryBean;
    // Text that did not grow is left alone. Deleting the last digit of "+86 138 0" leaves 8 units,
    // a listed length, and without this check a second space would be put in.
    if (static_cast<int32_t>(text.size()) <= lastLength || !isSelectedCountry ||
        Engine::Input::GetKey(Engine::KeyCode::Delete) || !selected) {
        return;
    }
    for (const Separator& separator : Separators) {
        if (separator.code == selected->countryNum && separator.length == text.size()) {
            text.insert(separator.at, 1, separator.mark);
            text_phone->SetText(Utf16::ToUtf8(text));
            // At most one mark is added per change, and only at an exact listed length.
            return;
        }
    }
}

// "+1 234-5" becomes "+12345" and is returned; a lone "+" gives an empty string.
std::string GetVerifyCodeUI::CleanNumber(const std::string& text) {
    std::string cleaned = text;
    std::erase_if(cleaned, [](char c) { return c == ' ' || c == '-'; });
    cleaned = std::string(Utf16::Trim(cleaned));
    return std::regex_match(cleaned, PhonePattern()) ? cleaned : std::string();
}

void GetVerifyCodeUI::OnSendClick() {
    if (text_phone == nullptr || ctrl == nullptr) {
        return;
    }
    const std::string number = CleanNumber(text_phone->Text());
    // A text that does not read as a number sends nothing and leaves the screen as it is.
    if (!number.empty()) {
        ctrl->SendVerifyCode(number);
    }
}

void GetVerifyCodeUI::OnFlagClick(Toolkit::EventContext& /*context*/) {
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CountryListDialogUI_Open);
}

void GetVerifyCodeUI::OnSendButton(Toolkit::EventContext& /*context*/) {
    OnSendClick();
}

void GetVerifyCodeUI::OnPrivacyClick(Toolkit::EventContext& /*context*/) {
    Engine::Application::OpenURL(Data::AppCommonVOStatic::PrivacyPolicyLink);
}

void GetVerifyCodeUI::OnTextChanged(Toolkit::TextInput& /*input*/) {
    OnPhoneChanged();
}

std::unique_ptr<QuorelCore::BaseUI> MakeGetVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GetVerifyCodeUI>(uiCtrl);
}

}  // namespace ProjectApp
