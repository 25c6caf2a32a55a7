#include "net/ProtoLogMask.h"

#include <gtest/gtest.h>

#include <string>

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
         R"({"data":{"personal":{"mobile":"***","nick":"Ana"}}})"},
        {R"({"data":{"email":"a@b.example","note":"mail me at x@y.example","list":["p@q.io"]}})",
         R"({"data":{"email":"***","note":"mail me at x@y.example","list":["***"]}})"},
        {R"({"type":"S2C_heartbeat","err":"","data":{"now":1700000000000,"decode":"x"}})",
         R"({"type":"S2C_heartbeat","err":"","data":{"now":1700000000000,"decode":"x"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProtoLogMask::Mask(c.json), c.shown) << c.json;
    }
}

TEST(ProtoLogMaskTest, TextThatIsNotJsonIsShownAsItIs) {
    EXPECT_EQ(ProtoLogMask::Mask("not json {"), "not json {");
    EXPECT_EQ(ProtoLogMask::Mask(""), "");
}

}  // namespace
