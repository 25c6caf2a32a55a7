/*
 * Reads the whole ledger table through a separate read-only connection and returns it in `seq`
 * order. A database that cannot be opened or a query that cannot be prepared gives an empty list,
 * just as an empty table does.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace BrixelTest {

// The local game server's ledger as its SQLite rows say, read from outside: one row per balance
// change it accepted.
struct LedgerRow {
    std::string kind;
    double change = 0;
    std::string source;
};

inline std::vector<LedgerRow> ReadLedger(const std::filesystem::path& dataDir) {
    std::vector<LedgerRow> rows;
    sqlite3* db = nullptr;
    const std::string file = (dataDir / "devserver.sqlite").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it is closed here too.
        sqlite3_close(db);
        return rows;
    }
    // Waits up to two seconds for a lock held by another connection.
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT kind, change, source FROM ledger ORDER BY seq", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const auto* source = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            rows.push_back({kind != nullptr ? kind : "", sqlite3_column_double(stmt, 1),
                            source != nullptr ? source : ""});
        }
    }
    // Finalizing a null statement does nothing, so this also fits a failed prepare.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace BrixelTest
