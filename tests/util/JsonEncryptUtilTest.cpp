#include "util/json/JsonEncryptUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/LogCapture.h"
#include "util/codec/EncryptConst.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::Json;
using QuorelCore::JsonEncryptUtil;

class JsonEncryptUtilTest : public ::testing::Test {
  protected:
    JsonEncryptUtilTest() {
        QuorelCore::EncryptConst::SetAES_Key("K1234567890abcde");
        QuorelCore::EncryptConst::SetAES_IVector("V1234567890abcde");
    }
    BrixelTest::LogCapture log;
};

TEST_F(JsonEncryptUtilTest, ReadFormTextReadsWhatTheStringCipherWrote) {
    const std::string text = JsonEncryptUtil::EncryptString("f.bytes", R"({"A":[{"id":3}]})", "h");

    const auto tables =
        JsonEncryptUtil::ReadFormText<std::map<std::string, Json>>("f.bytes", text, "h");

    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(3, tables->at("A").at(0).at("id").get<int>());
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(JsonEncryptUtilTest, ReadFormTextOfAnEmptyDecipheredTextIsNullWithAnErrorNamingThePath) {
    const std::string text = JsonEncryptUtil::EncryptString("", "", "");

    EXPECT_EQ(std::nullopt, JsonEncryptUtil::ReadFormText<Json>("/data/W1.bytes", text, "1"));
    EXPECT_EQ(
        std::vector<std::string>{
            "[JsonEncryptUtil]ReadFormText decryptedString Fail: /data/W1.bytes"},
        log.Texts(Engine::LogType::Error));
}

TEST_F(JsonEncryptUtilTest, ReadFormTextLeavesUndecipherableAndMalformedTextsToTheCaller) {
    EXPECT_THROW(JsonEncryptUtil::ReadFormText<Json>("p", "%%%", "k"), QuorelCore::FormatException);
    const std::string notJson = JsonEncryptUtil::EncryptString("", "{oops", "");
    EXPECT_THROW(JsonEncryptUtil::ReadFormText<Json>("p", notJson, "k"), QuorelCore::JsonError);
}

}  // namespace
