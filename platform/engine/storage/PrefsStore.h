#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

// The key-value preference store: per key one integer entry and one text
// entry, kept in an SQLite file. Every write is its own committed
// transaction, so nothing written is lost when the process dies. A file that
// cannot be opened or is not a database is logged and left alone; the store
// then keeps its entries in memory for this run. Main thread only.
class PrefsStore {
  public:
    static constexpr const char* FileName = "prefs.sqlite";

    explicit PrefsStore(const std::filesystem::path& file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The store of the app: FileName in Application::PersistentDataPath(),
    // opened at first use.
    static PrefsStore& Shared();
    // Closes the shared store (the next Shared() opens it again, possibly in
    // another data folder).
    static void CloseShared();

    // Whether the key has an integer or a text entry.
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    void SetInt(std::string_view key, std::int32_t value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    void SetString(std::string_view key, std::string_view value);

    // Writes are committed as they happen; Save only checkpoints the journal.
    void Save();

    // False when the file could not be used and entries live in memory only.
    bool IsPersistent() const { return persistent_; }

  private:
    bool Open(const std::string& target);
    bool Exec(const char* sql);
    void LogFailure(std::string_view what);

    sqlite3* db_ = nullptr;
    bool persistent_ = false;
};

}  // namespace Engine
