/*
 * Loads the game-data document from the device at start-up, raises its version at each save and
 * brings the server up to date by sending differences. Queued fields only mark that a save is due:
 * GameDataSendSave raises the version, writes the cache file through its hook and then compares
 * the whole document with the copy of the server's. Login sets that copy, and a save moves it
 * forward only when the send is accepted or nothing differed.
 */
#include "data/state/GameDataMgr.h"

#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/GameDataDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/GameDataConst.h"
#include "data/state/FieldChange.h"
#include "data/state/PlayerStateHooks.h"
#include "net/protocol/RequestSender.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

using QuorelCore::Json;
using QuorelCore::Payload;

void GameDataMgr::Init() {
    BaseMgr::Init();
    AddListeners();
    // StartUp hands these intervals to the batch loops, so they have to be set before it runs.
    Data::GameDataConst::AutoDelaySaveTimeInterval = 2.0f;
    Data::GameDataConst::SaveTimeInterval = 1.0f;
    c2s_gameDataMsg.data.Clear();
}

void GameDataMgr::StartUp() {
    BaseMgr::StartUp();
    saveBatch.StartLoops(Data::GameDataConst::AutoDelaySaveTimeInterval,
                         Data::GameDataConst::SaveTimeInterval);
    dataDispatcher = QuorelCore::DataDispatcher::Instance();
    InitGameData();
}

void GameDataMgr::DisposeBefore() {
    BaseMgr::DisposeBefore();
    // Saves what is still queued while the message map is intact, because Dispose empties it.
    ImmediateSendSave();
}

// The base's Dispose, last, removes what AddListeners added.
void GameDataMgr::Dispose() {
    saveBatch.DisposeSaves();
    c2s_gameDataMsg.data.Clear();
    BaseMgr::Dispose();
}

void GameDataMgr::AddListeners() {
    listeners.Add<&GameDataMgr::OnLoginSucceed>(QuorelCore::CtrlDispatcher::Instance(),
                                                CtrlMsg::Login_Succeed, this);
    listeners.Add<&GameDataMgr::ImmediateSendSave>(QuorelCore::AppDispatcher::Instance(),
                                                   QuorelCore::AppMsg::App_Pause_True, this);
}

void GameDataMgr::SetData_ver(int64_t value) {
    // Until StartUp has stored the dispatcher, the shared instance is used. The document must
    // exist by now, because a changed value is written into gameData; an equal value queues and
    // announces nothing.
    QuorelCore::DataDispatcher* data =
        dataDispatcher != nullptr ? dataDispatcher : QuorelCore::DataDispatcher::Instance();
    ApplyFieldChange<QuorelCore::GameDataDispatcher<int64_t>>(
        data_ver, value, Data::GameDataMsg::data_ver, data, [this](int64_t stored) {
            gameData->data_ver = stored;
            Save(Data::GameDataField::data_ver, stored);
        });
}

void GameDataMgr::ImmediateSendSave(const Payload& /*payload*/) {
    saveBatch.SaveAllAndSend();
}

bool GameDataMgr::HasLocalCache() {
    return PlayerStateHooks::HasGameDataCache != nullptr && PlayerStateHooks::HasGameDataCache() &&
           PlayerStateHooks::ReadGameDataCache != nullptr;
}

void GameDataMgr::InitGameData() {
    if (HasLocalCache()) {
        gameData = PlayerStateHooks::ReadGameDataCache();
    }
    if (!gameData) {
        gameData = std::make_shared<Data::GameData>();
    }
    // Copies the version straight into the mirror, past SetData_ver, so loading queues no save. It
    // precedes the dispatch so that listeners find document and mirror in agreement.
    OnInitGameData();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GameData_InitComplete);
}

void GameDataMgr::OnLoginSucceed(const Payload& /*payload*/) {
    InitSaveGameDataCache();
}

bool GameDataMgr::HasReadableLocalCache() {
    // Reads the file just to learn whether it gives a document; the result is dropped and gameData
    // stays as it is.
    return HasLocalCache() && PlayerStateHooks::ReadGameDataCache() != nullptr;
}

void GameDataMgr::InitSaveGameDataCache() {
    // A cache file that does not read stays on the device until the next save replaces it; it
    // counts as none, so that the new document never overwrites the server's.
    const bool hasLocalCache = HasReadableLocalCache();
    auto* loginModel =
        dynamic_cast<LoginModel*>(QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    std::shared_ptr<Data::GameData> server;
    if (hasLocalCache && loginModel != nullptr && loginModel->loginData) {
        server = loginModel->loginData->game_data;
    }
    // With a cache but no document in the login reply, the base is a default GameData, so the
    // local members that differ from the defaults are sent.
    jCacheServerGameData =
        QuorelCore::SerializeUtil::GetJObjectByObject(server ? *server : Data::GameData());
    if (!hasLocalCache) {
        return;
    }
    LogUtil::LogFormat("[GameDataMgr]ClientCacheGameData.data_ver: {0}", gameData->data_ver);
    LogUtil::Log("[GameDataMgr]使用客户端的GameData为最新");
    // The local document wins whatever the versions are: with 5 here and 9 on the server, data_ver
    // goes out as 5.
    Json local = QuorelCore::SerializeUtil::GetJObjectByObject(*gameData);
    if (ComparisonUpdateServerGameData(jCacheServerGameData, local)) {
        LogUtil::Log("[GameDataMgr]更新服务器的GameData");
        jCacheServerGameData = std::move(local);
    }
}

void GameDataMgr::GameDataSendSave() {
    // Nothing queued means no save: the version stays and the cache file is not rewritten.
    if (c2s_gameDataMsg.data.IsEmpty()) {
        return;
    }
    // Raised first, so that the cache file and the message carry the same number: 7 becomes 8 in
    // both.
    AddDataVer();
    UpdateGameData();
    c2s_gameDataMsg.data.Clear();
}

void GameDataMgr::UpdateGameData() {
    if (PlayerStateHooks::SaveGameDataCache != nullptr) {
        PlayerStateHooks::SaveGameDataCache(*gameData);
    }
    UpdateServerGameData();
}

void GameDataMgr::UpdateServerGameData() {
    Json tree = QuorelCore::SerializeUtil::GetJObjectByObject(*gameData);
    if (ComparisonUpdateServerGameData(jCacheServerGameData, tree)) {
        LogUtil::Log("[GameDataMgr]更新服务器的GameData");
        jCacheServerGameData = std::move(tree);
    }
}

bool GameDataMgr::ComparisonUpdateServerGameData(const Json& oldTree, const Json& newTree) {
    if (!QuorelCore::AppGlobal::IsLoginSucceed()) {
        return false;
    }
    // Drops the queued fields, since the comparison below decides what goes out. It follows the
    // login test, so a call before login leaves the map alone.
    c2s_gameDataMsg.data.Clear();
    for (const auto& [name, value] : newTree.items()) {
        const auto old = oldTree.find(name);
        // Values are compared as text, so a change deep inside a member sends that whole member.
        // From {a:1, b:2} to {a:1, b:3, c:4}, b and c go out; a member found only in the old tree
        // is not sent.
        if (old == oldTree.end() || old->dump() != value.dump()) {
            c2s_gameDataMsg.data[name].Set(value);
        }
    }
    if (c2s_gameDataMsg.data.IsEmpty()) {
        return true;
    }
    return QuorelCore::RequestSender::Send(c2s_gameDataMsg);
}

}  // namespace ProjectApp
