/*
 * Reads the calling-code table and takes a phone number from the request to the code-entry
 * message. SendVerifyCode sends the number, keeps it in phone_number and opens the loading screen;
 * OnS2CXXXResp handles the reply and, when accepted, passes the kept number on. The country
 * helpers are static, so the list, its rows and the phone-number screen use them without a
 * controller.
 */
#include "net/account/GetVerifyCodeUICtrl.h"

#include <algorithm>

#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "net/NetModuleFactories.h"
#include "net/account/GetVerifyCodeUI.h"
#include "net/protocol/BaseS2CJsonProto.h"
#include "net/protocol/C2S_get_verify_code.h"
#include "net/protocol/S2C_get_verify_code.h"
#include "presentation/uikit/CommonLoadMgr.h"

namespace ProjectApp {

namespace {

constexpr int32_t StatusAccepted = 200;

}  // namespace

// Rows are split at "|" and fields at ":", so "86:CN:China" gives one bean. An empty row ends the
// parsing, and whatever follows it is not read. The table is parsed again on each call, and the
// caller owns the result.
std::vector<CountryPhoneBean> GetVerifyCodeUICtrl::getList() {
    std::vector<CountryPhoneBean> rows;
    std::string_view rest = country_phone_data;
    while (!rest.empty()) {
        const std::size_t end = rest.find('|');
        const std::string_view row = rest.substr(0, end);
        if (row.empty()) {
            break;
        }
        const std::size_t first = row.find(':');
        // npos + 1 would wrap to 0 and search from the start, so npos itself is passed on and
        // second becomes npos too.
        const std::size_t second =
            row.find(':', first == std::string_view::npos ? first : first + 1);
        CountryPhoneBean bean;
        bean.countryNum = std::string(row.substr(0, first));
        if (first != std::string_view::npos) {
            // In "86:CN:China" the colons are at 2 and 5, so 2 characters are taken. Without a
            // second colon the count is huge, and substr cuts it at the end of the row.
            bean.countryShortName = std::string(row.substr(first + 1, second - first - 1));
        }
        if (second != std::string_view::npos) {
            bean.countryFullName = std::string(row.substr(second + 1));
        }
        rows.push_back(std::move(bean));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return rows;
}

// The match is exact, so a lower-case "cn" does not find "CN".
std::optional<CountryPhoneBean> GetVerifyCodeUICtrl::getCountryPhoneInfo(
    std::string_view countryShortName) {
    for (CountryPhoneBean& bean : getList()) {
        if (bean.countryShortName == countryShortName) {
            // The temporary list lives until the loop ends, so its row can be moved out.
            return std::move(bean);
        }
    }
    return std::nullopt;
}

std::string GetVerifyCodeUICtrl::FlagUrl(std::string_view countryShortName) {
    std::string name(countryShortName);
    // Lowers only A to Z, whatever the locale: "CN" becomes "cn".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return QuorelCore::CommonLoadMgr::LoadGameUiKitUrl(name);
}

GetVerifyCodeUI* GetVerifyCodeUICtrl::ui() const {
    return dynamic_cast<GetVerifyCodeUI*>(HeldUI());
}

std::shared_ptr<QuorelCore::BaseUI> GetVerifyCodeUICtrl::MakeUI() {
    return CreateUI<GetVerifyCodeUI>();
}

void GetVerifyCodeUICtrl::AddListener() {
    QuorelCore::UICtrlDispatcher* bus = uiCtrlDispatcher;
    listeners.Add<&GetVerifyCodeUICtrl::OnOpenUI>(bus, UICtrlMsg::GetVerifyCodeUI_Open, this);
    listeners.Add<&GetVerifyCodeUICtrl::OnCloseUI>(bus, UICtrlMsg::GetVerifyCodeUI_Close, this);
    listeners.Add<&GetVerifyCodeUICtrl::RefreshUI>(bus, UICtrlMsg::GetVerifyCodeUI_Refresh, this);
}

void GetVerifyCodeUICtrl::AddServerListener() {
    listeners.Add<&GetVerifyCodeUICtrl::OnS2CXXXResp>(QuorelCore::WSNetDispatcher::Instance(),
                                                      "S2C_get_verify_code", this);
}

void GetVerifyCodeUICtrl::OpenUI(const QuorelCore::Payload& arg) {
    // A second open message is ignored while the screen is open, as it would clear the
    // phone_number a pending reply needs.
    if (HeldUI() != nullptr && !HeldUI()->isClose) {
        return;
    }
    phone_number = "";
    BaseUICtrl::OpenUI(arg);
}

void GetVerifyCodeUICtrl::RefreshUI(const QuorelCore::Payload& arg) {
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    const auto* bean = std::any_cast<CountryPhoneBean>(&arg);
    GetVerifyCodeUI* screen = ui();
    if (bean != nullptr && screen != nullptr && !screen->isClose) {
        screen->refreshUI(*bean);
    }
}

void GetVerifyCodeUICtrl::SendVerifyCode(const std::string& number) {
    Protocol::C2S_get_verify_code request;
    request.data.phone_number = number;
    request.Send();
    // Kept because the reply handler takes the number from here, not from the reply.
    phone_number = number;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

void GetVerifyCodeUICtrl::OnS2CXXXResp(const QuorelCore::BaseS2CJsonProto& message) {
    // Checked before the message type, so an error text is shown whatever the message turns out to
    // be.
    if (!message.err.empty()) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenTipsUI, message.err);
        uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
        CloseUI({});
        return;
    }
    const auto* reply = dynamic_cast<const Protocol::S2C_get_verify_code*>(&message);
    // The order matters: reply and data are tested before the status is read through them.
    if (reply == nullptr || reply->type != "S2C_get_verify_code" || !reply->data ||
        reply->data->status != StatusAccepted) {
        return;
    }
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::VerifyCodeUI_Open, phone_number);
    CloseUI({});
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGetVerifyCodeUICtrl() {
    return std::make_unique<GetVerifyCodeUICtrl>();
}

}  // namespace ProjectApp
