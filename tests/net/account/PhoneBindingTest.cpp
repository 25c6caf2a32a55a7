/*
 * Covers binding a phone number across three screens: number entry, country list and code entry.
 * The tests type and click as a player would, then put server replies straight on the network bus,
 * since no server is running. The chosen country is a static of GetVerifyCodeUICtrl shared by the
 * number screen and the list, so tests that depend on it set it or open the number screen first.
 * Spinner and tip messages are recorded from the UI bus to show when a request went out and how
 * its reply was taken.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/bus/ChannelDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/ChannelRawMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/input/InputTypes.h"
#include "net/account/AccountFixture.h"
#include "net/account/CountryItemGCtrl.h"
#include "net/account/CountryListDialogUI.h"
#include "net/account/CountryListDialogUICtrl.h"
#include "net/account/GetVerifyCodeUI.h"
#include "net/account/GetVerifyCodeUICtrl.h"
#include "net/account/VerifyCodeUI.h"
#include "net/account/VerifyCodeUICtrl.h"
#include "net/protocol/S2C_get_verify_code.h"
#include "net/protocol/S2C_verify_code.h"
#include "presentation/uikit/CommonLoadMgr.h"
#include "toolkit/Graph.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace {

using ProjectApp::CountryPhoneBean;
using ProjectApp::GetVerifyCodeUI;
using ProjectApp::GetVerifyCodeUICtrl;
using ProjectApp::UICtrlMsg;
using QuorelCore::CommonLoadMgr;

// Gives the first match, or -1 when the code is absent; check for that before using the result as
// an index.
int RowIndex(const std::vector<CountryPhoneBean>& rows, const std::string& iso) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].countryShortName == iso) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Flag resources are named in lower case, so "CN" is looked up as "cn". The arithmetic holds only
// for the letters A to Z.
std::string FlagOf(const std::string& iso) {
    std::string lower;
    for (char c : iso) {
        lower += static_cast<char>(c - 'A' + 'a');
    }
    return CommonLoadMgr::LoadGameUiKitUrl(lower);
}

// Holds the three controllers and the recorded bus messages; the screens themselves come and go
// with each open and close.
class PhoneBindingTest : public BrixelTest::AccountFixture {
  protected:
    void SetUp() override {
        StartWithRecordingBridge();
        phone = UICtrl<GetVerifyCodeUICtrl>("GetVerifyCodeUICtrl");
        list = UICtrl<ProjectApp::CountryListDialogUICtrl>("CountryListDialogUICtrl");
        code = UICtrl<ProjectApp::VerifyCodeUICtrl>("VerifyCodeUICtrl");
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(code, nullptr);
        // Listening starts before any screen opens, so the vector sizes count every spinner and
        // tip message of the test.
        HearUI(UICtrlMsg::GameLoadingUI_Open, spinnerOpens);
        HearUI(UICtrlMsg::GameLoadingUI_Close, spinnerCloses);
        HearUI(UICtrlMsg::C_OpenTipsUI, tips);
    }
    void OpenPhone() {
        UI(UICtrlMsg::GetVerifyCodeUI_Open);
        ASSERT_TRUE(ScreenUp(phone));
    }
    // Fetched anew on each call, because a reopened screen has a new input. The phone screen must
    // be up.
    Toolkit::TextInput* Input() const { return phone->ui()->text_phone; }
    // Typing as the player does: one character at a time, each a change of the text.
    void Type(const std::string& text) {
        for (char c : text) {
            Input()->Insert(std::string(1, c));
        }
    }
    // Each Backspace is a separate change of the text, so the formatter runs after every one, as
    // it does for typing.
    void Erase(int count) {
        for (int i = 0; i < count; ++i) {
            Input()->Backspace();
        }
    }
    // The text left with only the "+".
    void ClearToPlus() { Erase(static_cast<int>(Input()->Text().size()) - 1); }
    // Returns an empty string when no country is selected, so the result can be compared without a
    // null check.
    static std::string Selected() {
        return GetVerifyCodeUICtrl::currentSelectedCountryBean
                   ? GetVerifyCodeUICtrl::currentSelectedCountryBean->countryShortName
                   : "";
    }
    // Builds a reply of record type R together with the data type its data member points to,
    // dispatches it and runs frames so the screens can react. With err left empty, only the status
    // decides.
    template <class R>
    void Deliver(int32_t status, const std::string& err = "") {
        auto reply = std::make_shared<R>();
        reply->err = err;
        reply->data = std::make_shared<typename decltype(reply->data)::element_type>();
        reply->data->status = status;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(reply);
        Run(0.1);
    }

    GetVerifyCodeUICtrl* phone = nullptr;
    ProjectApp::CountryListDialogUICtrl* list = nullptr;
    ProjectApp::VerifyCodeUICtrl* code = nullptr;
    std::vector<QuorelCore::Payload> spinnerOpens;
    std::vector<QuorelCore::Payload> spinnerCloses;
    std::vector<QuorelCore::Payload> tips;
};

TEST_F(PhoneBindingTest, TheTableHoldsEveryCountryInIsoOrderWithItsCallingCode) {
    const std::vector<CountryPhoneBean> rows = GetVerifyCodeUICtrl::getList();
    ASSERT_EQ(rows.size(), 236u);
    EXPECT_EQ(rows.front().countryNum + ":" + rows.front().countryShortName + ":" +
                  rows.front().countryFullName,
              "376:AD:Andorra");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Strictly less, so a duplicate code fails as well as a wrong order.
        EXPECT_LT(rows[i - 1].countryShortName, rows[i].countryShortName) << i;
    }
    const std::vector<std::vector<std::string>> telling = {
        {"86", "CN", "China"},     {"1", "US", "United States"}, {"1", "AG", "Antigua"},
        {"7", "KZ", "Kazakhstan"}, {"7", "RU", "Russia"},        {"44", "GB", "United Kingdom"},
        {"62", "ID", "Indonesia"}, {"55", "BR", "Brazil"},       {"383", "XK", "Kosovo"},
        {"44", "JE", "Jersey"},    {"1", "CA", "Canada"},        {"1", "PR", "Puerto Rico"},
        {"212", "MA", "Morocco"},  {"262", "YT", "Mayotte"},     {"599", "CW", "Curacao"},
    };
    for (const auto& row : telling) {
        SCOPED_TRACE(row[1]);
        const int index = RowIndex(rows, row[1]);
        // Stops here on a missing country, since -1 must not index the rows below.
        ASSERT_GE(index, 0);
        EXPECT_EQ(rows[index].countryNum, row[0]);
        EXPECT_EQ(rows[index].countryFullName, row[2]);
    }
    // The first rows of the shared codes are the ones a typed code selects.
    EXPECT_LT(RowIndex(rows, "AG"), RowIndex(rows, "US"));
    // Lookup by calling code takes the first row that has it, so ISO order decides: code 7 gives
    // KZ, not RU, and 44 gives GB ahead of GG, IM and JE.
    EXPECT_LT(RowIndex(rows, "KZ"), RowIndex(rows, "RU"));
    for (const char* sharer : {"GG", "IM", "JE"}) {
        EXPECT_LT(RowIndex(rows, "GB"), RowIndex(rows, sharer));
    }
    std::size_t northAmerican = 0;
    for (const CountryPhoneBean& row : rows) {
        northAmerican += row.countryNum == "1" ? 1 : 0;
        // Calling codes are one to three characters long.
        EXPECT_FALSE(row.countryNum.empty() || row.countryNum.size() > 3) << row.countryShortName;
    }
    EXPECT_EQ(northAmerican, 25u);
}

TEST_F(PhoneBindingTest, EveryCountryHasItsFlagUnderBothNames) {
    const std::string fallback = CommonLoadMgr::LoadGameUiKitUrl("nation_default");
    // With an empty fallback, the comparison in the loop would prove nothing.
    ASSERT_FALSE(fallback.empty());
    for (const CountryPhoneBean& row : GetVerifyCodeUICtrl::getList()) {
        SCOPED_TRACE(row.countryShortName);
        EXPECT_FALSE(FlagOf(row.countryShortName).empty());
        // GetFlag takes the upper-case code, unlike the lower-case URL lookup above; a result
        // equal to the fallback would mean the country has no flag of its own.
        EXPECT_NE(CommonLoadMgr::GetFlag(row.countryShortName), fallback);
    }
}

TEST_F(PhoneBindingTest, OpeningShowsChinaWithItsCodeAndTheInputFocused) {
    // Another country is selected beforehand, to show that opening the screen resets the choice to
    // China.
    GetVerifyCodeUICtrl::currentSelectedCountryBean =
        GetVerifyCodeUICtrl::getCountryPhoneInfo("BR");
    OpenPhone();
    EXPECT_EQ(Input()->Text(), "+86");
    EXPECT_TRUE(Input()->HasFocus());
    EXPECT_EQ(Selected(), "CN");
    EXPECT_EQ(phone->ui()->gld_flag->Url(), FlagOf("CN"));
    EXPECT_EQ(phone->phone_number, "");
}

TEST_F(PhoneBindingTest, TypingANumberSelectsTheFirstCountryOfItsCodeAndFormatsIt) {
    // The typed digits have no "+", because ClearToPlus leaves that one in the field.
    struct Case {
        const char* typed;
        const char* country;
        const char* shown;
    };
    // Grouping depends on the country: 86 is split 3-4-4, 1 is split 3-3-4, 62 is split 3-3-rest
    // and 55 is split 2-4-rest. Numbers for GB and KZ stay unbroken. A US number selects AG, the
    // first row with code 1.
    const std::vector<Case> cases = {
        {"8613812345678", "CN", "+86 138 1234 5678"}, {"12025550123", "AG", "+1 202-555-0123"},
        {"6281234567890", "ID", "+62 812-345-67890"}, {"5511987654321", "BR", "+55 11 9876-54321"},
        {"447911123456", "GB", "+447911123456"},      {"79161234567", "KZ", "+79161234567"},
    };
    OpenPhone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClearToPlus();
        Type(c.typed);
        EXPECT_EQ(Selected(), c.country);
        EXPECT_EQ(Input()->Text(), c.shown);
        EXPECT_EQ(phone->ui()->gld_flag->Url(), FlagOf(c.country));
    }
}

TEST_F(PhoneBindingTest, DeletingOrAnUnknownCodeInsertsNoSeparator) {
    OpenPhone();
    // The field already holds "+86", so the fourth digit brings the second separator: "+86 138"
    // becomes "+86 138 1".
    Type("1381");
    ASSERT_EQ(Input()->Text(), "+86 138 1");
    Erase(1);
    EXPECT_EQ(Input()->Text(), "+86 138 ");
    // Removes the trailing space and then 8, 3 and 1. The space after the country code stays,
    // since deleting neither adds nor tidies separators.
    Erase(4);
    EXPECT_EQ(Input()->Text(), "+86 ");

    // While the Delete key is held nothing is inserted either.
    ClearToPlus();
    Type("86");
    // The key press is only queued; the frames run next make it count as held before typing goes
    // on.
    Runtime().QueueKeyDown(Engine::KeyCode::Delete);
    Run(0.05);
    Type("13812");
    EXPECT_EQ(Input()->Text(), "+8613812");
    // Released again, or the unknown-code case below would pass merely because the key was down.
    Runtime().QueueKeyUp(Engine::KeyCode::Delete);
    Run(0.05);

    // No country has 999: the selection and the flag stay, and nothing is inserted.
    ClearToPlus();
    Type("9991234567");
    // The flag on the screen turns false while the static selection keeps the last country found,
    // so the two must not be read as one.
    EXPECT_FALSE(phone->ui()->isSelectedCountry);
    EXPECT_EQ(Selected(), "CN");
    EXPECT_EQ(phone->ui()->gld_flag->Url(), FlagOf("CN"));
    EXPECT_EQ(Input()->Text(), "+9991234567");
}

TEST_F(PhoneBindingTest, TheSendButtonSendsTheCleanedNumberOnlyWhenItReadsAsOne) {
    struct Case {
        const char* text;
        const char* sent;  // "" when nothing is sent
    };
    // Spaces and hyphens are removed before sending, while brackets, dots and slashes are kept. A
    // letter, a non-ASCII character, a lone "+" left after cleaning, or an empty field stops the
    // request.
    const std::vector<Case> cases = {
        {"+86 138 1234 5678", "+8613812345678"},
        {"+1 202-555-0123", "+12025550123"},
        {"(62)812.345/67", "(62)812.345/67"},
        {"+86 13a 1234", ""},
        {"+ - - ", ""},
        {"", ""},
        {"+8613812345678\xE4\xB8\x80", ""},
    };
    OpenPhone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both records are cleared for each case, so a refused text cannot pass or fail on what
        // the previous case left.
        phone->phone_number = "";
        spinnerOpens.clear();
        Input()->SetText(c.text);
        Click(phone->ui()->btn_send_sms);
        EXPECT_EQ(phone->phone_number, c.sent);
        // The spinner opens exactly when a number is sent, so a refused one does not leave the
        // player waiting.
        EXPECT_EQ(spinnerOpens.size(), std::string(c.sent).empty() ? 0u : 1u);
    }
}

TEST_F(PhoneBindingTest, AnAcceptedCodeRequestOpensTheCodeScreenWithTheNumber) {
    OpenPhone();
    Type("13812345678");
    Click(phone->ui()->btn_send_sms);
    // Typed digits are shown as "+86 138 1234 5678", but the number kept for the request has no
    // separators.
    ASSERT_EQ(phone->phone_number, "+8613812345678");

    // Refused without an error text: nothing happens.
    Deliver<ProjectApp::Protocol::S2C_get_verify_code>(500);
    EXPECT_TRUE(IsOpen(phone));
    EXPECT_TRUE(spinnerCloses.empty());

    // Only now does the phone screen close, the spinner stop and the code screen open with the
    // number.
    Deliver<ProjectApp::Protocol::S2C_get_verify_code>(200);
    EXPECT_FALSE(IsOpen(phone));
    EXPECT_EQ(spinnerCloses.size(), 1u);
    ASSERT_TRUE(ScreenUp(code));
    EXPECT_EQ(code->ui()->number, "+8613812345678");
    EXPECT_EQ(code->ui()->tv_desc->Text(),
              "Enter the code that was sent to [color=#33ffff]\n+8613812345678[/color]");
    EXPECT_TRUE(code->ui()->input1->HasFocus());
}

TEST_F(PhoneBindingTest, AnErrorReplyShowsItsTextAndClosesTheScreen) {
    OpenPhone();
    // The error text outranks the status: even with 200 the reply counts as a failure.
    Deliver<ProjectApp::Protocol::S2C_get_verify_code>(200, "Too many codes today");
    ASSERT_EQ(tips.size(), 1u);
    // The cast names the exact type held, so a tip sent with any other payload type would throw
    // here.
    EXPECT_EQ(std::any_cast<std::string>(tips[0]), "Too many codes today");
    EXPECT_EQ(spinnerCloses.size(), 1u);
    EXPECT_FALSE(IsOpen(phone));
    // Gives a code screen opened by mistake time to appear.
    Run(0.2);
    EXPECT_FALSE(IsOpen(code));
}

TEST_F(PhoneBindingTest, AReplyOfAnotherRecordTypeIsIgnored) {
    OpenPhone();
    auto stray = std::make_shared<ProjectApp::Protocol::S2C_verify_code>();
    // The type name says one record and the object is another, so the handler has to check the
    // object itself before reading its data, even with status 200.
    stray->type = "S2C_get_verify_code";
    stray->data = std::make_shared<ProjectApp::Protocol::S2C_verify_code_data>();
    stray->data->status = 200;
    QuorelCore::WSNetDispatcher::Instance()->Dispatch(stray);
    Run(0.2);
    EXPECT_TRUE(IsOpen(phone));
    EXPECT_FALSE(IsOpen(code));
}

TEST_F(PhoneBindingTest, AConfirmedCodeHandsTheNumberToTheNativePhoneAnswerUnlogged) {
    std::vector<std::string> mobiles;
    QuorelCore::ChannelDispatcher::Instance()->AddListener(
        QuorelCore::ChannelRawMsg::OnAccountKitMobile,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&mobiles](const QuorelCore::Payload& p) {
                mobiles.push_back(std::any_cast<std::string>(p));
            }));
    // Wrapped in std::string because a bare literal would be stored as a const char* and a cast to
    // std::string would then fail.
    UI(UICtrlMsg::VerifyCodeUI_Open, std::string("+6281234567890"));
    ASSERT_TRUE(ScreenUp(code));
    // Blanks around the code do not stop it from being sent; the spinner opens once as usual.
    code->ui()->input1->SetText("  4821 ");
    Click(code->ui()->btn_continue);
    EXPECT_EQ(code->phone_number, "+6281234567890");
    EXPECT_EQ(spinnerOpens.size(), 1u);

    // A refusal without an error text leaves the screen open, so the player can try again.
    Deliver<ProjectApp::Protocol::S2C_verify_code>(403);
    EXPECT_TRUE(IsOpen(code));
    Deliver<ProjectApp::Protocol::S2C_verify_code>(200);
    Run(0.1);
    // The number goes out on the channel bus exactly once, the same message a native phone answer
    // uses.
    EXPECT_EQ(mobiles, std::vector<std::string>{"+6281234567890"});
    EXPECT_FALSE(IsOpen(code));
    EXPECT_TRUE(Log().Has("[OnS2CVerifyCode]响应验证手机号 mobile:***"));
    // Searches for the digits without the "+", so the number is found in a log line written either
    // way.
    for (const std::string& line : Log().Texts()) {
        EXPECT_EQ(line.find("6281234567890"), std::string::npos) << line;
    }
}

TEST_F(PhoneBindingTest, AWrongCodeShowsTheServerTextAndClosesTheCodeScreen) {
    UI(UICtrlMsg::VerifyCodeUI_Open, std::string("+12025550123"));
    ASSERT_TRUE(ScreenUp(code));
    // With an error text the screen closes, unlike the bare 403 refusal in the previous test.
    Deliver<ProjectApp::Protocol::S2C_verify_code>(0, "Wrong code");
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(tips[0]), "Wrong code");
    EXPECT_FALSE(IsOpen(code));
}

TEST_F(PhoneBindingTest, TheListOpensScrolledToTheFirstRowOfTheSelectedCode) {
    const std::vector<CountryPhoneBean> rows = GetVerifyCodeUICtrl::getList();
    // Each pair is the selected country and the row expected at the top. The list searches by
    // calling code, so US scrolls to AG and RU to KZ.
    for (const auto& [selected, row] : std::vector<std::pair<std::string, std::string>>{
             {"CN", "CN"}, {"US", "AG"}, {"RU", "KZ"}}) {
        SCOPED_TRACE(selected);
        GetVerifyCodeUICtrl::currentSelectedCountryBean =
            GetVerifyCodeUICtrl::getCountryPhoneInfo(selected);
        UI(UICtrlMsg::CountryListDialogUI_Open);
        ASSERT_TRUE(ScreenUp(list));
        Toolkit::List* view = list->ui()->list;
        EXPECT_EQ(view->NumItems(), 236);
        // Rows are 50 units apart, so the row at index 3 would sit at 150.
        EXPECT_FLOAT_EQ(view->ScrollPos(), 50.0f * static_cast<float>(RowIndex(rows, row)));
        UI(UICtrlMsg::CountryListDialogUI_Close);
        // Lets the closed list go before the next country opens it again.
        Run(0.2);
    }
}

TEST_F(PhoneBindingTest, TappingARowPutsItsCountryIntoThePhoneScreenAndClosesTheList) {
    OpenPhone();
    Click(phone->ui()->gld_flag);
    ASSERT_TRUE(ScreenUp(list));
    Run(0.1);
    ProjectApp::CountryItemGCtrl* brazil = nullptr;
    // The list starts at China; Brazil is further up.
    const int row = RowIndex(GetVerifyCodeUICtrl::getList(), "BR");
    // Only some rows have items at a time, so Brazil is scrolled into view before its item is
    // looked for.
    list->ui()->list->SetScrollPos(ProjectApp::CountryListDialogUI::RowPitch *
                                   static_cast<float>(row));
    Run(0.1);
    for (auto& [item, row] : list->ui()->items) {
        // An item without a parent is not on display, even if it still holds Brazil's data, so it
        // cannot be the one tapped.
        if (row->info.countryShortName == "BR" && item->Parent() != nullptr) {
            brazil = row.get();
        }
        // The label joins name and code without a space, as in "Brazil(+55)".
        EXPECT_EQ(row->ui->text->Text(),
                  row->info.countryFullName + "(+" + row->info.countryNum + ")");
        EXPECT_EQ(row->ui->gld_flag->Url(), FlagOf(row->info.countryShortName));
    }
    ASSERT_NE(brazil, nullptr);
    Click(brazil->ui);
    EXPECT_FALSE(IsOpen(list));
    // The tap replaces the whole text with the new code and drops the "+86" that was there.
    EXPECT_EQ(Input()->Text(), "+55");
    EXPECT_EQ(Selected(), "BR");
    EXPECT_EQ(phone->ui()->gld_flag->Url(), FlagOf("BR"));
    // The next digit formats as a Brazilian number.
    Type("1");
    EXPECT_EQ(Input()->Text(), "+55 1");
}

TEST_F(PhoneBindingTest, ATapOnTheMaskClosesTheList) {
    UI(UICtrlMsg::CountryListDialogUI_Open);
    ASSERT_TRUE(ScreenUp(list));
    Click(list->ui()->uiMask);
    EXPECT_FALSE(IsOpen(list));
}

TEST_F(PhoneBindingTest, HoldingEscapeClosesThePhoneAndTheCodeScreens) {
    OpenPhone();
    // The code screen is opened over the phone screen, so a single key press has to close both.
    UI(UICtrlMsg::VerifyCodeUI_Open, std::string("+8613812345678"));
    ASSERT_TRUE(ScreenUp(code));
    Runtime().QueueKeyDown(Engine::KeyCode::Escape);
    Run(0.1);
    EXPECT_FALSE(IsOpen(phone));
    EXPECT_FALSE(IsOpen(code));
    // Released and run through some frames, so the key is no longer held when the test ends.
    Runtime().QueueKeyUp(Engine::KeyCode::Escape);
    Run(0.1);
}

}  // namespace
