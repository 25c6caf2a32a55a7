#include "net/ProtoLogMask.h"

#include <gtest/gtest.h>

#include <string>

#include "util/json/JsonCodec.h"

namespace {

using QuorelCore::ProtoLogMask;

TEST(ProtoLogMaskTest, PrivateValuesAreHiddenAndTheRestKept) {
    struct Case {
        std::string json;
        std::string shown;
    };
    const Case cases[] = {
        {R"({"type":"C2S_reg_login","data":{"uid":"u-42","level":3}})",
         R"({"type":"C2S_reg_login","data":{"uid":"***","level":3}})"},
        {R"({"data":{"crypt_info":{"key":"k","parts":[1,"x"],"none":null}}})",
         R"({"data":{"crypt_info":{"key":"***","parts":["***","***"],"none":null}}})"},
        {R"({"data":{"token":"t","fcm_Token":"f","bind_token":"b"}})",
         R"({"data":{"token":"***","fcm_Token":"***","bind_token":"***"}})"},
        {R"({"data":{"orderId":"GPA.1","phone":"+15550100","phone_number":"1","code":"123456"}})",
         R"({"data":{"orderId":"***","phone":"***","phone_number":"***","code":"***"}})"},
        {R"({"data":{"personal":{"mobile":"+6281200000","nick":"Ana"}}})",
         R"({"data":{"personal":{"mobile":"***00","nick":"Ana"}}})"},
        {R"({"data":{"email":"a@b.example","note":"mail me at x@y.example","list":["p@q.io"]}})",
         R"({"data":{"email":"***le","note":"mail me at x@y.example","list":["***"]}})"},
        {R"({"type":"S2C_heartbeat","err":"","data":{"now":1700000000000,"decode":"x"}})",
         R"({"type":"S2C_heartbeat","err":"","data":{"now":1700000000000,"decode":"x"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtoLogMask::Mask(c.json), c.shown) << c.json;
    }
}

TEST(ProtoLogMaskTest, ContactsShowOnlyTheirLastTwoCharacters) {
    struct Case {
        std::string json;
        std::string shown;
    };
    const Case cases[] = {
        {R"({"type":"C2S_redeem","data":{"id":7,"redeem_email":"gift@shop.test","mobile":"0812345"}})",
         R"({"type":"C2S_redeem","data":{"id":7,"redeem_email":"***st","mobile":"***45"}})"},
        {R"({"data":{"paypalEmail":"me@pay.example","Email":"x@y.io"}})",
         R"({"data":{"paypalEmail":"***le","Email":"***io"}})"},
        // No more than the tail itself: nothing of it is shown.
        {R"({"data":{"mobile":"12","email":"","redeem_email":null}})",
         R"({"data":{"mobile":"***","email":"***","redeem_email":null}})"},
        // Whole characters, not bytes.
        {R"({"data":{"mobile":"08éè"}})", R"({"data":{"mobile":"***éè"}})"},
        // A contact that is not text is hidden whole.
        {R"({"data":{"mobile":812345,"email":["a@b.co"]}})",
         R"({"data":{"mobile":"***","email":["***"]}})"},
        // Other e-mail and phone members stay hidden whole.
        {R"({"data":{"contact_email":"a@b.co","phone":"0812"}})",
         R"({"data":{"contact_email":"***","phone":"***"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtoLogMask::Mask(c.json), QuorelCore::Json::parse(c.shown).dump()) << c.json;
    }
}

TEST(ProtoLogMaskTest, TextThatIsNotJsonIsShownAsItIs) {
    EXPECT_EQ(ProtoLogMask::Mask("not json {"), "not json {");
    EXPECT_EQ(ProtoLogMask::Mask(""), "");
}

}  // namespace
