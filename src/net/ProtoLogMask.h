#pragma once

#include <cstddef>
#include <string>

namespace QuorelCore {

// What the channel's log dumps show of a message's JSON: the values that
// identify a player or grant access are replaced by "***" (every value under
// `crypt_info`, `uid`, tokens, `orderId`, phone numbers, `code` and e-mail
// addresses); everything else stays. The player's contacts (`mobile`, `redeem_email`, `email`,
// `paypalEmail`) show "***" and their last two characters, so a line can be matched to the
// number or address the player typed. A text that is not JSON (or nests deeper than the codec
// reads) shows only its length and its message type.
class ProtoLogMask {
  public:
    static constexpr const char* Hidden = "***";
    static constexpr std::size_t ContactTail = 2;

    static std::string Mask(const std::string& json);
    // What a text that does not parse shows: "(not JSON: N bytes, type T)", T the value of its
    // "type" member when that is a plain name, else "unknown".
    static std::string Unparsed(const std::string& text);
    // Whether a member of this name has its value hidden.
    static bool IsPrivateKey(const std::string& key);
    // Whether a member of this name is a contact shown by its end.
    static bool IsContactKey(const std::string& key);
};

}  // namespace QuorelCore
