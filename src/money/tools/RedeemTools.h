#pragma once

#include <string>
#include <string_view>

namespace Mm::Scripts {

// Picture paths, language names and e-mail checks of the cash-out pages.
struct RedeemTools {
    // The provider's card picture under GIFT_CARD_URL; "" (logged) for a name that keeps no
    // character of a resource name.
    static std::string getCardProviderIconPath(std::string_view provider);
    // The country's flag under NATIONAL_FLAG_URL; "" (logged) as above.
    static std::string GetCountryIconPathByCode(std::string_view code);
    static std::string getLanguageDisplayName(std::string_view code);
    static bool IsEmail(std::string_view text);
    // Whether the text, lower-cased, is 1 to 32 of [a-z0-9_]: a server text the pages may put
    // into a picture's path.
    static bool IsPlainName(std::string_view text);

    // Server text as a resource name: lower case, spaces to "_", then only [a-z0-9_] kept, so
    // that it can name no folder outside the picture's own.
    static std::string ResourceName(std::string_view text);
};

}  // namespace Mm::Scripts
