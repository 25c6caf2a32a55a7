#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bus/DataDispatcher.h"
#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"
#include "data/player/GameData.h"
#include "data/state/SaveBatch.h"
#include "net/protocol/C2S_preferences.h"
#include "util/json/JsonCodec.h"

namespace ProjectApp {

// Keeps the player's second server document, GameData, with the same batched,
// versioned saving as the preferences. It differs in how it reaches the
// server: the document lives in a local cache file, and a save sends the
// top-level members that differ from the manager's copy of the server's
// document (jCacheServerGameData) rather than the queued fields; a refused
// send leaves that copy, so the same differences go out with the next save.
// Main thread only.
class GameDataMgr : public QuorelCore::BaseMgr<GameDataMgr> {
  public:
    std::shared_ptr<Data::GameData> gameData;
    // The document as the server is taken to hold it; the base of every comparison.
    QuorelCore::Json jCacheServerGameData = QuorelCore::Json::object();

    Protocol::C2S_game_data c2s_gameDataMsg;
    // The lists, the pool and the loops; a send attempt is GameDataSendSave.
    SaveBatch saveBatch{c2s_gameDataMsg.data, [this] { GameDataSendSave(); }};
    QuorelCore::DataDispatcher* dataDispatcher = nullptr;

    GameDataMgr() = default;

    void Init() override;
    // The loops, then the document from the local cache (or a new one).
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    int64_t Data_ver() const { return data_ver; }
    // The change pattern of the preferences, on GameDataDispatcher<int64_t>
    // under "GameData_data_ver"; the value goes straight into the pending map.
    void SetData_ver(int64_t value);

    template <class T>
    void Save(std::string_view key, const T& value) {
        saveBatch.Save(key, value);
    }
    template <class T>
    void SaveLater_ImmediateSendSave(std::string_view key, const T& value) {
        Save(key, value);
        GameDataSendSave();
    }
    void ImmediateSendSave(const QuorelCore::Payload& payload = {});
    void AddDataVer() { SetData_ver(data_ver + 1); }
    void ClearGameDataDic() { c2s_gameDataMsg.data.Clear(); }

    Data::GameData* GetGameData() const { return gameData.get(); }
    void OnInitGameData() { data_ver = gameData->data_ver; }
    // The local cache file exists and the hook to read it is set.
    static bool HasLocalCache();
    // The local cache file exists and reads into a document.
    static bool HasReadableLocalCache();
    void InitGameData();
    void OnLoginSucceed(const QuorelCore::Payload& payload);
    void InitSaveGameDataCache();
    void GameDataSendSave();
    void UpdateGameData();
    void UpdateServerGameData();
    // Queues the members of the new tree that the old lacks or that differ and
    // sends them; true when nothing differs or the send was accepted.
    bool ComparisonUpdateServerGameData(const QuorelCore::Json& oldTree,
                                        const QuorelCore::Json& newTree);

  private:
    // Mirror of the document's version; changes only through SetData_ver.
    int64_t data_ver = 0;

    void AddListeners();
};

}  // namespace ProjectApp
