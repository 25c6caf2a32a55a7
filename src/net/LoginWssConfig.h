#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/timer/Action.h"
#include "net/protocol/C2S_reg_login.h"
#include "net/protocol/S2C_reg_login.h"

namespace ProjectApp {

// The game configuration set carried in the login reply on secure server addresses: Base64 of
// zlib-compressed JSON, named by its hash and kept as "Data/Config/WssConfig/W" + hash +
// ".bytes", enciphered with the hash as key. The request names the hash of the set held. A
// carried set replaces the held one only once it has inflated, parsed and been written whole;
// until then the held set, its hash key and the values the parser reads stay. Main thread only.
class LoginWssConfig {
  public:
    // The largest set taken, inflated.
    static constexpr std::size_t MaxSetBytes = 16u * 1024u * 1024u;

    // Names the held set's hash in the request when its file deciphers; points the parser at
    // the held set whenever its file exists.
    static void ReadLocalWssGameConfig(Protocol::C2S_reg_login_data& request);
    // Stores a set the reply carries, then runs `complete`, whatever became of the set.
    static void UpdateWssGameConfig(const Protocol::S2C_reg_login& reply,
                                    const QuorelCore::Action& complete);
    // Stores the set `zip` under `hash`; false (with an error line, nothing changed) when the
    // hash is not a safe file name, the text does not decode, inflate within MaxSetBytes or
    // parse as JSON, or the file cannot be written.
    static bool SaveLocalWssGameConfig(const std::string& hash, std::string_view zip);

    // The folder exists, the hash key exists and the folder holds a file.
    static bool IsExistWssConfig();
    // The stored hash is not empty and its file deciphers into a record.
    static bool IsCanReadWssConfig();

    // "W" + hash.
    static std::string SetName(std::string_view hash);
    // The file of a set: the folder + "W" + hash + ".bytes".
    static std::string SetPath(std::string_view hash);
    // A name the server chose for a file of ours: 1 … 64 of [A-Za-z0-9_.-], not "." nor "..".
    static bool IsSafeFileName(std::string_view name);
    // Deletes every file in `folder` but `keep`.
    static void RemoveOtherFiles(const std::string& folder, const std::string& keep);
    // A stored set: the preference `key` names one and `folder` holds a file.
    static bool HasStoredSet(const std::string& folder, const char* key);
};

}  // namespace ProjectApp
