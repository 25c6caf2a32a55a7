#pragma once

#include <string>
#include <vector>

namespace BrixelTest {

// A throw-away certificate authority and a server certificate it signs, made
// at test time (EC P-256, valid from an hour ago for a day), as PEM texts.
struct TestPki {
    std::string caPem;
    std::string serverCertPem;
    std::string serverKeyPem;
};

class TestCertificates {
  public:
    // The server certificate names `dnsNames` and `ipAddresses` as subject
    // alternative names.
    static TestPki Make(const std::vector<std::string>& dnsNames,
                        const std::vector<std::string>& ipAddresses);
    static void WriteFile(const std::string& path, const std::string& text);
};

}  // namespace BrixelTest
