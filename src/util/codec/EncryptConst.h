#pragma once

#include <string>

namespace QuorelCore {

// The AES key and initialisation vector of the server channel, the caches and
// the configuration documents: 16 ASCII characters each, whose bytes are the
// key and the vector. On first use they are copied from the start-up values
// the game set (through ReadFirstValues); the start-up redirection copies them
// again once the game has set its values.
// Safe to read from any thread. Never log them.
class EncryptConst {
  public:
    static std::string AES_Key();
    static std::string AES_IVector();
    static void SetAES_Key(std::string key);
    static void SetAES_IVector(std::string iVector);

    // Reads the game's start-up key and vector, which the framework above these helpers holds;
    // filled by the composition root at start-up. Unset, both start empty.
    static inline void (*ReadFirstValues)(std::string& key, std::string& iVector) = nullptr;
};

}  // namespace QuorelCore
