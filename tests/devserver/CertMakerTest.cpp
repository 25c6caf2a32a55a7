#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "devserver/CertMaker.h"
#include "support/TempDir.h"

namespace {

using X509Ptr = std::unique_ptr<X509, decltype(&X509_free)>;

X509Ptr ReadCert(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    X509* cert = file != nullptr ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
    if (file != nullptr) {
        std::fclose(file);
    }
    return X509Ptr(cert, X509_free);
}

// Whether `leaf` verifies against `ca` as a TLS server's chain would, with the clock at `when`.
bool VerifiesAt(X509* ca, X509* leaf, std::time_t when, std::string& cause) {
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(),
                                                                  X509_STORE_free);
    X509_STORE_add_cert(store.get(), ca);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                            X509_STORE_CTX_free);
    X509_STORE_CTX_init(context.get(), store.get(), leaf, nullptr);
    X509_VERIFY_PARAM_set_time(X509_STORE_CTX_get0_param(context.get()), when);
    const bool good = X509_verify_cert(context.get()) == 1;
    cause = X509_verify_cert_error_string(X509_STORE_CTX_get_error(context.get()));
    return good;
}

// The local server's certificates are made once per build folder and then serve for years, on
// machines whose clocks need not agree with the one that made them: a clock a day behind, one
// some months on, and one past the 32-bit end of time (made before 2048) all find them valid.
TEST(CertMakerTest, TheChainsAreValidWellBeforeAndLongAfterTheyWereMade) {
    BrixelTest::TempDir dir("brixel-certs");
    std::string fault;
    ASSERT_TRUE(DevServer::CertMaker::Make(dir.Path(), fault)) << fault;
    const std::time_t now = std::time(nullptr);
    const struct {
        const char* name;
        std::time_t when;
    } instants[] = {
        {"a day before they were made", now - 86'400},
        {"a year before", now - 365L * 86'400},
        {"when made", now},
        {"some months on", now + 62L * 86'400},
        {"2038-01-19 03:14:08, past 32 bits", 2'147'483'648},
        {"twenty years on", now + 20L * 365 * 86'400},
    };
    for (const auto& [ca, leaf] :
         {std::pair{"ca.pem", "server.pem"}, {"other-ca.pem", "other.pem"}}) {
        X509Ptr caCert = ReadCert(dir.Path() / ca);
        X509Ptr leafCert = ReadCert(dir.Path() / leaf);
        ASSERT_TRUE(caCert && leafCert) << leaf;
        for (const auto& instant : instants) {
            std::string cause;
            EXPECT_TRUE(VerifiesAt(caCert.get(), leafCert.get(), instant.when, cause))
                << leaf << " at " << instant.name << ": " << cause;
        }
    }
}

}  // namespace
