// Numbers outside their range are refused, never wrapped, and a report's `from` names the cell
// that justifies it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

const Json LevelChest = Json::array({"PassNewCoin1", 0, "reward"});  // 100 to 200 coins

class DevServerRanges : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        LogIn(*client, std::nullopt);
    }

    // Takes the bare name and adds the C2S_ and S2C_ prefixes. Without a reply it gives a null
    // Json, whose err equals no string, so the caller's check fails.
    Json Ask(const std::string& type, const Json& data) {
        EXPECT_TRUE(Send(*client, "C2S_" + type, data));
        return NextOf(*client, "S2C_" + type).value_or(Json());
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
};

TEST_F(DevServerRanges, ACoinChangeOutsideInt32IsRefusedNotWrapped) {
    // The 200 coins matter: a change wrapped to -110 would be affordable and leave 90, so a wrap
    // could not hide behind a refusal for lack of coins.
    ASSERT_EQ(Ask("update_credit", CreditReport(200, LevelChest))["err"], "");
    struct Case {
        const char* name;
        Json change;
    };
    // The largest uint64 is 2^64 - 1, so taking 109 from it gives 2^64 - 110. The last two cases
    // lie one step outside int32 at either end.
    const Case cases[] = {
        {"2^64 - 110, which wraps to -110", Json(std::numeric_limits<uint64_t>::max() - 109)},
        {"2^63", Json(uint64_t{1} << 63)},
        {"past int32", Json(int64_t{1} << 31)},
        {"below int32", Json(-(int64_t{1} << 31) - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = CreditReport(0, Json::array({"AppCommon", 1, "staticValue"}));
        // Put in after the report is built, so that each case is sent with the value and number
        // type it has in the table.
        data["change"] = c.change;
        const Json reply = Ask("update_credit", data);
        EXPECT_EQ(reply["err"], "CHANGE REFUSED: the change is out of range");
        EXPECT_EQ(reply["data"]["credit"], 200);
    }
}

TEST_F(DevServerRanges, ADocumentVersionOutsideItsRangeIsRefusedAndLocksNothing) {
    // 2^53 + 1 is the first whole number that a double cannot hold. Had one of the huge versions
    // been stored, no later version would count as newer and the document could never be saved
    // again.
    for (const Json& version :
         {Json(std::numeric_limits<uint64_t>::max()), Json(std::numeric_limits<int64_t>::max()),
          Json((int64_t{1} << 53) + 1), Json(0), Json(-5)}) {
        SCOPED_TRACE(version.dump());
        for (const char* type : {"preferences", "game_data"}) {
            const Json reply = Ask(type, Json{{"data_ver", version}});
            EXPECT_EQ(reply["err"].get<std::string>().rfind("DATA_VER OUT OF RANGE", 0), 0u)
                << reply["err"];
        }
    }
    // Nothing was stored: a client's next version still saves.
    for (const char* type : {"preferences", "game_data"}) {
        const Json reply = Ask(type, Json{{"data_ver", 5}});
        EXPECT_EQ(reply["err"], "") << type;
        EXPECT_EQ(reply["data"]["data_ver"], 5);
    }
}

TEST_F(DevServerRanges, FromMustNameTheCellThatPaysAndTheLedgerKeepsIt) {
    // 150 lies within the chest's 100 to 200, so only the wrong from can cause the refusal.
    Json data = CreditReport(150, LevelChest);
    data["from"] = "NewSigns1_1_reward";
    Json reply = Ask("update_credit", data);
    EXPECT_EQ(reply["err"].get<std::string>().rfind("CHANGE REFUSED: from ", 0), 0u)
        << reply["err"];
    EXPECT_EQ(reply["data"]["credit"], 0);
    ASSERT_EQ(Ask("update_credit", CreditReport(150, LevelChest))["err"], "");
    // Without a position `from` is the table the change is checked against.
    ASSERT_EQ(Ask("update_credit", CreditReport(250, nullptr, "RandomChest1"))["err"], "");
    const Json lines = Ask("info", Json{{"fields", {"credits"}}})["data"]["credits"];
    // The refused report left no line. A from with a position joins its three parts with
    // underscores, as in PassNewCoin1_0_reward.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["from"], "PassNewCoin1_0_reward");
    EXPECT_EQ(lines[1]["from"], "RandomChest1");
}

}  // namespace
}  // namespace DevServerTests
