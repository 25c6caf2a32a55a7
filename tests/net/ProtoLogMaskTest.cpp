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

// A text that does not parse may still carry a token, a phone number or an e-mail address:
// only its length and its message type are shown.
TEST(ProtoLogMaskTest, TextThatIsNotJsonShowsOnlyItsLengthAndType) {
    struct Case {
        std::string text;
        std::string type;
    };
    const Case cases[] = {
        {"not json {", "unknown"},
        {R"({"type":"S2C_reg_login","data":{"token":"secret-t","mobile":"0812)", "S2C_reg_login"},
        {R"({ "type" : "C2S_redeem", "data": {"email":"a@b.co",})", "C2S_redeem"},
        // A type that is not a plain name is not shown either.
        {R"({"type":"a@b.co","x":)", "unknown"},
        {"{\"type\":\"S2C\x1b[2J\",\"x\":", "unknown"},
        {R"({"type":)" + std::string(70, 'a') + R"(")", "unknown"},
        {R"({"type":")" + std::string(64, 'a') + R"(",)", std::string(64, 'a')},
        {R"({"type":")" + std::string(65, 'a') + R"(",)", "unknown"},
        {R"({"type":)", "unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtoLogMask::Mask(c.text),
                  "(not JSON: " + std::to_string(c.text.size()) + " bytes, type " + c.type + ")")
            << c.text;
    }
    EXPECT_EQ(ProtoLogMask::Mask(""), "");
}

// Nesting deeper than the codec reads is refused like any text that does not parse, without
// recursing through it.
TEST(ProtoLogMaskTest, DeepNestingIsShownByLengthWithoutExhaustingTheStack) {
    const std::string deep(8000, '[');
    EXPECT_EQ(ProtoLogMask::Mask(deep), "(not JSON: 8000 bytes, type unknown)");
    const std::string closed = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ProtoLogMask::Mask(closed), "(not JSON: 200000 bytes, type unknown)");
    // Within the limit the text is masked as usual.
    const std::string shallow = std::string(200, '[') + R"({"uid":"u"})" + std::string(200, ']');
    EXPECT_EQ(ProtoLogMask::Mask(shallow),
              std::string(200, '[') + R"({"uid":"***"})" + std::string(200, ']'));
}

}  // namespace
