#pragma once

#include <string>

namespace ProjectApp::Protocol {

// The app-update offer of a login reply. Only `must` is read by the client;
// the update screen hands the whole record on to the native update call.
struct Update {
    // True: the forced-update screen, and the login goes no further.
    bool must = false;
    std::string ver = "";
    std::string pg = "";
    std::string log = "";
    std::string url;
    std::string md5;
};

}  // namespace ProjectApp::Protocol
