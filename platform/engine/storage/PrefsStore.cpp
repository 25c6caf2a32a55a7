/*
 * Keeps key-value settings in one SQLite table, a row per key with separate columns for a number
 * and a text. The constructor opens the file and falls back to an in-memory database when that
 * fails, so reads and writes work the same but last only for the run. Each getter and setter
 * prepares its own short-lived Statement. Database failures are logged and not thrown; getters
 * then give the default.
 */
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"

namespace Engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)";

// One prepared statement, finalised when it goes out of scope. Values reach
// SQLite only as bound parameters.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        // A failed prepare leaves a null statement, on which Bind does nothing, Step reports
        // misuse and finalize is harmless, so callers need to check only the result of Step.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, std::string_view text) {
        if (stmt_ != nullptr) {
            // A null pointer would bind SQL NULL, so an empty view without data is passed as ""
            // and stored as a real empty text. SQLITE_TRANSIENT makes SQLite copy the bytes, so
            // the view need not outlive the call.
            sqlite3_bind_text(stmt_, index, text.data() != nullptr ? text.data() : "",
                              static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (stmt_ != nullptr) {
            sqlite3_bind_int64(stmt_, index, value);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_MISUSE; }
    // This and the two readers below are valid only while the last Step returned SQLITE_ROW.
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const {
        // The size is asked for after the value, the order SQLite advises, as fetching may convert
        // it. An empty value can come back as a null pointer, hence the test below.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        int size = sqlite3_column_bytes(stmt_, column);
        return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::unique_ptr<PrefsStore>& SharedStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) {
        // The error is not examined: if the folder is missing, opening the file fails next and is
        // logged there.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    persistent_ = Open(file.string());
    if (!persistent_) {
        // Keep going on a store of this run only; the file is left untouched.
        if (!Open(":memory:")) {
            LogFailure("cannot open an in-memory store either");
        }
    }
}

PrefsStore::~PrefsStore() {
    sqlite3_close(db_);
}

bool PrefsStore::Open(const std::string& target) {
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    int rc =
        sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually yields a handle even when it fails. The message is read from
        // that handle, so it must be logged before the close, which is needed to free it.
        LogFailure("cannot open " + target);
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with full sync: each write is a committed, synced transaction.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec(kSchema)) {
        LogConsole::Write(LogType::Error, "[PrefsStore]Cannot use " + target);
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool PrefsStore::Exec(const char* sql) {
    if (db_ == nullptr) {
        return false;
    }
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    // The text is not needed because LogFailure asks the connection for its latest error, but
    // SQLite allocated it and it must be freed.
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
        LogFailure(sql);
        return false;
    }
    return true;
}

// Must run before another call on the connection, which could replace the error message.
void PrefsStore::LogFailure(std::string_view what) {
    std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
    LogConsole::Write(LogType::Error, "[PrefsStore]" + std::string(what) + ": " + reason);
}

// Opens the store on first use, and again after CloseShared. References taken before CloseShared
// are dangling afterwards.
PrefsStore& PrefsStore::Shared() {
    auto& store = SharedStore();
    if (!store) {
        store = std::make_unique<PrefsStore>(Application::PersistentDataPath() / FileName);
    }
    return *store;
}

void PrefsStore::CloseShared() {
    SharedStore().reset();
}

// A row counts if either column is set, so a key stored only as a number exists here while
// GetString still gives its default.
bool PrefsStore::HasKey(std::string_view key) {
    Statement s(db_,
                "SELECT 1 FROM prefs WHERE key = ?1 "
                "AND (int_value IS NOT NULL OR text_value IS NOT NULL)");
    return s.Bind(1, key).Step() == SQLITE_ROW;
}

void PrefsStore::DeleteKey(std::string_view key) {
    Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
    // Deleting an absent key also ends in SQLITE_DONE, so it is not reported as a failure.
    if (s.Bind(1, key).Step() != SQLITE_DONE) {
        LogFailure("DeleteKey");
    }
}

void PrefsStore::DeleteAll() {
    Statement s(db_, "DELETE FROM prefs");
    if (s.Step() != SQLITE_DONE) {
        LogFailure("DeleteAll");
    }
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    Statement s(db_, "SELECT int_value FROM prefs WHERE key = ?1");
    // The order matters: the column may be read only once Step has found a row. NULL means the key
    // holds only a text.
    if (s.Bind(1, key).Step() != SQLITE_ROW || s.IsNull(0)) {
        return defaultValue;
    }
    return static_cast<std::int32_t>(s.Int(0));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    // The upsert touches just its own column: after SetInt("a", 1) and SetString("a", "x") both
    // values can be read back.
    Statement s(db_,
                "INSERT INTO prefs (key, int_value) VALUES (?1, ?2) "
                "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value");
    if (s.Bind(1, key).Bind(2, static_cast<std::int64_t>(value)).Step() != SQLITE_DONE) {
        LogFailure("SetInt");
    }
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    Statement s(db_, "SELECT text_value FROM prefs WHERE key = ?1");
    if (s.Bind(1, key).Step() != SQLITE_ROW || s.IsNull(0)) {
        return std::string(defaultValue);
    }
    return s.Text(0);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Statement s(db_,
                "INSERT INTO prefs (key, text_value) VALUES (?1, ?2) "
                "ON CONFLICT(key) DO UPDATE SET text_value = excluded.text_value");
    if (s.Bind(1, key).Bind(2, value).Step() != SQLITE_DONE) {
        LogFailure("SetString");
    }
}

void PrefsStore::Save() {
    // Setters have already committed their writes, so this only moves them from the log into the
    // main file. PASSIVE copies what it can without waiting for other connections.
    Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace Engine
