/*
 * Exercises the key-value preferences store, both through the fixture's shared instance and
 * through stores opened directly on the same file. The simpler tests write and read back through
 * one instance. The durability tests close the shared store, write or reopen the file with a
 * separate PrefsStore, and check what reached the disk. The log is part of the contract too:
 * ordinary use leaves it empty, while an unusable file must be reported.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/Application.h"
#include "engine/storage/PrefsStore.h"
#include "support/EngineFixture.h"

namespace {

using Engine::PrefsStore;

class PrefsStoreTest : public BrixelTest::EngineFixture {
  protected:
    std::filesystem::path File() const { return DataDir() / PrefsStore::FileName; }
};

TEST_F(PrefsStoreTest, MissingKeysGiveTheDefaults) {
    PrefsStore& prefs = Prefs();
    EXPECT_FALSE(prefs.HasKey("nothing"));
    EXPECT_EQ(prefs.GetInt("nothing"), 0);
    EXPECT_EQ(prefs.GetInt("nothing", 7), 7);
    EXPECT_EQ(prefs.GetString("nothing"), "");
    EXPECT_EQ(prefs.GetString("nothing", "fallback"), "fallback");
}

// Integers and texts live side by side under one key, and HasKey is satisfied by either. Setting
// the integer again replaces 2 with -5 but leaves the text entry untouched.
TEST_F(PrefsStoreTest, AKeyKeepsOneIntegerAndOneTextEntry) {
    PrefsStore& prefs = Prefs();
    prefs.SetInt("Application_isHDMode", 2);
    EXPECT_TRUE(prefs.HasKey("Application_isHDMode"));
    EXPECT_EQ(prefs.GetString("Application_isHDMode", "none"), "none");
    prefs.SetString("Application_isHDMode", "text");
    prefs.SetInt("Application_isHDMode", -5);
    EXPECT_EQ(prefs.GetInt("Application_isHDMode"), -5);
    EXPECT_EQ(prefs.GetString("Application_isHDMode"), "text");
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllRemoveEntries) {
    PrefsStore& prefs = Prefs();
    prefs.SetInt("a", 1);
    prefs.SetString("b", "2");
    prefs.DeleteKey("a");
    // Deleting a key that was never set is a silent no-op, which the log count at the end
    // confirms.
    prefs.DeleteKey("missing");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(Log().Count(), 0u);
}

TEST_F(PrefsStoreTest, KeysAndValuesAreStoredVerbatim) {
    PrefsStore& prefs = Prefs();
    const std::string sneaky = "k'); DROP TABLE prefs; --";
    // The explicit length keeps the zero bytes: 12 bytes of UTF-8, one zero, "tail" and two quotes
    // make 19, and the literal's own terminator is the 20th. A store that treated values as C
    // strings would cut this after the fourth character.
    const std::string value = std::string("开发环境\0tail\"'", 20);
    prefs.SetString("other", "kept");
    prefs.SetString(sneaky, value);
    prefs.SetInt("", 3);
    EXPECT_EQ(prefs.GetString(sneaky), value);
    EXPECT_EQ(prefs.GetString("other"), "kept");
    EXPECT_EQ(prefs.GetInt(""), 3);
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST_F(PrefsStoreTest, TheExtremeIntegersRoundTrip) {
    PrefsStore& prefs = Prefs();
    prefs.SetInt("min", INT32_MIN);
    prefs.SetInt("max", INT32_MAX);
    EXPECT_EQ(prefs.GetInt("min"), INT32_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT32_MAX);
}

TEST_F(PrefsStoreTest, EntriesSurviveReopeningTheFile) {
    Prefs().SetInt("isNewInstall", 1);
    Prefs().SetString("LoginCtrl_localUid", "abc");
    // Closes the shared store first, so the values read below come from the file and not from an
    // instance that is still open.
    PrefsStore::CloseShared();
    PrefsStore reopened(File());
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("isNewInstall"), 1);
    EXPECT_EQ(reopened.GetString("LoginCtrl_localUid"), "abc");
}

TEST_F(PrefsStoreTest, EntriesWrittenBeforeTheProcessIsKilledSurvive) {
    // Closed before the fork so that the child doesn't inherit an open store on the file it is
    // about to write.
    PrefsStore::CloseShared();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            PrefsStore store(File());
            store.SetInt("written", 42);
            store.SetString("text", "survives");
            // Killed with the store still open: no close, no checkpoint.
            kill(getpid(), SIGKILL);
        }
        // Reached only if the kill failed. _exit keeps the child from running the rest of the test
        // program, and its normal exit status makes the WIFSIGNALED check fail in the parent.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    PrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("written"), 42);
    EXPECT_EQ(reopened.GetString("text"), "survives");
}

TEST_F(PrefsStoreTest, AFileThatIsNotADatabaseIsLoggedLeftAloneAndTheStoreWorksInMemory) {
    const std::string garbage(4096, 'x');
    {
        // The inner scope closes the stream, so all 4096 bytes are on disk before the store opens
        // the file.
        std::ofstream out(File(), std::ios::binary);
        out << garbage;
    }
    PrefsStore store(File());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(Log().HasContaining("[PrefsStore]"));
    store.SetInt("k", 5);
    EXPECT_EQ(store.GetInt("k"), 5);

    std::ifstream in(File(), std::ios::binary);
    // The extra parentheses around the first argument stop this line from being parsed as a
    // function declaration.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage);
}

TEST_F(PrefsStoreTest, TheSharedStoreLivesInThePersistentDataFolder) {
    Prefs().SetInt("k", 1);
    // The file must exist after the first write, before any call to Save.
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_TRUE(Prefs().IsPersistent());
    Prefs().Save();
    EXPECT_EQ(Log().Count(), 0u);
}

}  // namespace
