#pragma once

#include <string>

namespace QuorelCore {

// What the channel's log dumps show of a message's JSON: the values that
// identify a player or grant access are replaced by "***" (every value under
// `crypt_info`, `uid`, tokens, `orderId`, phone numbers, `code` and e-mail
// addresses); everything else stays. A text that is not JSON is shown as it is.
class ProtoLogMask {
  public:
    static constexpr const char* Hidden = "***";

    static std::string Mask(const std::string& json);
    // Whether a member of this name has its value hidden.
    static bool IsPrivateKey(const std::string& key);
};

}  // namespace QuorelCore
