/*
 * Keeps players, ledger lines, timers, named documents and card payouts in one SQLite database,
 * with JSON values stored as text. Public writes pass a lambda to Transaction, which runs it under
 * BEGIN/COMMIT or, between BeginBatch and EndBatch, under a savepoint; the private Write* helpers
 * open no transaction and rely on that wrapper to undo a partial write. Reads build a short-lived
 * Statement and turn a missing row into nullopt, null, zero or an empty list. A failed read gives
 * the same result, so callers that must tell the two apart ask TakeFault, which reads a flag
 * shared by all the statements of the thread.
 */
#include "devserver/PlayerStore.h"

#include <system_error>
#include <utility>

#include "util/json/SerializeUtil.h"

namespace DevServer {
namespace {

using QuorelCore::Json;

// Runs at each Open, so every statement has to tolerate objects that already exist; a changed
// column list here does not alter a table that is already in the file. The key (uid, card) of
// card_payouts is what SavePayout relies on to detect a second payout, and ledger.day repeats the
// day of `time` so that daily sums can use the index.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  uid TEXT PRIMARY KEY, invite_code TEXT UNIQUE NOT NULL, login_cnt INTEGER NOT NULL,
  login_days INTEGER NOT NULL, last_day INTEGER NOT NULL, reg_time INTEGER NOT NULL,
  basic TEXT NOT NULL, personal TEXT NOT NULL, preferences TEXT NOT NULL,
  game_data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS ledger (
  seq INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, kind TEXT NOT NULL,
  change REAL NOT NULL, source TEXT NOT NULL, balance REAL NOT NULL, time INTEGER NOT NULL,
  day INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS ledger_uid ON ledger(uid, kind, day);
CREATE TABLE IF NOT EXISTS timers (
  uid TEXT NOT NULL, id TEXT NOT NULL, timeout INTEGER NOT NULL, due INTEGER NOT NULL,
  data TEXT NOT NULL, PRIMARY KEY (uid, id));
CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS card_payouts (
  uid TEXT NOT NULL, card INTEGER NOT NULL, road TEXT NOT NULL, time INTEGER NOT NULL,
  PRIMARY KEY (uid, card));
)sql";

// A statement failed on this thread since PlayerStore::TakeFault last looked (the store is
// used from its one thread).
thread_local bool storeFault = false;

// A prepared statement that finalises itself; a step that fails marks the store's fault.
class Statement {
  public:
    // A failed prepare leaves stmt_ null. The binds then only return an error code that nobody
    // reads, and Step reports the failure, so callers need to check nothing but the result of
    // Step.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    // Two copies would finalise the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary such as the
        // result of Dump may be bound although it is gone before Step runs.
        sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(stmt_, index, value);
        return *this;
    }
    // Returns the raw SQLite code: SQLITE_ROW for a row to read, SQLITE_DONE when a write or a
    // scan has finished. Anything else marks the fault, including the SQLITE_ERROR that stands in
    // for a statement that was never prepared.
    int Step() {
        const int result = stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_ERROR;
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            storeFault = true;
        }
        return result;
    }
    // Column indexes count from 0, while Bind counts from 1. The text is copied because SQLite's
    // pointer dies with the next step or the finalise; a NULL column reads as an empty string.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) const { return sqlite3_column_double(stmt_, column); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// A body that makes Parse throw becomes a null Json, so one damaged column does not stop the rest
// of a player or document from loading. The storeFault flag stays untouched, since no statement
// failed.
Json ParseStored(const std::string& text) {
    try {
        return QuorelCore::SerializeUtil::Parse(text);
    } catch (const std::exception&) {
        return Json();
    }
}

}  // namespace

// Each failure fills `fault` and returns null, and `fault` is left alone on success.
std::unique_ptr<PlayerStore> PlayerStore::Open(const std::filesystem::path& dataDir,
                                               std::string& fault) {
    std::error_code error;
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        fault = "cannot make the data folder " + dataDir.string() + ": " + error.message();
        return nullptr;
    }
    const std::filesystem::path file = dataDir / FileName;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails. The message has to be read
        // from it before it is closed.
        fault = "cannot open " + file.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    // From here the store owns the handle, so the early return below closes it through the
    // destructor, after the message has been copied into `fault`.
    std::unique_ptr<PlayerStore> store(new PlayerStore(db));
    // The first statements read the file: a damaged one is refused here,
    // before anything could be written over it.
    if (!store->Exec("PRAGMA journal_mode=WAL;") || !store->Exec("PRAGMA synchronous=FULL;") ||
        !store->Exec(Schema)) {
        fault = "cannot use " + file.string() + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    // From now on a statement that meets a lock retries for up to 2000 milliseconds before it
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return store;
}

PlayerStore::PlayerStore(sqlite3* db) : db_(db) {}

// sqlite3_close refuses a handle with unfinalised statements; each Statement is local to a method
// or a lambda, so none outlives its call.
PlayerStore::~PlayerStore() {
    sqlite3_close(db_);
}

// Accepts several statements in one string, as Schema does, and stops at the first that fails. It
// marks the fault just as Statement::Step does.
bool PlayerStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        storeFault = true;
        return false;
    }
    return true;
}

bool PlayerStore::TakeFault() {
    return std::exchange(storeFault, false);
}

// Starts no transaction yet: a batch that only reads never takes the write lock.
void PlayerStore::BeginBatch() {
    batch_ = true;
    batchOpen_ = false;
    batchFailed_ = false;
}

// Returns true without a commit when no transaction was opened. That includes a batch whose BEGIN
// failed: its writes have already returned false one by one and marked the fault.
bool PlayerStore::EndBatch() {
    batch_ = false;
    if (!std::exchange(batchOpen_, false)) {
        return true;
    }
    if (Exec("COMMIT;")) {
        return true;
    }
    // A commit that fails as busy leaves the transaction open, and the next BEGIN would then be
    // refused, so it is rolled back here.
    Exec("ROLLBACK;");
    return false;
}

// A database another process holds fails the batch's first write after the busy wait; the
// batch's other writes fail at once rather than each waiting again.
bool PlayerStore::OpenBatch() {
    if (!batchOpen_ && !batchFailed_) {
        // IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway
        // through the writes.
        batchOpen_ = Exec("BEGIN IMMEDIATE;");
        batchFailed_ = !batchOpen_;
    }
    // Marked again for each refused write, since TakeFault may have cleared the flag after the
    // failed BEGIN and no further statement runs to set it.
    if (batchFailed_) {
        storeFault = true;
    }
    return batchOpen_;
}

// `writes` must use the Write* helpers or bare statements, not a public method that calls
// Transaction itself: outside a batch SQLite refuses a BEGIN within a transaction.
bool PlayerStore::Transaction(const std::function<bool()>& writes) {
    if (batch_) {
        if (!OpenBatch() || !Exec("SAVEPOINT write;")) {
            return false;
        }
        if (!writes()) {
            // ROLLBACK TO undoes the work but keeps the savepoint, so RELEASE must follow to
            // remove it. Earlier writes of the batch stay in place.
            Exec("ROLLBACK TO write;");
            Exec("RELEASE write;");
            return false;
        }
        // Releasing inside the open transaction commits nothing; a true result here becomes
        // durable only when EndBatch succeeds.
        return Exec("RELEASE write;");
    }
    if (!Exec("BEGIN IMMEDIATE;")) {
        return false;
    }
    // COMMIT is tried only when the writes succeeded; a failure of either ends in the same
    // rollback.
    if (!writes() || !Exec("COMMIT;")) {
        Exec("ROLLBACK;");
        return false;
    }
    return true;
}

// The column numbers below follow the order of the SELECT list, so a column added in the middle
// shifts all those after it.
std::optional<PlayerRecord> PlayerStore::Find(const std::string& uid) {
    Statement select(db_,
                     "SELECT invite_code, login_cnt, login_days, last_day, reg_time, basic, "
                     "personal, preferences, game_data FROM players WHERE uid = ?");
    if (select.Bind(1, uid).Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    PlayerRecord player;
    player.uid = uid;
    player.inviteCode = select.Text(0);
    player.loginCnt = static_cast<int32_t>(select.Int(1));
    player.loginDays = static_cast<int32_t>(select.Int(2));
    player.lastDay = select.Int(3);
    player.regTime = select.Int(4);
    player.basic = ParseStored(select.Text(5));
    player.personal = ParseStored(select.Text(6));
    player.preferences = ParseStored(select.Text(7));
    player.gameData = ParseStored(select.Text(8));
    return player;
}

// A failed read also answers false; TakeFault tells it from a free code.
bool PlayerStore::InviteCodeTaken(const std::string& code) {
    Statement select(db_, "SELECT 1 FROM players WHERE invite_code = ?");
    return select.Bind(1, code).Step() == SQLITE_ROW;
}

std::optional<std::string> PlayerStore::UidOfInviteCode(const std::string& code) {
    Statement select(db_, "SELECT uid FROM players WHERE invite_code = ?");
    if (select.Bind(1, code).Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return select.Text(0);
}

bool PlayerStore::Save(const PlayerRecord& player, const LedgerEntry* entry,
                       const NamedDocument* document) {
    return entry != nullptr ? Save(player, std::vector<LedgerEntry>{*entry}, document)
                            : Save(player, std::vector<LedgerEntry>{}, document);
}

bool PlayerStore::Save(const PlayerRecord& player, const std::vector<LedgerEntry>& entries,
                       const NamedDocument* document) {
    // PlayerWrite holds a pointer to the player, which is enough because the whole write ends
    // before this call returns.
    return Save(std::vector<PlayerWrite>{{&player, entries}}, document);
}

bool PlayerStore::Save(const std::vector<PlayerWrite>& writes, const NamedDocument* document) {
    return document != nullptr ? Save(writes, std::vector<NamedDocument>{*document})
                               : Save(writes, std::vector<NamedDocument>{});
}

bool PlayerStore::Save(const std::vector<PlayerWrite>& writes,
                       const std::vector<NamedDocument>& documents) {
    return Transaction([&] { return WriteAll(writes, documents); });
}

// Needs to run inside Transaction. After the first failure `written` short-circuits the remaining
// writes, and the false result makes Transaction undo the earlier ones. Empty lists count as
// success.
bool PlayerStore::WriteAll(const std::vector<PlayerWrite>& writes,
                           const std::vector<NamedDocument>& documents) {
    bool written = true;
    for (const PlayerWrite& write : writes) {
        written = written && WritePlayer(*write.player);
        for (const LedgerEntry& entry : write.entries) {
            written = written && WriteLedger(write.player->uid, entry);
        }
    }
    for (const NamedDocument& document : documents) {
        written = written && WriteDocument(document);
    }
    return written;
}

// The payout row goes in first, so a card already paid is refused before any balance, ledger line
// or document is touched.
PayoutSave PlayerStore::SavePayout(const CardPayout& payout, const std::vector<PlayerWrite>& writes,
                                   const std::vector<NamedDocument>& documents) {
    // Stays Failed when the transaction cannot start, or when a later write or the commit fails
    // after the row went in; just the constraint case below changes it.
    PayoutSave refused = PayoutSave::Failed;
    const bool saved = Transaction([&] {
        Statement insert(db_, "INSERT INTO card_payouts (uid, card, road, time) VALUES (?, ?, ?, ?)");
        const int step = insert.Bind(1, payout.uid)
                             .Bind(2, payout.card)
                             .Bind(3, payout.road)
                             .Bind(4, payout.time)
                             .Step();
        // The comparison with SQLITE_CONSTRAINT holds while extended result codes are off, as they
        // are by default; with them on, Step would return a more specific code.
        if (step != SQLITE_DONE) {
            // The row's key is the player and the card: a second payout of one card breaks it.
            refused = step == SQLITE_CONSTRAINT ? PayoutSave::PaidBefore : PayoutSave::Failed;
            return false;
        }
        return WriteAll(writes, documents);
    });
    return saved ? PayoutSave::Saved : refused;
}

std::optional<CardPayout> PlayerStore::FindCardPayout(const std::string& uid, int64_t card) {
    Statement select(db_, "SELECT road, time FROM card_payouts WHERE uid = ? AND card = ?");
    if (select.Bind(1, uid).Bind(2, card).Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return CardPayout{uid, card, select.Text(0), select.Int(1)};
}

// REPLACE swaps the whole row, so the record must be complete, not just its changed fields. It
// also removes a row that conflicts on the unique invite_code, so the code must be free or the
// player's own.
bool PlayerStore::WritePlayer(const PlayerRecord& player) {
    Statement upsert(db_,
                     "INSERT OR REPLACE INTO players (uid, invite_code, login_cnt, login_days, "
                     "last_day, reg_time, basic, personal, preferences, game_data) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    using QuorelCore::SerializeUtil;
    // The int32_t counters are widened by hand because a plain int32_t would be ambiguous between
    // the int64_t and double overloads of Bind.
    upsert.Bind(1, player.uid)
        .Bind(2, player.inviteCode)
        .Bind(3, int64_t{player.loginCnt})
        .Bind(4, int64_t{player.loginDays})
        .Bind(5, player.lastDay)
        .Bind(6, player.regTime)
        .Bind(7, SerializeUtil::Dump(player.basic))
        .Bind(8, SerializeUtil::Dump(player.personal))
        .Bind(9, SerializeUtil::Dump(player.preferences))
        .Bind(10, SerializeUtil::Dump(player.gameData));
    return upsert.Step() == SQLITE_DONE;
}

bool PlayerStore::WriteLedger(const std::string& uid, const LedgerEntry& entry) {
    Statement insert(db_,
                     "INSERT INTO ledger (uid, kind, change, source, balance, time, day) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?)");
    // The last value is the server day of the entry, by whole division: a time of 172805 gives day
    // 2. Gains and GainCount filter on it, so their callers must count days the same way.
    insert.Bind(1, uid)
        .Bind(2, entry.kind)
        .Bind(3, entry.change)
        .Bind(4, entry.from)
        .Bind(5, entry.balance)
        .Bind(6, entry.time)
        .Bind(7, entry.time / 86400);
    return insert.Step() == SQLITE_DONE;
}

bool PlayerStore::WriteDocument(const NamedDocument& document) {
    Statement upsert(db_, "INSERT OR REPLACE INTO documents (name, body) VALUES (?, ?)");
    upsert.Bind(1, document.name).Bind(2, QuorelCore::SerializeUtil::Dump(document.body));
    return upsert.Step() == SQLITE_DONE;
}

bool PlayerStore::PutDocument(const NamedDocument& document) {
    return Transaction([&] { return WriteDocument(document); });
}

Json PlayerStore::Document(const std::string& name) {
    Statement select(db_, "SELECT body FROM documents WHERE name = ?");
    return select.Bind(1, name).Step() == SQLITE_ROW ? ParseStored(select.Text(0)) : Json();
}

// Lines come back in the order they were written, whatever their times. A step that fails midway
// ends the loop like the last row does and returns the lines read so far.
std::vector<LedgerEntry> PlayerStore::Ledger(const std::string& uid, const std::string& kind) {
    Statement select(db_,
                     "SELECT change, source, balance, time FROM ledger WHERE uid = ? AND kind = ? "
                     "ORDER BY seq");
    select.Bind(1, uid).Bind(2, kind);
    std::vector<LedgerEntry> entries;
    while (select.Step() == SQLITE_ROW) {
        entries.push_back({kind, select.Real(0), select.Text(1), select.Real(2), select.Int(3)});
    }
    return entries;
}

// A negative day makes the first half of the OR true for each row. With changes of 5, -3 and 2 on
// day 2, both day 2 and day -1 give 7, since losses are left out. COALESCE turns the NULL sum of
// no rows into 0.
double PlayerStore::Gains(const std::string& uid, const std::string& kind, int64_t day) {
    Statement select(db_,
                     "SELECT COALESCE(SUM(change), 0) FROM ledger WHERE uid = ? AND kind = ? AND "
                     "(? < 0 OR day = ?) AND change > 0");
    select.Bind(1, uid).Bind(2, kind).Bind(3, day).Bind(4, day);
    return select.Step() == SQLITE_ROW ? select.Real(0) : 0.0;
}

// Has no "all days" form, unlike Gains: a negative day simply matches the rows stored with that
// day.
int64_t PlayerStore::GainCount(const std::string& uid, const std::string& kind, int64_t day) {
    Statement select(db_,
                     "SELECT COUNT(*) FROM ledger WHERE uid = ? AND kind = ? AND day = ? AND "
                     "change > 0");
    select.Bind(1, uid).Bind(2, kind).Bind(3, day);
    return select.Step() == SQLITE_ROW ? select.Int(0) : 0;
}

// The soonest due comes first, and timers already overdue are returned too, as nothing here
// compares `due` with the present time.
std::vector<TimerRecord> PlayerStore::Timers(const std::string& uid) {
    Statement select(db_, "SELECT id, timeout, due, data FROM timers WHERE uid = ? ORDER BY due");
    select.Bind(1, uid);
    std::vector<TimerRecord> timers;
    while (select.Step() == SQLITE_ROW) {
        timers.push_back({select.Text(0), static_cast<int32_t>(select.Int(1)), select.Int(2),
                          ParseStored(select.Text(3))});
    }
    return timers;
}

// The key is the player and the id, so putting a timer under an id in use replaces the old one.
bool PlayerStore::PutTimer(const std::string& uid, const TimerRecord& timer) {
    return Transaction([&] {
        Statement upsert(db_,
                         "INSERT OR REPLACE INTO timers (uid, id, timeout, due, data) VALUES "
                         "(?, ?, ?, ?, ?)");
        upsert.Bind(1, uid)
            .Bind(2, timer.id)
            .Bind(3, int64_t{timer.timeout})
            .Bind(4, timer.due)
            .Bind(5, QuorelCore::SerializeUtil::Dump(timer.data));
        return upsert.Step() == SQLITE_DONE;
    });
}

// An id that has no timer still ends in SQLITE_DONE and counts as deleted. A real failure on one
// id restores those already removed.
bool PlayerStore::DeleteTimers(const std::string& uid, const std::vector<std::string>& ids) {
    return Transaction([&] {
        for (const std::string& id : ids) {
            Statement remove(db_, "DELETE FROM timers WHERE uid = ? AND id = ?");
            if (remove.Bind(1, uid).Bind(2, id).Step() != SQLITE_DONE) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace DevServer
