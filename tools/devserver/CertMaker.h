#pragma once

#include <filesystem>
#include <string>

namespace DevServer {

// Makes the certificates of a local server: a CA ("ca.pem") with the server's
// certificate for localhost and 127.0.0.1 ("server.pem", "server.key"), and a
// second CA ("other-ca.pem") with a certificate for another host
// ("other.pem", "other.key") so that tests can see a wrong peer refused. The
// CAs' keys are never written: nothing else can be signed with them.
class CertMaker {
  public:
    // False, with `fault` saying why, when a key, certificate or file fails.
    static bool Make(const std::filesystem::path& dir, std::string& fault);
};

}  // namespace DevServer
