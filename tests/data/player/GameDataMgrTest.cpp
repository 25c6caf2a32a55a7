/*
 * Checks how the game data manager weighs its local cache against the server's copy at login, and
 * what it sends as a result. A test may write a cache first, then starts the manager, sets the
 * server's version and announces the login. That order matters: the cache is read during the
 * start, and the two versions are compared when the login message arrives. `jCacheServerGameData`
 * is the base that later differences are measured from, so the tests check it along with the sent
 * requests.
 */
#include "data/state/GameDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDataDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "engine/app/Application.h"
#include "net/LoginLocalCache.h"
#include "util/codec/EncryptConst.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::GameDataMgr;
using ProjectApp::LoginLocalCache;
using ProjectApp::Data::GameData;
using QuorelCore::Json;
using QuorelCore::Payload;

class GameDataMgrTest : public BrixelTest::PlayerFixture {
  protected:
    // The path and both cipher values must be in place before a test writes a cache, since the
    // manager reads it back under the same settings.
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(DataDir());
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIv1234567890");
    }
    void TearDown() override { GameDataMgr::Instance()->Dispose(); }

    GameDataMgr* Start() {
        // Added before Init and StartUp, so a completion message dispatched during either of them
        // is counted.
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::GameData_InitComplete,
            QuorelCore::Listener<Payload>::FromFunction([this](const Payload&) { ++initDone; }));
        GameDataMgr* mgr = GameDataMgr::Instance();
        mgr->Init();
        mgr->StartUp();
        return mgr;
    }
    static void CacheVersion(int64_t version) {
        GameData local;
        local.data_ver = version;
        LoginLocalCache::SaveLocalGameDataCache(local);
    }
    void ServerVersion(int64_t version) {
        loginModel->loginData->game_data = std::make_shared<GameData>();
        loginModel->loginData->game_data->data_ver = version;
    }
    static void LoginSucceeds() {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Login_Succeed);
    }

    int initDone = 0;
};

// A fresh document has version 0, below the server's 5, so it is not sent and becomes the base
// itself. The five seconds of running rule out a late send.
TEST_F(GameDataMgrTest, AFirstRunStartsANewDocumentAndSendsNothingAtLogin) {
    GameDataMgr* mgr = Start();
    EXPECT_EQ(mgr->Data_ver(), 0);
    EXPECT_EQ(initDone, 1);
    ServerVersion(5);
    LoginSucceeds();
    EXPECT_EQ(mgr->jCacheServerGameData, Json::parse(R"({"data_ver":0})"));
    RunFor(5);
    EXPECT_TRUE(offered.empty());
}

// 7 is newer than 5, so the client's copy wins: it goes out once, and the base moves from 5 to 7.
TEST_F(GameDataMgrTest, ANewerLocalCacheIsSentAtLoginAndBecomesTheBase) {
    CacheVersion(7);
    GameDataMgr* mgr = Start();
    EXPECT_EQ(mgr->Data_ver(), 7);
    ServerVersion(5);
    LoginSucceeds();
    EXPECT_TRUE(Log().Has("[GameDataMgr]ClientCacheGameData.data_ver: 7"));
    EXPECT_TRUE(Log().Has("[GameDataMgr]使用客户端的GameData为最新"));
    EXPECT_TRUE(Log().Has("[GameDataMgr]更新服务器的GameData"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json, Json::parse(R"({"type":"C2S_game_data","data":{"data_ver":7}})"));
    EXPECT_EQ(mgr->jCacheServerGameData, Json::parse(R"({"data_ver":7})"));
}

TEST_F(GameDataMgrTest, EqualVersionsSendNothingAndKeepTheServersBase) {
    CacheVersion(5);
    GameDataMgr* mgr = Start();
    ServerVersion(5);
    LoginSucceeds();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(mgr->jCacheServerGameData, Json::parse(R"({"data_ver":5})"));
}

TEST_F(GameDataMgrTest, ARefusedDifferenceIsFoundAgainAtTheNextSave) {
    CacheVersion(7);
    GameDataMgr* mgr = Start();
    ServerVersion(5);
    SetLoggedIn(false);
    LoginSucceeds();
    EXPECT_TRUE(offered.empty());
    // The base stays at the server's 5 because nothing went out. Moving it to 7 here would hide
    // the difference from the next save.
    EXPECT_EQ(mgr->jCacheServerGameData, Json::parse(R"({"data_ver":5})"));

    SetLoggedIn(true);
    std::vector<std::pair<int64_t, int64_t>> changes;
    QuorelCore::GameDataDispatcher<int64_t>::Instance()->AddListener(
        "GameData_data_ver", QuorelCore::Listener<QuorelCore::ChangeValue<int64_t>>::FromFunction(
                                 [&](const QuorelCore::ChangeValue<int64_t>& c) {
                                     changes.emplace_back(c.oldValue, c.newValue);
                                 }));
    mgr->AddDataVer();
    RunFor(2.1);
    // AddDataVer gives the step from 7 to 8, and the save raises the version once more. The single
    // request and the local cache therefore both hold 9.
    EXPECT_EQ(changes, (std::vector<std::pair<int64_t, int64_t>>{{7, 8}, {8, 9}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"], Json::parse(R"({"data_ver":9})"));
    EXPECT_EQ(LoginLocalCache::ReadLocalGameDataCache()->data_ver, 9);
}

TEST_F(GameDataMgrTest, ACorruptCacheIsNotTrustedAndANewDocumentTakesItsPlace) {
    std::filesystem::create_directories(LoginLocalCache::CacheDir());
    // Plain text in place of the encrypted document makes the read fail, which is logged and
    // leaves the manager at version 0.
    std::ofstream(LoginLocalCache::CacheLocalGameDataPath()) << "not a cipher text";
    GameDataMgr* mgr = Start();
    EXPECT_TRUE(Log().Has("[LoginLocalData]ReadLocalGameDataCache Fail!"));
    EXPECT_EQ(mgr->Data_ver(), 0);
    // The damaged file stays until the next save replaces it.
    EXPECT_TRUE(LoginLocalCache::IsExistLocalGameDataCache());
    ServerVersion(5);
    LoginSucceeds();
    EXPECT_TRUE(sent.empty());  // a damaged copy never overwrites the server's version
}

// A loaded cache alone is not a pending change, so neither the pause message nor DisposeBefore has
// anything to flush.
TEST_F(GameDataMgrTest, NothingQueuedMeansNothingSentOnPauseOrQuit) {
    CacheVersion(3);
    GameDataMgr* mgr = Start();
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::App_Pause_True);
    mgr->DisposeBefore();
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(mgr->Data_ver(), 3);
}

}  // namespace
