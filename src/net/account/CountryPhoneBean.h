#pragma once

#include <string>

namespace ProjectApp {

// One row of the calling-code table: the code's digits without "+", the ISO 3166-1 alpha-2 code
// in capitals and the English name.
struct CountryPhoneBean {
    std::string countryNum;
    std::string countryShortName;
    std::string countryFullName;
};

}  // namespace ProjectApp
