/*
 * Checks which document feeds the tables, in which order things happen and how a failure is
 * reported. Init loads the local tables and ParseAllClientConfig the client tables, unless advance
 * init puts both into Init. Client tables prefer a stored server file and use the built-in
 * document only under rollback or advance init. Tests prepare files and switches, run the manager,
 * then compare events, rows and exact log lines. Tests that run several rounds must register the
 * tables again, because Dispose empties the registry and ends that manager instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ConfigLoadFixture.h"
#include "core/app/AppFacade_Frame.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "net/WSNetMgr.h"
#include "presentation/resources/ResMgr.h"

namespace BrixelTest {
namespace {

using QuorelCore::AppConst;
using QuorelCore::JsonConfigParser;
using QuorelCore::WSNetState;

// Gives the plain tests a suite name apart from the parameterised suites, which derive from the
// same fixture.
class ConfigMgrTest : public ConfigLoadFixture {};

// The lines of the log in the order given, each somewhere after the one before.
bool HasInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    // Looks for a subsequence: other lines may stand between the wanted ones. Stepping past each
    // match means one line cannot serve twice, so wanted {A, A} fails on the log {A, B}.
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// The flag checked here was taken inside the listener, so it proves the document was already
// released when the message went out. C1 stays at 0 inits, which shows that Init leaves the client
// category alone.
TEST_F(ConfigMgrTest, InitLoadsTheLocalTablesAndDropsTheirDocumentBeforeAnnouncingIt) {
    WriteLocal(Encode(LocalDocument()));

    Mgr()->Init();

    EXPECT_EQ(std::vector<std::string>{"local"}, events);
    EXPECT_TRUE(localDocumentGoneAtComplete);
    EXPECT_EQ("L1-b", Table("L1").rows.at(1).name);
    EXPECT_EQ("L2-a", Table("L2").rows.at(0).name);
    EXPECT_EQ(1, Table("L1").releaseCount);
    EXPECT_EQ(0, Table("C1").initCount);
    EXPECT_TRUE(Mgr()->IsParsedLocalConfig());
    EXPECT_FALSE(Mgr()->IsParsedClientConfig());
    EXPECT_TRUE(HasInOrder(
        Log().Texts(),
        {"[ConfigMgr]Local Config Total Count:2",
         "[JsonConfigParser]LocalConfigJson AssetPath: Data/Config/Local_Config",
         "[JsonConfigParser]LocalConfigJson Raw Count: 2", "[ConfigMgr]Local Config Parse End"}));
}

// Server rows carry the tag "server" and the built-in ones "built-in", so the row names reveal the
// source; documentPath confirms it for the first and last table.
TEST_F(ConfigMgrTest, ServerFileFeedsEveryClientTableAndTheBuiltInDocumentIsNeverRead) {
    // No built-in client document exists: reading it would fail the load.
    const std::string path = WriteServerFile("abc", EncryptForServerFile(ClientDocument("server")));
    UseServerConfig("abc");

    Mgr()->ParseAllClientConfig();

    EXPECT_EQ(std::vector<std::string>{"client"}, events);
    EXPECT_TRUE(AllClientRowsFrom("server"));
    EXPECT_EQ(path, Table("C1").documentPath);
    EXPECT_EQ(path, Table("C3").documentPath);
    EXPECT_TRUE(clientDocumentGoneAtComplete);
    EXPECT_TRUE(modulesReadBeforeComplete);
    EXPECT_EQ(0, Table("L1").initCount);
    // A failed asset load logs a line with this tag, so its absence shows that no attempt was made
    // to fetch the missing built-in document.
    EXPECT_FALSE(Log().HasContaining("[ResourcesLoader]"));
    // The order covers the whole pass, from the version line to the modules reading their data.
    // The model.name line shows the class, FakeTable, and not the registered name C1.
    EXPECT_TRUE(HasInOrder(
        Log().Texts(),
        {"[ConfigMgr]ClientConfigInternalVersion: 20210531173544 | ClientConfigServerVersion: Wabc",
         "[ConfigMgr]Client Config Total Count:3", "[ConfigMgr]model.name:FakeTable",
         "[JsonConfigParser]ClientConfigJson AssetPath: " + path,
         "[JsonConfigParser]ClientConfigJson Raw Count: 3", "[ConfigMgr]Client Config Parse End",
         "[ModuleMgr]AllModuleReadData"}));
}

// The built-in document is written and valid, yet must stay unused without rollback. The first
// round has no server version; the second names Wmissing, which has no file. Both have to end the
// same way.
TEST_F(ConfigMgrTest, WithoutAnyClientDocumentAndNoRollbackTheFirstTableReportsOnce) {
    WriteBuiltInClient(Encode(ClientDocument()));
    for (bool serverVersionSet : {false, true}) {
        SCOPED_TRACE(serverVersionSet);
        if (serverVersionSet) {
            UseServerConfig("missing");
        }
        auto& mgr = *QuorelCore::ConfigMgr::Instance();
        mgr.ParseAllClientConfig();

        EXPECT_EQ(std::vector<std::string>{"error"}, events);
        EXPECT_EQ(std::vector<WSNetState>{WSNetState::ConfigParseError}, states);
        // The parse error is both sent as a message and kept as the state of WSNetMgr, so both
        // places are checked.
        EXPECT_EQ(WSNetState::ConfigParseError, QuorelCore::WSNetMgr::Instance()->State());
        EXPECT_EQ(std::vector<std::string>{"[JsonConfigParser]Error: No Read Config!"},
                  Log().Texts(Engine::LogType::Error));
        EXPECT_EQ(0, Table("C2").initCount);
        EXPECT_TRUE(Table("C1").rows.empty());
        // A fresh manager for the second round.
        mgr.Dispose();
        // Mgr() returns a new instance after Dispose, so registration goes through it and not
        // through the mgr reference, which still names the old one. The recorded events, states
        // and log lines are cleared so the second round's exact comparisons see only its own.
        for (const auto& table : tables) {
            Mgr()->AddConfigVOModel(table->name, table.get());
        }
        events.clear();
        states.clear();
        Log().Clear();
    }
}

// Same two situations as the test before, now with rollback on: a missing server version and a
// version without a file both lead to the built-in document, without any error line.
TEST_F(ConfigMgrTest, RollbackReadsTheBuiltInDocumentWhenTheServerFileIsAbsent) {
    WriteBuiltInClient(Encode(ClientDocument()));
    for (bool serverVersionSet : {false, true}) {
        SCOPED_TRACE(serverVersionSet);
        AppConst::IsConfigRollback = true;
        if (serverVersionSet) {
            UseServerConfig("missing");
        }
        auto& mgr = *QuorelCore::ConfigMgr::Instance();
        mgr.ParseAllClientConfig();

        EXPECT_EQ(std::vector<std::string>{"client"}, events);
        EXPECT_TRUE(AllClientRowsFrom("built-in"));
        EXPECT_EQ("Data/Config/Client_20210531173544", Table("C2").documentPath);
        const auto texts = Log().Texts();
        // Three tables read from the document, but the line may appear only once: the choice of
        // document is made for the category and not per table.
        EXPECT_EQ(1,
                  std::count(texts.begin(), texts.end(), "[JsonConfigParser]Read Rollback Config"));
        EXPECT_TRUE(Log().Texts(Engine::LogType::Error).empty());
        mgr.Dispose();
        for (const auto& table : tables) {
            Mgr()->AddConfigVOModel(table->name, table.get());
            // Without clearing, rows left from the first round would satisfy AllClientRowsFrom
            // even if the second round loaded nothing.
            table->rows.clear();
        }
        events.clear();
        Log().Clear();
    }
}

// A table missing from the document, or rows that do not fit the row type:
// the tables before it load, it reports, and the category ends there.
struct BrokenTableCase {
    const char* name;
    const char* table;
    QuorelCore::Json rows;  // null: the table is left out
    // The text expected after "Error: " in the log line, compared exactly.
    const char* failure;
};

class BrokenClientTableTest : public ConfigLoadFixture,
                              public ::testing::WithParamInterface<BrokenTableCase> {};

// Damages a single table in an otherwise valid document, so the error can be pinned to that table
// by name and the tables ahead of it must still load.
TEST_P(BrokenClientTableTest, EndsTheCategoryAtTheFailingTable) {
    const BrokenTableCase& c = GetParam();
    QuorelCore::Json document = ClientDocument();
    // A null rows value cannot stand for broken content here, since it is the mark for removing
    // the table from the document.
    if (c.rows.is_null()) {
        document.erase(c.table);
    } else {
        document[c.table] = c.rows;
    }
    AppConst::IsConfigRollback = true;
    WriteBuiltInClient(Encode(document));

    Mgr()->ParseAllClientConfig();

    EXPECT_EQ(std::vector<std::string>{"error"}, events);
    EXPECT_EQ(std::vector<std::string>{std::string("[JsonConfigParser]") + c.table +
                                       " Error: " + c.failure},
              Log().Texts(Engine::LogType::Error));
    EXPECT_EQ(2u, Table("C1").rows.size());
    // C3 can be checked for 0 inits only when C2 is the broken one. In the LastTableMissing case
    // C3 itself is reached and fails.
    if (std::string(c.table) == "C2") {
        EXPECT_EQ(0, Table("C3").initCount);
    }
}

// The messages locate the fault by a zero-based path: in [{"id":1},{"id":"two"}] the second row is
// bad, giving "[1].id". When the table itself has the wrong type there is no path, only the
// expected and the found type.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenClientTableTest,
    ::testing::Values(
        BrokenTableCase{"LastTableMissing", "C3", nullptr,
                        "No table C3 in Data/Config/Client_20210531173544"},
        BrokenTableCase{"IdIsText", "C2", QuorelCore::Json::parse(R"([{"id":1},{"id":"two"}])"),
                        "[1].id: expected an integer, got string"},
        BrokenTableCase{"RowIsNotAnObject", "C2", QuorelCore::Json::parse(R"([{"id":1},7])"),
                        "[1]: expected an object, got number"},
        BrokenTableCase{"TableIsNotAnArray", "C2", QuorelCore::Json::parse(R"({"id":1})"),
                        "expected an array, got object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The document is fine, but C2's callback throws std::out_of_range. It must be caught and reported
// like a JSON error, and C3 must not start.
TEST_F(ConfigMgrTest, AnyFailureOfATablesOwnReadingIsAConfigurationError) {
    AppConst::IsConfigRollback = true;
    WriteBuiltInClient(Encode(ClientDocument()));
    Table("C2").failInRead = true;

    Mgr()->ParseAllClientConfig();

    EXPECT_EQ(std::vector<std::string>{"error"}, events);
    EXPECT_EQ(std::vector<std::string>{"[JsonConfigParser]C2 Error: row check went wrong"},
              Log().Texts(Engine::LogType::Error));
    EXPECT_EQ(0, Table("C3").initCount);
}

// Built-in documents that do not decode: one report, the exact error line, no
// table loaded.
struct BadDocumentCase {
    const char* name;
    // Made inside the test, once the test key is in place.
    std::function<std::string()> text;
};

class BadLocalDocumentTest : public ConfigLoadFixture,
                             public ::testing::WithParamInterface<BadDocumentCase> {};

// The text is produced here and not when the cases are listed, because that happens before the
// fixture's constructor sets the key.
TEST_P(BadLocalDocumentTest, ReportsOneConfigurationErrorAndLoadsNothing) {
    WriteLocal(GetParam().text());

    Mgr()->Init();

    EXPECT_EQ(std::vector<std::string>{"error"}, events);
    const auto errors = Log().Texts(Engine::LogType::Error);
    ASSERT_EQ(1u, errors.size());
    // Only the start of the line is fixed, as the rest depends on the step that failed. L1 is the
    // first local table, so it is the one to report, and L2 is not tried.
    EXPECT_EQ(0u, errors[0].rfind("[JsonConfigParser]L1 Error: ", 0)) << errors[0];
    EXPECT_TRUE(Table("L1").rows.empty());
    EXPECT_EQ(0, Table("L2").initCount);
}

// The returned function owns a copy of the text, so it stays valid after the case list has been
// built.
std::function<std::string()> Fixed(std::string text) {
    return [text] { return text; };
}

// Holds back the encoding until the function is called, so the document is enciphered with the
// test key and fails for its content and not for its key.
std::function<std::string()> Encoded(std::string json) {
    return [json] { return QuorelCore::JsonConfigParser::EncodeDocument(json); };
}

// The cases go through the decoding steps in turn: bad Base64, a length that does not fit the
// cipher's blocks, no text, broken JSON, and valid JSON whose top level is an array instead of an
// object.
INSTANTIATE_TEST_SUITE_P(Cases, BadLocalDocumentTest,
                         ::testing::Values(BadDocumentCase{"NotBase64", Fixed("not base64!")},
                                           BadDocumentCase{"NotWholeBlocks", Fixed("AAECAwQFBgc=")},
                                           BadDocumentCase{"Empty", Fixed("")},
                                           BadDocumentCase{"NotJsonInside", Encoded("{\"L1\": [")},
                                           BadDocumentCase{"NotAnObjectInside", Encoded("[1,2]")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigMgrTest, DocumentEncipheredWithAnotherKeyIsRefused) {
    // The other key is in force only while the document is encoded. TestKey has to return before
    // Init, otherwise both sides would use the same key and the load would succeed.
    QuorelCore::EncryptConst::SetAES_Key("another-key-0123");
    const std::string text = Encode(LocalDocument());
    QuorelCore::EncryptConst::SetAES_Key(TestKey);
    WriteLocal(text);

    Mgr()->Init();

    EXPECT_EQ(std::vector<std::string>{"error"}, events);
    ASSERT_EQ(1u, Log().Texts(Engine::LogType::Error).size());
    EXPECT_TRUE(Log().HasContaining("[JsonConfigParser]L1 Error: "));
}

// One failure leaves two error lines, first from the resource loader and then from the parser, but
// only one error event.
TEST_F(ConfigMgrTest, MissingBuiltInAssetIsAConfigurationError) {
    Mgr()->Init();

    EXPECT_EQ(std::vector<std::string>{"error"}, events);
    EXPECT_EQ((std::vector<std::string>{
                  "[ResourcesLoader]Load Asset Is Null:Data/Config/Local_Config",
                  "[JsonConfigParser]L1 Error: No text asset at Data/Config/Local_Config"}),
              Log().Texts(Engine::LogType::Error));
}

// A server file that fails: reported once; with rollback the built-in
// document takes over for the whole category, without it the category ends.
struct BadServerFileCase {
    const char* name;
    // Writes the server file (or leaves it unreadable) for hash "abc".
    std::function<void(ConfigLoadFixture&)> write;
};

// Every bad file is tried with rollback off and on. The public methods wrap the fixture's
// protected helpers, because the case lambdas are defined outside the class and could not call
// those directly.
class BadServerFileTest
    : public ConfigLoadFixture,
      public ::testing::WithParamInterface<std::tuple<BadServerFileCase, bool>> {
  public:
    void WriteBadServerFile(const std::string& text) { WriteServerFile("abc", text); }
    void MakeServerFileADirectory() {
        // Puts a directory where the file is expected, so the path exists but cannot be read as a
        // file.
        std::filesystem::create_directories(QuorelCore::PathConst::WssConfigDir() + "Wabc.bytes");
    }
    static std::string ServerText(const QuorelCore::Json& document) {
        return EncryptForServerFile(document);
    }
    static QuorelCore::Json ClientDocumentWithout(const char* table) {
        QuorelCore::Json document = ClientDocument("server");
        document.erase(table);
        return document;
    }
};

TEST_P(BadServerFileTest, ReportsOnceThenFallsBack) {
    // A valid built-in document is present in both variants, so rollback alone decides whether the
    // load recovers.
    const auto& [c, rollback] = GetParam();
    AppConst::IsConfigRollback = rollback;
    WriteBuiltInClient(Encode(ClientDocument()));
    UseServerConfig("abc");
    c.write(*this);

    Mgr()->ParseAllClientConfig();

    // One error event is expected even without rollback, where two lines are logged: first C1's
    // own failure, then "No Read Config!" as the last one.
    EXPECT_EQ(1, Count("error"));
    const auto errors = Log().Texts(Engine::LogType::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.rfind("[JsonConfigParser]C1 Error: ", 0) == 0;
    }));
    if (rollback) {
        EXPECT_EQ(1, Count("client"));
        // C1 failed on the server file and still has to end up with built-in rows, so the fallback
        // reads the failing table again instead of carrying on with C2.
        EXPECT_TRUE(AllClientRowsFrom("built-in"));
        EXPECT_TRUE(Log().Has("[JsonConfigParser]Read Rollback Config"));
    } else {
        EXPECT_EQ(0, Count("client"));
        EXPECT_EQ("[JsonConfigParser]Error: No Read Config!", errors.back());
        EXPECT_EQ(0, Table("C2").initCount);
    }
}

// Five bad files times two rollback values give ten tests, with names such as
// NotJsonWithoutRollback. The casts to BadServerFileTest hold because the test body passes itself
// to write.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadServerFileTest,
    ::testing::Combine(
        ::testing::Values(
            BadServerFileCase{"NotBase64",
                              [](ConfigLoadFixture& f) {
                                  static_cast<BadServerFileTest&>(f).WriteBadServerFile("%%%");
                              }},
            BadServerFileCase{"DeciphersToEmpty",
                              [](ConfigLoadFixture& f) {
                                  static_cast<BadServerFileTest&>(f).WriteBadServerFile(
                                      QuorelCore::JsonEncryptUtil::EncryptString("", "", ""));
                              }},
            BadServerFileCase{"NotJson",
                              [](ConfigLoadFixture& f) {
                                  static_cast<BadServerFileTest&>(f).WriteBadServerFile(
                                      QuorelCore::JsonEncryptUtil::EncryptString("", "{oops", ""));
                              }},
            BadServerFileCase{"FirstTableMissing",
                              [](ConfigLoadFixture& f) {
                                  // The rest of this file is valid and C1 is the first client
                                  // table, so the failure comes before any table has taken server
                                  // rows.
                                  static_cast<BadServerFileTest&>(f).WriteBadServerFile(
                                      BadServerFileTest::ServerText(
                                          BadServerFileTest::ClientDocumentWithout("C1")));
                              }},
            BadServerFileCase{"Unreadable",
                              [](ConfigLoadFixture& f) {
                                  static_cast<BadServerFileTest&>(f).MakeServerFileADirectory();
                              }}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "WithRollback" : "WithoutRollback");
    });

TEST_F(ConfigMgrTest, AdvanceInitLoadsBothCategoriesInsideInit) {
    AppConst::IsConfigAdvanceInit = true;
    WriteLocal(Encode(LocalDocument()));
    WriteBuiltInClient(Encode(ClientDocument()));
    const std::string path = WriteServerFile("abc", EncryptForServerFile(ClientDocument("server")));

    // The server file exists in both rounds, but without a stored hash it is not looked for and
    // the built-in document is used, although rollback is off. Storing "abc" turns into version
    // Wabc and so selects the file.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) {
            QuorelCore::PrefsUtil::WriteString(
                QuorelCore::PrefsKeys::LoginCtrl_wssGameConfigLocalHash, "abc");
        }
        auto& mgr = *QuorelCore::ConfigMgr::Instance();
        mgr.Init();

        EXPECT_EQ((std::vector<std::string>{"local", "client"}), events);
        EXPECT_TRUE(mgr.IsParsedClientConfig());
        // Rows are not cleared between rounds, yet old ones cannot pass, because the expected tag
        // changes from "built-in" to "server".
        EXPECT_TRUE(AllClientRowsFrom(stored ? "server" : "built-in"));
        EXPECT_EQ(stored ? path : "Data/Config/Client_20210531173544", Table("C1").documentPath);
        mgr.Dispose();
        for (const auto& table : tables) {
            Mgr()->AddConfigVOModel(table->name, table.get());
        }
        events.clear();
    }
}

// The second C1 has a different type, so replacing the first would move it to the other category.
// A null model is ignored: the count stays at 5 and looking it up gives null.
TEST_F(ConfigMgrTest, FirstRegistrationOfANameWins) {
    FakeTable other("C1", QuorelCore::Data::VOIdentifyType::Local);
    Mgr()->AddConfigVOModel("C1", &other);
    Mgr()->AddConfigVOModel("Nothing", nullptr);

    ASSERT_EQ(5u, Mgr()->ConfigVOModels().size());
    EXPECT_EQ(&Table("C1"), Mgr()->GetConfigVOModel("C1"));
    EXPECT_EQ(nullptr, Mgr()->GetConfigVOModel("Nothing"));
}

// No documents are written, so completing without an error shows that an empty category reads
// nothing. The asset path is logged as empty and the raw count as 0.
TEST_F(ConfigMgrTest, CategoryWithoutTablesCompletesAtOnce) {
    Mgr()->Dispose();

    // Fetched after the Dispose above, which ended the instance that held the five tables.
    auto& mgr = *QuorelCore::ConfigMgr::Instance();
    mgr.Init();
    mgr.ParseAllClientConfig();

    EXPECT_EQ((std::vector<std::string>{"local", "client"}), events);
    EXPECT_TRUE(Log().Has("[JsonConfigParser]LocalConfigJson AssetPath: "));
    EXPECT_TRUE(Log().Has("[JsonConfigParser]ClientConfigJson Raw Count: 0"));
}

TEST_F(ConfigMgrTest, DisposeDisposesEveryTableAndEmptiesTheRegistry) {
    // The pointer is taken first because Mgr() hands out a different instance once Dispose has
    // run, and the last check compares the two.
    QuorelCore::ConfigMgr* mgr = Mgr();

    mgr->Dispose();

    for (const auto& table : tables) {
        EXPECT_TRUE(table->disposed) << table->name;
    }
    EXPECT_TRUE(mgr->ConfigVOModels().empty());
    EXPECT_NE(mgr, Mgr());
}

TEST_F(ConfigMgrTest, ServerFilePathFollowsTheKindOfServerAddress) {
    QuorelCore::AppFacade_Frame::WebSocketUrls = {"wss://a", "wss://b"};
    EXPECT_EQ(QuorelCore::PathConst::WssConfigDir() + "Wabc.bytes",
              JsonConfigParser::GetServerConfigPath("Wabc"));
    QuorelCore::AppFacade_Frame::WebSocketUrls = {"wss://a", "ws://b"};
    EXPECT_EQ(QuorelCore::PathConst::ObsoleteConfigDir() + "v7.bytes",
              JsonConfigParser::GetServerConfigPath("v7"));
    EXPECT_EQ(std::nullopt, JsonConfigParser::GetServerConfigPath(std::nullopt));
}

// A missing hash and a stored empty one both count as no version. Only a hash with content yields
// one, with "W" in front: "f00" becomes "Wf00".
TEST_F(ConfigMgrTest, AgoServerConfigVersionNeedsAStoredHash) {
    EXPECT_EQ(std::nullopt, QuorelCore::ConfigMgr::GetAgoServerConfigVersion());
    QuorelCore::PrefsUtil::WriteString(QuorelCore::PrefsKeys::LoginCtrl_wssGameConfigLocalHash, "");
    EXPECT_EQ(std::nullopt, QuorelCore::ConfigMgr::GetAgoServerConfigVersion());
    QuorelCore::PrefsUtil::WriteString(QuorelCore::PrefsKeys::LoginCtrl_wssGameConfigLocalHash,
                                       "f00");
    EXPECT_EQ("Wf00", QuorelCore::ConfigMgr::GetAgoServerConfigVersion());
}

}  // namespace
}  // namespace BrixelTest
