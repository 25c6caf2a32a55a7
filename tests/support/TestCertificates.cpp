/*
 * Builds a small certificate chain in memory with OpenSSL: a self-signed authority, then a server
 * certificate signed with the authority's key. Make drives the helpers in a fixed order, since the
 * subject and public key must be set before the extensions that derive from them, and signing
 * comes last. Unique pointers own the keys and certificates, and only PEM text leaves the file.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace BrixelTest {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) {
        throw std::runtime_error("test key generation failed");
    }
    return key;
}

// Turns a textual value, in OpenSSL's configuration syntax, into an extension of `cert`. The
// context names both certificates because some values are computed from them: "hash" from the
// subject's public key, "keyid" from the issuer's key identifier.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (ext == nullptr) {
        throw std::runtime_error("test certificate extension refused: " + value);
    }
    // X509_add_ext stores a copy, so the original is still freed here; -1 appends it at the end.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Fills in everything but the issuer, the extensions and the signature, which the caller must add.
Cert NewCert(EVP_PKEY* key, const std::string& commonName, long serial) {
    Cert cert(X509_new(), X509_free);
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return cert;
}

std::string CertPem(X509* cert) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    // The data pointer refers to memory owned by the BIO, so the text is copied out before the BIO
    // is freed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

std::string KeyPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher or passphrase is given, so the key is written unencrypted.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

}  // namespace

TestPki TestCertificates::Make(const std::vector<std::string>& dnsNames,
                               const std::vector<std::string>& ipAddresses) {
    // Carries on across calls, so serials do not repeat within a run: the first call uses 1 and 2,
    // the second 3 and 4.
    static long serial = 1;
    Key caKey = NewKey();
    Cert ca = NewCert(caKey.get(), "Brixel Test CA", serial++);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // Must be in place before the server certificate is built, whose "keyid" extension copies this
    // identifier.
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    X509_sign(ca.get(), caKey.get(), EVP_sha256());

    Key serverKey = NewKey();
    Cert server = NewCert(serverKey.get(), "Brixel Test Server", serial++);
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    std::string names;
    for (const auto& dns : dnsNames) {
        names += (names.empty() ? "DNS:" : ",DNS:") + dns;
    }
    for (const auto& ip : ipAddresses) {
        names += (names.empty() ? "IP:" : ",IP:") + ip;
    }
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid");
    if (!names.empty()) {
        AddExtension(server.get(), ca.get(), NID_subject_alt_name, names);
    }
    X509_sign(server.get(), caKey.get(), EVP_sha256());
    return {CertPem(ca.get()), CertPem(server.get()), KeyPem(serverKey.get())};
}

void TestCertificates::WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A single check covers both steps, because a stream that failed to open stays failed through
    // the write.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace BrixelTest
