// The template gift-card shop: the server's first country selected with no fall-back, the rows,
// the coin check, the e-mail dialog's checks and its request, the success dialog, and payloads
// that are missing or wrong.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GiftPagesFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "money/pages/RedeemInputEmailTemplate.h"
#include "money/pages/RedeemPicture.h"
#include "money/pages/RedeemTemplate.h"
#include "money/tools/RedeemTools.h"
#include "net/protocol/S2C_gift_list.h"

namespace {

using ProjectApp::RedeemInputEmailTemplate;
using ProjectApp::RedeemTemplate;
using ProjectApp::UICtrlMsg;
using QuorelCore::Json;

constexpr const char* Cards = R"({"gift_list":[
  {"provider":"Amazon","gifts":[
    {"id":1,"currency":"USD","type":"eGift","credit":500,"amount":5,"expire":9},
    {"id":2,"currency":"USD","type":"eGift","credit":1000,"amount":12.5,"expire":9}]}]})";

class RedeemTemplateTest : public BrixelTest::GiftPagesFixture {
  protected:
    Engine::SceneObject* OpenShop() {
        Engine::SceneObject* page = Open("Prefab/Redeem/RedeemPrefab");
        EXPECT_EQ(SentOf("C2S_gift_country").size(), 1u);
        return page;
    }
    // What the shop's controller hands on from a country reply (the screen shop answers the
    // server's reply with a request of its own).
    void Countries(std::vector<std::string> codes) {
        ToScreens(UICtrlMsg::UpdateUI_RedeemCountryList, QuorelCore::Payload(std::move(codes)));
        Step(0.1);
    }
    static Engine::SceneObject* Nations(Engine::SceneObject* shop) {
        return Part(shop, "Content/NationList/Viewport/Content");
    }
    static Engine::SceneObject* GiftRows(Engine::SceneObject* shop) {
        return Part(shop, "Content/GiftList/Viewport/Content");
    }
    std::vector<std::string> AskedCountries() const {
        std::vector<std::string> asked;
        for (const Json& data : SentOf("C2S_gift_list")) {
            asked.push_back(data.value("country", ""));
        }
        return asked;
    }
    // The shop with the two cards listed and the e-mail dialog of the second one open.
    Engine::SceneObject* OpenEmailDialog() {
        Engine::SceneObject* shop = OpenShop();
        Countries({"ID"});
        Reply("S2C_gift_list", Cards);
        SetCoins(5000);
        info()->basic().credit = 5000;
        Press(GiftRows(shop)->GetChild(1), ".");
        return Page("RedeemInputEmailPrefab");
    }
};

TEST_F(RedeemTemplateTest, TheFirstCountryOfTheServersListIsSelectedAndATapChoosesAnother) {
    Engine::SceneObject* shop = OpenShop();
    Countries({"ID", "US"});
    EXPECT_EQ(AskedCountries(), (std::vector<std::string>{"ID"}));
    EXPECT_EQ(TextOf(shop, "Content/Nation/Name"), "ID");
    ASSERT_EQ(Nations(shop)->ChildCount(), 2u);
    EXPECT_EQ(TextOf(Nations(shop)->GetChild(1), "Name"), "US");

    Press(shop, "Content/Nation");
    EXPECT_TRUE(Part(shop, "Content/NationList")->ActiveSelf());
    Press(Nations(shop)->GetChild(1), ".");
    EXPECT_FALSE(Part(shop, "Content/NationList")->ActiveSelf());
    EXPECT_EQ(AskedCountries(), (std::vector<std::string>{"ID", "US"}));
    EXPECT_EQ(TextOf(shop, "Content/Nation/Name"), "US");

    // A new list replaces the rows.
    Countries({"MY"});
    EXPECT_EQ(Nations(shop)->ChildCount(), 1u);
    EXPECT_EQ(AskedCountries().back(), "MY");
}

// The list's first code is taken whatever the configured country ("ID" here): no "US" is added.
TEST_F(RedeemTemplateTest, ThereIsNoFallBackToTheUsWhenTheListLacksIt) {
    Engine::SceneObject* shop = OpenShop();
    Countries({"br"});
    EXPECT_EQ(AskedCountries(), (std::vector<std::string>{"br"}));
    EXPECT_EQ(TextOf(shop, "Content/Nation/Name"), "BR");
    EXPECT_EQ(Nations(shop)->ChildCount(), 1u);
}

TEST_F(RedeemTemplateTest, CardRowsShowProviderFaceValueAndPriceAndAnEmptyReplyKeepsThem) {
    Engine::SceneObject* shop = OpenShop();
    Countries({"ID"});
    Reply("S2C_gift_list", Cards);
    ASSERT_EQ(GiftRows(shop)->ChildCount(), 2u);
    Engine::SceneObject* second = GiftRows(shop)->GetChild(1);
    EXPECT_EQ(TextOf(second, "Provider"), "Amazon");
    EXPECT_EQ(TextOf(second, "Face"), "USD12.5");
    EXPECT_EQ(TextOf(second, "Price"), "1000");

    Log().Clear();
    Reply("S2C_gift_list", R"({"gift_list":[]})");
    EXPECT_EQ(GiftRows(shop)->ChildCount(), 2u);
}

// What reaches the page's two messages other than a non-empty list changes nothing and is logged.
TEST_F(RedeemTemplateTest, MissingWrongOrEmptyListsLeaveThePageAsItWas) {
    Engine::SceneObject* shop = OpenShop();
    Countries({"ID", "US"});
    Reply("S2C_gift_list", Cards);
    const std::size_t asked = AskedCountries().size();
    const QuorelCore::Payload payloads[] = {{},
                                            QuorelCore::Payload(7),
                                            QuorelCore::Payload(std::string("ID")),
                                            QuorelCore::Payload(std::vector<std::string>{})};
    for (std::size_t i = 0; i < std::size(payloads); ++i) {
        SCOPED_TRACE(i);
        Log().Clear();
        ToScreens(UICtrlMsg::UpdateUI_RedeemCountryList, payloads[i]);
        ToScreens(UICtrlMsg::UpdateUI_RedeemGiftList, payloads[i]);
        Step(0.1);
        EXPECT_TRUE(Log().Has(std::string(RedeemTemplate::BadCountryList)));
        EXPECT_TRUE(Log().Has(std::string(RedeemTemplate::BadGiftList)));
        EXPECT_EQ(Nations(shop)->ChildCount(), 2u);
        EXPECT_EQ(GiftRows(shop)->ChildCount(), 2u);
        EXPECT_EQ(AskedCountries().size(), asked);
        EXPECT_EQ(TextOf(shop, "Content/Nation/Name"), "ID");
    }
}

// A code or provider that is no plain name gets no picture and a warning; the codes still show.
TEST_F(RedeemTemplateTest, OnlyPlainNamesReachAPicturePath) {
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {{"id", true},
                          {"US", true},
                          {"gift_card_2", true},
                          {"", false},
                          {"../../etc", false},
                          {"a/b", false},
                          {"Amazon Prime", false},
                          {"x\\y", false},
                          {"abcdefghijklmnopqrstuvwxyz0123456", false},
                          {"abcdefghijklmnopqrstuvwxyz012345", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mm::Scripts::RedeemTools::IsPlainName(c.name), c.plain);
    }
    Engine::SceneObject* shop = OpenShop();
    Log().Clear();
    Countries({"../Secret", "US"});
    EXPECT_TRUE(
        Log().Has(std::string(ProjectApp::RedeemPicture::NotPlainWarning) + "\"../Secret\""));
    EXPECT_EQ(TextOf(shop, "Content/Nation/Name"), "../SECRET");
    // A plain code whose flag the game does not ship leaves the picture as it was.
    Countries({"zz"});
    EXPECT_EQ(Part(shop, "Content/Nation/Flag")->GetComponent<Canvas::Image>()->sprite, nullptr);
    Log().Clear();
    Reply("S2C_gift_list", R"({"gift_list":[{"provider":"..\\x","gifts":[
        {"id":1,"currency":"USD","type":"eGift","credit":500,"amount":5,"expire":9}]}]})");
    EXPECT_TRUE(Log().Has(std::string(ProjectApp::RedeemPicture::NotPlainWarning) + "\"..\\x\""));
    EXPECT_EQ(GiftRows(shop)->ChildCount(), 1u);
}

TEST_F(RedeemTemplateTest, ACardTheCoinsDoNotCoverToastsAndOpensNoDialog) {
    Engine::SceneObject* shop = OpenShop();
    Countries({"ID"});
    Reply("S2C_gift_list", Cards);
    info()->basic().credit = 999;
    Press(GiftRows(shop)->GetChild(1), ".");
    EXPECT_EQ(native.toasts, std::vector<std::string>{"Not enough coins"});
    EXPECT_EQ(Page("RedeemInputEmailPrefab"), nullptr);

    info()->basic().credit = 1000;
    Press(GiftRows(shop)->GetChild(1), ".");
    Engine::SceneObject* dialog = Page("RedeemInputEmailPrefab");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, "Content/Face"), "USD12.5");
    EXPECT_EQ(TextOf(dialog, "Content/Price"), "1000");
}

// Each pair of entries, trimmed, earns its toast and nothing is sent, or the redeem goes out.
TEST_F(RedeemTemplateTest, TheEmailEntriesAreCheckedInOrderBeforeTheRedeemGoes) {
    Engine::SceneObject* dialog = OpenEmailDialog();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* first;
        const char* second;
        std::optional<std::string> toast;
    };
    const Case cases[] = {
        {"", "a@b.com", "Input email please"},
        {"   ", "", "Input email please"},
        {"player@brixel", "player@brixel", "Email input error"},
        {"not an address", "not an address", "Email input error"},
        {"Player@Brixel.com", "player@brixel.com", "The input email are inconsistent twice"},
        {"a@b.com", "a@b.co", "The input email are inconsistent twice"},
        {"  first.last+tag@mail.brixel.com ", "first.last+tag@mail.brixel.com\t", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        native.toasts.clear();
        sent.clear();
        Type(dialog, "Content/Email", c.first);
        Type(dialog, "Content/EmailAgain", c.second);
        Press(dialog, "Content/RedeemBtn");
        const auto redeems = SentOf("C2S_redeem");
        if (c.toast) {
            EXPECT_EQ(native.toasts, std::vector<std::string>{*c.toast});
            EXPECT_TRUE(redeems.empty());
        } else {
            EXPECT_TRUE(native.toasts.empty());
            ASSERT_EQ(redeems.size(), 1u);
            EXPECT_EQ(redeems[0]["id"], 2);
            EXPECT_EQ(redeems[0]["redeem_email"], "first.last+tag@mail.brixel.com");
            ASSERT_TRUE(redeems[0].contains("mobile"));
            EXPECT_TRUE(redeems[0]["mobile"].is_null());
        }
    }
}

// A refusal keeps the dialog for another try; any success, also one of the screen shop's
// requests, turns it into the success dialog, whose OK closes it.
TEST_F(RedeemTemplateTest, TheRedeemAnswerDecidesBetweenAToastAndTheSuccessDialog) {
    Engine::SceneObject* dialog = OpenEmailDialog();
    ASSERT_NE(dialog, nullptr);
    Reply("S2C_redeem", "{}", "REFUSED");
    EXPECT_EQ(native.toasts, std::vector<std::string>{"Failed"});
    Log().Clear();
    ToScreens(UICtrlMsg::UpdateUI_RedeemResult);
    Step(0.1);
    EXPECT_TRUE(Log().Has(std::string(RedeemInputEmailTemplate::BadResult)));
    EXPECT_EQ(native.toasts, (std::vector<std::string>{"Failed", "Failed"}));
    ASSERT_NE(Page("RedeemInputEmailPrefab"), nullptr);
    EXPECT_EQ(Page("RedeemSuccessPrefab"), nullptr);

    Reply("S2C_redeem", "{}");
    EXPECT_EQ(Page("RedeemInputEmailPrefab"), nullptr);
    Engine::SceneObject* success = Page("RedeemSuccessPrefab");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(Root()->ChildCount(), 2u) << "the shop and the success dialog";
    // The dialog that went hears no more answers.
    Reply("S2C_redeem", "{}");
    EXPECT_EQ(Root()->ChildCount(), 2u);
    Press(success, "Content/OkBtn");
    EXPECT_EQ(Page("RedeemSuccessPrefab"), nullptr);
}

TEST_F(RedeemTemplateTest, AClosedShopStopsListeningAndAnnouncesItsClose) {
    Engine::SceneObject* shop = OpenShop();
    auto closed = std::make_shared<int>(0);
    Hear(UICtrlMsg::UpdateUI_closeOneMmPage, [closed](const QuorelCore::Payload&) { ++*closed; });
    Engine::Object::Destroy(shop);
    Step(0.1);
    EXPECT_EQ(*closed, 1);
    Countries({"ID"});
    EXPECT_TRUE(AskedCountries().empty());
}

}  // namespace

namespace {

// The template page's toolbar: its cash balance follows the server's figure and its back button
// finishes the page.
TEST_F(RedeemTemplateTest, TheToolbarShowsTheCashAndItsBackButtonClosesTheShop) {
    auto& wallet = info()->basic().SPEC_COIN;
    if (!wallet) {
        wallet = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>();
    }
    wallet->PP = 1.25;
    Engine::SceneObject* shop = OpenShop();
    ASSERT_NE(shop->FindChild("BasePrefab(Clone)"), nullptr);
    EXPECT_EQ(TextOf(shop, "BasePrefab(Clone)/GiftCard"), "Rp17.856");
    Press(shop, "BasePrefab(Clone)/BackBtn");
    EXPECT_EQ(Page("RedeemPrefab"), nullptr);
}

}  // namespace
