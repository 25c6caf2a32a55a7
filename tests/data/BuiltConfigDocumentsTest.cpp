// The 56 design tables loading from the documents this build packed from
// content/config/.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/app/Settings.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/startup/ConfigMgrRegister.h"
#include "data/config/ConfigConst.h"
#include "data/config/ConfigMgr.h"
#include "data/config/ConfigVOVersion.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"
#include "util/codec/EncryptConst.h"

namespace BrixelTest {
namespace {

using QuorelCore::AppConst;
using QuorelCore::ConfigMgr;

// Expected order of the registry, compared position by position in the registration test. AppLocal
// and Language come from the local document and the other 54 names from the client document. A
// table added to the registration needs its name here at the same position, and the literal counts
// 56, 54 and 2 in the tests below have to follow.
const std::vector<std::string> kRegistrationOrder = {"AppCommon",
                                                     "AppLocal",
                                                     "CardLocal",
                                                     "CheckIn",
                                                     "ChristmasSign",
                                                     "ChristmasSpinConst",
                                                     "ChristmasSpinData",
                                                     "ChristmasSpin",
                                                     "ChristmasTask",
                                                     "CoinTask1",
                                                     "CoinTask2",
                                                     "EliminateScore",
                                                     "gpCard1",
                                                     "GpCardConst",
                                                     "GPCard",
                                                     "IAP",
                                                     "Language",
                                                     "LevelExp",
                                                     "LevelGenerate",
                                                     "LongDayReward1",
                                                     "LongDayReward2",
                                                     "LongTermReward",
                                                     "MMGpCard1",
                                                     "MMGpCard2",
                                                     "MMGpCardConst",
                                                     "MMPaypalConst",
                                                     "MMPaypal",
                                                     "MMSpinConst",
                                                     "MMSpin",
                                                     "ModuleControl",
                                                     "NewSigns1",
                                                     "NewSigns2",
                                                     "OtherRewardConst",
                                                     "PassCoin1",
                                                     "PassCoin2",
                                                     "PassLevelReward",
                                                     "PassNewCoin1",
                                                     "PassNewCoin2",
                                                     "PpCardConst",
                                                     "PpCard",
                                                     "PropLimit",
                                                     "PropRedeem",
                                                     "RandomChest1",
                                                     "RandomChest2",
                                                     "Redeem",
                                                     "RewardScores",
                                                     "RewardsMax",
                                                     "ShareConfig",
                                                     "SpecialOfferBox",
                                                     "Spin",
                                                     "SuperNew1",
                                                     "SuperNew2",
                                                     "SuperReward1",
                                                     "SuperReward2",
                                                     "TargetScores",
                                                     "Task"};

// Runs the real tables against the real resource directory and settings instead of fake ones, so a
// failure here can come from the packed documents as well as from the loading code. Each test sets
// its switches first and then calls ConfigMgr itself.
class BuiltConfigDocumentsTest : public EngineFixture {
  protected:
    // The order matters: the resource root and the settings come first because the keys are read
    // from the settings, and keys, version and listeners are all in place before a test starts a
    // load. Registration only fills the registry; loading waits for Init.
    BuiltConfigDocumentsTest() {
        const std::filesystem::path resources = BRIXEL_RESOURCES_DIR;
        Engine::Resources::SetRoot(resources);
        ProjectApp::Settings::Load(resources / "Preset/Settings.json");
        // The documents are enciphered, so the key and vector have to match the ones they were
        // packed with. With a different pair every table load would end in a configuration error.
        QuorelCore::EncryptConst::SetAES_Key(ProjectApp::Settings::Current().AESKey);
        QuorelCore::EncryptConst::SetAES_IVector(ProjectApp::Settings::Current().AESIVector);
        // The client document carries this version in its name, in the form Client_20210531173544,
        // so it has to be set before a client table builds its path.
        AppConst::ConfigInternalVersion = ProjectApp::Data::ConfigVOVersion::InternalVersion;
        // One listener per message. The id is captured by value because the loop variable changes
        // on each pass, and the payload is ignored since the tests only count arrivals.
        for (uint32_t id : {QuorelCore::AppMsg::System_LocalConfigInitComplete,
                            QuorelCore::AppMsg::System_ConfigInitComplete,
                            QuorelCore::AppMsg::System_ConfigInitError}) {
            QuorelCore::AppDispatcher::Instance()->AddListener(
                id, QuorelCore::Listener<std::any>::FromFunction(
                        [this, id](const std::any&) { messages.push_back(id); }));
        }
        ProjectApp::ConfigMgrRegister::AutoRegisterConfig();
    }

    // Gives 0 for a message that did not arrive, which is how the tests assert that an outcome did
    // not happen.
    int Count(uint32_t id) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), id));
    }
    // The tables that logged their load, in the order they loaded.
    std::vector<std::string> LoadedTables() {
        // Reads the names back from the log, since the real tables keep no load counter. For
        // "[Config]Parse Complete: Task - ..." the prefix is 24 characters and " - " is found at
        // 28, so substr takes 28 - 24 = 4 characters, "Task". A line without " - " would give
        // everything after the prefix.
        std::vector<std::string> names;
        const std::string prefix = "[Config]Parse Complete: ";
        for (const std::string& line : Log().Texts()) {
            // Searching backwards from position 0 can only match at the start of the line, so this
            // is a starts-with test that does not scan the rest.
            if (line.rfind(prefix, 0) == 0) {
                names.push_back(line.substr(prefix.size(), line.find(" - ") - prefix.size()));
            }
        }
        return names;
    }

    std::vector<uint32_t> messages;
};

// Iterating the registry yields the tables in registration order, so comparing whole vectors
// catches a missing, extra or moved table in one check.
TEST_F(BuiltConfigDocumentsTest, RegistersTheFiftySixTablesInTheGamesOrder) {
    std::vector<std::string> names;
    for (const auto& [name, model] : ConfigMgr::Instance()->ConfigVOModels()) {
        names.push_back(name);
    }
    EXPECT_EQ(kRegistrationOrder, names);

    // The constructor has already registered everything. A second run meets names that are taken,
    // and the count has to stay at 56 instead of doubling.
    ProjectApp::ConfigMgrRegister::AutoRegisterConfig();
    EXPECT_EQ(56u, ConfigMgr::Instance()->ConfigVOModels().size());
}

// Covers the full two-step load: Init for the local tables, then ParseAllClientConfig for the
// client tables. Rollback is what permits the built-in client document when no server
// configuration is in use.
TEST_F(BuiltConfigDocumentsTest, WithRollbackEveryTableLoadsFromTheBuiltDocuments) {
    AppConst::IsConfigRollback = true;

    ConfigMgr::Instance()->Init();
    // Checked between the two calls, because afterwards the log would also hold the client tables
    // and could not show that Init stops at the local ones.
    EXPECT_EQ(std::vector<std::string>({"AppLocal", "Language"}), LoadedTables());
    ConfigMgr::Instance()->ParseAllClientConfig();

    EXPECT_EQ(1, Count(QuorelCore::AppMsg::System_LocalConfigInitComplete));
    EXPECT_EQ(1, Count(QuorelCore::AppMsg::System_ConfigInitComplete));
    EXPECT_EQ(0, Count(QuorelCore::AppMsg::System_ConfigInitError));
    EXPECT_EQ(std::vector<std::string>{}, Log().Texts(Engine::LogType::Error));
    std::vector<std::string> loaded = LoadedTables();
    std::vector<std::string> expected = kRegistrationOrder;
    // Both sides are sorted because load order differs from registration order: AppLocal and
    // Language load during Init, ahead of AppCommon, which is registered first. Sorting still
    // exposes a table that loaded twice or not at all.
    std::sort(loaded.begin(), loaded.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, loaded);
    EXPECT_TRUE(Log().Has("[JsonConfigParser]LocalConfigJson Raw Count: 2"));
    EXPECT_TRUE(Log().Has("[JsonConfigParser]ClientConfigJson Raw Count: 54"));
    EXPECT_TRUE(Log().Has("[JsonConfigParser]Read Rollback Config"));
}

// Leaves the rollback and advance-init switches as they stand. The built-in client document is
// present but may not be used, so the first client table reports the error and the category ends,
// leaving just the two local tables loaded.
TEST_F(BuiltConfigDocumentsTest, WithTheBuildsSwitchesTheBuiltInClientDocumentIsNotRead) {
    ConfigMgr::Instance()->Init();
    ConfigMgr::Instance()->ParseAllClientConfig();

    EXPECT_EQ(1, Count(QuorelCore::AppMsg::System_LocalConfigInitComplete));
    EXPECT_EQ(1, Count(QuorelCore::AppMsg::System_ConfigInitError));
    EXPECT_EQ(0, Count(QuorelCore::AppMsg::System_ConfigInitComplete));
    EXPECT_EQ(std::vector<std::string>{"[JsonConfigParser]Error: No Read Config!"},
              Log().Texts(Engine::LogType::Error));
    EXPECT_EQ(std::vector<std::string>({"AppLocal", "Language"}), LoadedTables());
}

// With advance init a single Init call covers both categories, 2 local and 54 client tables.
// Rollback is not set here, so the built-in document is reached through this switch alone.
TEST_F(BuiltConfigDocumentsTest, AdvanceInitLoadsTheBuiltInClientDocumentInsideInit) {
    AppConst::IsConfigAdvanceInit = true;

    ConfigMgr::Instance()->Init();

    EXPECT_EQ(1, Count(QuorelCore::AppMsg::System_ConfigInitComplete));
    EXPECT_EQ(56u, LoadedTables().size());
    EXPECT_TRUE(ConfigMgr::Instance()->IsParsedClientConfig());
}

}  // namespace
}  // namespace BrixelTest
