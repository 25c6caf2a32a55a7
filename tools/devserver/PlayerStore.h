#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/json/JsonFwd.h"

namespace DevServer {

// One player's state as the server keeps it.
struct PlayerRecord {
    std::string uid;
    std::string inviteCode;
    int32_t loginCnt = 0;
    int32_t loginDays = 0;
    // The server day (days since the epoch) of the last login; -1 before any.
    int64_t lastDay = -1;
    int64_t regTime = 0;
    // The whole `Basic` record: balances, gift switch, owned items.
    QuorelCore::Json basic;
    QuorelCore::Json personal;
    // Null until the client first saves them.
    QuorelCore::Json preferences;
    QuorelCore::Json gameData;
};

struct TimerRecord {
    std::string id;
    int32_t timeout = 0;
    // Server time at which it fires.
    int64_t due = 0;
    // The `TimerCallBackData`, returned unchanged.
    QuorelCore::Json data;
};

// One line of a player's coin, cash or e-wallet history.
struct LedgerEntry {
    std::string kind;
    double change = 0;
    std::string from;
    double balance = 0;
    int64_t time = 0;
};

// One player of a multi-player write, with its ledger lines.
struct PlayerWrite {
    const PlayerRecord* player = nullptr;
    std::vector<LedgerEntry> entries;
};

// A named JSON document of a feature's own state (the raffle's pools and players).
struct NamedDocument {
    std::string name;
    QuorelCore::Json body;
};

// One card row paid to one player, by the road that paid it ("card" or "e-wallet").
struct CardPayout {
    std::string uid;
    int64_t card = 0;
    std::string road;
    int64_t time = 0;
};

// How a payout's transaction ended: written, refused because the row was paid before (nothing
// written), or failed.
enum class PayoutSave { Saved, PaidBefore, Failed };

// The players' state in SQLite ("devserver.sqlite" in the data folder; WAL,
// synchronous FULL), so that a reply that leaves after a commit is never lost.
// Owned by the server's store thread. Every write goes through Transaction: alone it
// commits at once; inside a batch (BeginBatch .. EndBatch) it is a savepoint of the
// batch's one transaction, which EndBatch commits.
class PlayerStore {
  public:
    static constexpr const char* FileName = "devserver.sqlite";

    // Opens or creates the database; null, with `fault`, when the folder or the
    // file cannot be used. An unreadable file is left as it is.
    static std::unique_ptr<PlayerStore> Open(const std::filesystem::path& dataDir,
                                             std::string& fault);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    std::optional<PlayerRecord> Find(const std::string& uid);
    bool InviteCodeTaken(const std::string& code);
    // The player who owns this invite code.
    std::optional<std::string> UidOfInviteCode(const std::string& code);
    // Writes the player and, when given, its ledger lines and one document, in one transaction.
    bool Save(const PlayerRecord& player, const LedgerEntry* entry = nullptr,
              const NamedDocument* document = nullptr);
    bool Save(const PlayerRecord& player, const std::vector<LedgerEntry>& entries,
              const NamedDocument* document = nullptr);
    // Several players (an invitation pays both sides), all or none.
    bool Save(const std::vector<PlayerWrite>& writes, const NamedDocument* document = nullptr);
    // Several documents with the players' writes (a card cash-out and the day's count of it).
    bool Save(const std::vector<PlayerWrite>& writes, const std::vector<NamedDocument>& documents);

    // A card payout with the players' writes and documents: the row is checked unpaid and
    // recorded in the same transaction, so no two requests pay one row to one player.
    PayoutSave SavePayout(const CardPayout& payout, const std::vector<PlayerWrite>& writes,
                          const std::vector<NamedDocument>& documents);
    // Who paid this row to this player; none when nobody has.
    std::optional<CardPayout> FindCardPayout(const std::string& uid, int64_t card);

    // The stored document of that name; null when there is none or it does not read.
    QuorelCore::Json Document(const std::string& name);
    bool PutDocument(const NamedDocument& document);

    std::vector<LedgerEntry> Ledger(const std::string& uid, const std::string& kind);
    // The sum of a kind's gains on one server day, or on all of them when
    // `day` is negative.
    double Gains(const std::string& uid, const std::string& kind, int64_t day);
    // The number of a kind's gains on one server day.
    int64_t GainCount(const std::string& uid, const std::string& kind, int64_t day);

    // From here to EndBatch, writes join one transaction, opened by the first of them.
    void BeginBatch();
    // Commits the batch's writes; false, with nothing kept, when the commit fails.
    bool EndBatch();
    // Whether a statement failed (a busy or broken database, not a missing row) since the
    // last call; clears it.
    bool TakeFault();

    std::vector<TimerRecord> Timers(const std::string& uid);
    bool PutTimer(const std::string& uid, const TimerRecord& timer);
    bool DeleteTimers(const std::string& uid, const std::vector<std::string>& ids);

  private:
    explicit PlayerStore(sqlite3* db);
    bool Exec(const char* sql);
    // Runs `writes` all or nothing: its own transaction, or a savepoint inside a batch's.
    bool Transaction(const std::function<bool()>& writes);
    bool OpenBatch();
    bool WritePlayer(const PlayerRecord& player);
    bool WriteLedger(const std::string& uid, const LedgerEntry& entry);
    bool WriteDocument(const NamedDocument& document);
    bool WriteAll(const std::vector<PlayerWrite>& writes,
                  const std::vector<NamedDocument>& documents);

    sqlite3* db_ = nullptr;
    bool batch_ = false;
    // The batch's transaction is open; it failed to open (the database is busy) for this batch.
    bool batchOpen_ = false;
    bool batchFailed_ = false;
};

}  // namespace DevServer
