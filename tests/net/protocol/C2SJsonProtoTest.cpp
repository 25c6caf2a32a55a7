#include "net/protocol/C2SJsonProto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/protocol/RequestSender.h"
#include "support/LogCapture.h"

namespace {

using QuorelCore::RequestSender;

struct AskData {
    int32_t id = 3;
    std::string name;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(AskData, id),
        BRIXEL_JSON_FIELD(AskData, name),
    };
};

struct C2S_ask : QuorelCore::C2SJsonProto<AskData> {
    C2S_ask() : C2SJsonProto("C2S_ask") {}
};
// The payload is a shared pointer that is never set, which is what gives null data.
struct C2S_nothing : QuorelCore::C2SJsonProto<std::shared_ptr<AskData>> {
    C2S_nothing() : C2SJsonProto("C2S_nothing") {}
};

// Shared between the replaced channel and the tests, and reset in SetUp so that nothing carries
// over.
std::string sentType;
std::string sentJson;
bool answer = true;

class C2SJsonProtoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sentType.clear();
        sentJson.clear();
        answer = true;
        RequestSender::SendWritten = [](std::string_view type,
                                        const RequestSender::WriteJson& writeJson) {
            sentType = type;
            sentJson = writeJson();
            return answer;
        };
    }
    void TearDown() override { RequestSender::SendWritten = nullptr; }
};

TEST_F(C2SJsonProtoTest, SendWritesTheEnvelopeAndGivesTheChannelsAnswer) {
    C2S_ask ask;
    ask.data.name = "n";
    EXPECT_TRUE(ask.Send());
    EXPECT_EQ(sentType, "C2S_ask");
    EXPECT_EQ(sentJson, R"({"type":"C2S_ask","data":{"id":3,"name":"n"}})");

    answer = false;
    EXPECT_FALSE(ask.Send());
}

TEST_F(C2SJsonProtoTest, ANullPayloadIsWrittenAsNullData) {
    EXPECT_TRUE(C2S_nothing().Send());
    EXPECT_EQ(sentJson, R"({"type":"C2S_nothing","data":null})");
}

TEST_F(C2SJsonProtoTest, WithoutAChannelTheRequestIsRefusedWithALine) {
    BrixelTest::LogCapture log;
    // Undoes what SetUp installed, so Send has to return false and log instead of calling an empty
    // hook.
    RequestSender::SendWritten = nullptr;
    EXPECT_FALSE(C2S_ask().Send());
    EXPECT_TRUE(log.Has("[WSNetMgr]Can't Send: C2S_ask "));
}

}  // namespace
