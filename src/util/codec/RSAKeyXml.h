#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuorelCore {

// The parameters of an RSA key as unsigned big-endian integers. The private
// ones are empty in a public key.
struct RSAParameters {
    std::vector<uint8_t> Modulus;
    std::vector<uint8_t> Exponent;
    std::vector<uint8_t> P;
    std::vector<uint8_t> Q;
    std::vector<uint8_t> DP;
    std::vector<uint8_t> DQ;
    std::vector<uint8_t> InverseQ;
    std::vector<uint8_t> D;

    bool HasPrivate() const { return !D.empty(); }
};

// The RSA key-value text of the XML Signature standard, with Base64 values:
// <RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent>[<P>…</P><Q>…</Q>
// <DP>…</DP><DQ>…</DQ><InverseQ>…</InverseQ><D>…</D>]</RSAKeyValue>.
class RSAKeyXml {
  public:
    // The private elements are written only when `includePrivate` is set.
    static std::string Write(const RSAParameters& key, bool includePrivate);
    // Raises CryptographicException when the text is not such a key: no root
    // element, a missing or empty modulus or exponent, bad Base64, or only
    // some of the private elements.
    static RSAParameters Read(std::string_view xml);
};

}  // namespace QuorelCore
