/*
 * Checks that one JSON content file per table can be packed into documents the config loader reads
 * back, and that one bad content file stops the whole pack. The fixture writes a good file for
 * each of L1, L2, C1, C2 and C3 to a temporary folder, and Pack() turns them into documents in the
 * resource folder, returning a list of faults that is empty on success. One test runs the loader
 * over the result. The parameterized cases first damage, remove or add one file, then expect a
 * single fault and no documents.
 */
#include "data/config/ConfigPacker.h"

#include <gtest/gtest.h>

#include <vector>

#include "ConfigLoadFixture.h"
#include "support/TempDir.h"

namespace BrixelTest {
namespace {

using ProjectApp::Data::ConfigPacker;
using QuorelCore::Json;

class ConfigPackerTest : public ConfigLoadFixture {
  protected:
    ConfigPackerTest() : content("brixel-content") {
        for (const auto& table : tables) {
            // The table list is built from the loader fixture's own tables, so packer and loader
            // agree on the names and on which tables are local.
            packTables.push_back({table->name,
                                  table->type == QuorelCore::Data::VOIdentifyType::Local,
                                  [](const Json& rows) {
                                      // The rows read are discarded. The call is there to fail on
                                      // rows that do not fit FakeRow.
                                      QuorelCore::JsonCodec::Read<std::vector<FakeRow>>(rows);
                                  }});
        }
        for (const char* name : {"L1", "L2"}) {
            WriteContent(std::string(name) + ".json", LocalDocument()[name].dump());
        }
        for (const char* name : {"C1", "C2", "C3"}) {
            WriteContent(std::string(name) + ".json", ClientDocument("packed")[name].dump(2));
        }
    }

    void WriteContent(const std::string& file, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before Pack() reads it. Binary mode keeps line ends as given.
        std::ofstream(content.Path() / file, std::ios::binary) << text;
    }
    std::vector<std::string> Pack() const {
        return ConfigPacker::Pack(packTables, content.Path(), ResourceDir());
    }

    TempDir content;
    std::vector<ConfigPacker::Table> packTables;
};

TEST_F(ConfigPackerTest, PackedDocumentsLoadEveryTableThroughTheLoader) {
    ASSERT_EQ(std::vector<std::string>{}, Pack());
    QuorelCore::AppConst::IsConfigRollback = true;

    Mgr()->Init();
    Mgr()->ParseAllClientConfig();

    EXPECT_EQ((std::vector<std::string>{"local", "client"}), events);
    EXPECT_EQ("L2-b", Table("L2").rows.at(1).name);
    EXPECT_TRUE(AllClientRowsFrom("packed"));
    EXPECT_TRUE(Log().Has("[JsonConfigParser]LocalConfigJson Raw Count: 2"));
    EXPECT_TRUE(Log().Has("[JsonConfigParser]ClientConfigJson Raw Count: 3"));
}

struct BadContentCase {
    const char* name;
    const char* file;
    const char* text;  // null: the file is removed
    // Only the start of the fault is compared, so a case can leave out text that varies, as
    // MalformedJson does with "C1: ".
    const char* fault;
};

class BadContentTest : public ConfigPackerTest,
                       public ::testing::WithParamInterface<BadContentCase> {};

TEST_P(BadContentTest, IsRefusedNamingTheTableAndNothingIsWritten) {
    const BadContentCase& c = GetParam();
    if (c.text == nullptr) {
        std::filesystem::remove(content.Path() / c.file);
    } else {
        WriteContent(c.file, c.text);
    }

    const std::vector<std::string> faults = Pack();

    ASSERT_EQ(1u, faults.size());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(0u, faults[0].rfind(c.fault, 0)) << faults[0];
    // Both documents must be absent although the bad table belongs to just one: a fault in client
    // table C2 also holds back the local document.
    EXPECT_FALSE(std::filesystem::exists(ConfigPacker::LocalDocumentPath(ResourceDir())));
    EXPECT_FALSE(std::filesystem::exists(ConfigPacker::ClientDocumentPath(ResourceDir())));
}

// Row numbers in the faults count from zero, so [1] is the second row. StrayTable holds a valid
// empty array and is refused for its file name alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadContentCase{"WrongColumnType", "C2.json", R"([{"id":1},{"id":2,"name":5}])",
                       "C2: [1].name: expected a string, got number"},
        BadContentCase{"RowNotAnObject", "L1.json", R"([{"id":1},"row"])",
                       "L1: [1]: expected an object, got string"},
        BadContentCase{"NotAnArray", "C3.json", R"({"id":1})",
                       "C3: expected an array of rows, got object"},
        BadContentCase{"MalformedJson", "C1.json", R"([{"id":1},)", "C1: "},
        BadContentCase{"Missing", "C1.json", nullptr, "C1: no readable content file "},
        BadContentCase{"StrayTable", "Unknown.json", "[]", "Unknown.json: no table of that name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrixelTest
