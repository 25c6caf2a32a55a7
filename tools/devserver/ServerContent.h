#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "util/json/JsonFwd.h"

namespace DevServer {

// What the server hands out, read once at start: the new player's state and
// the operation configuration (from the server content folder), and the
// client's configuration set with its own copy of the design tables (packed
// from the content folder by the packer's code).
struct ServerContent {
    // The name of the set the client has built in.
    static constexpr const char* BuiltinSetName = "20210531173544";

    QuorelCore::Json newPlayer;
    QuorelCore::Json conf;
    // The gift-card shop's countries and cards.
    QuorelCore::Json gifts;
    // MD5 hex of conf's JSON text.
    std::string confHash;
    // Table name to rows: the server's own reading of the design tables.
    QuorelCore::Json tables;
    // The plain client configuration JSON text, its MD5 hex (the set's name),
    // Base64 of its zlib stream, and the download road's document.
    std::string setJson;
    std::string setHash;
    std::string setZip;
    std::string setDocument;

    // Null, with `fault`, when a file is missing or malformed or a table is
    // refused. The cipher values must be set first.
    static std::optional<ServerContent> Load(const std::filesystem::path& content,
                                             const std::filesystem::path& serverContent,
                                             std::string& fault);

    // MD5 of the text as 32 lower-case hex digits.
    static std::string Md5Hex(const std::string& text);
};

}  // namespace DevServer
