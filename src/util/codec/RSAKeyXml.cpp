/*
 * Writes RSA parameters as one XML key text and reads such a text back. The two field tables give
 * Write its element order and Read the names to look up, so both directions stay in step. Reading
 * is a plain text search: ElementText cuts out the content of the root, then each element within
 * it, and Decoded turns the Base64 into bytes. Fail raises the exception for a text that breaks
 * the rules.
 */
#include "util/codec/RSAKeyXml.h"

#include <optional>

#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/CryptographicException.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

constexpr std::string_view kRoot = "RSAKeyValue";

// Ties an element name to the member that holds its bytes.
struct Field {
    std::string_view name;
    std::vector<uint8_t> RSAParameters::*member;
};

constexpr Field kPublic[] = {{"Modulus", &RSAParameters::Modulus},
                             {"Exponent", &RSAParameters::Exponent}};
constexpr Field kPrivate[] = {{"P", &RSAParameters::P},
                              {"Q", &RSAParameters::Q},
                              {"DP", &RSAParameters::DP},
                              {"DQ", &RSAParameters::DQ},
                              {"InverseQ", &RSAParameters::InverseQ},
                              {"D", &RSAParameters::D}};

[[noreturn]] void Fail(std::string_view why) {
    throw CryptographicException("Invalid RSA key text: " + std::string(why));
}

// "<name>" or "</name>".
std::string Tag(std::string_view opening, std::string_view name) {
    std::string tag(opening);
    tag += name;
    tag += '>';
    return tag;
}

// The text between <name> and </name>, trimmed; none when the element is absent.
std::optional<std::string_view> ElementText(std::string_view xml, std::string_view name) {
    // Only the bare tag matches; one with attributes or a namespace prefix counts as absent. The
    // brackets belong to the search text, so looking for "<P>" does not stop at "<DP>".
    const std::string open = Tag("<", name);
    const std::string close = Tag("</", name);
    const size_t start = xml.find(open);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t from = start + open.size();
    // Starts behind the opening tag, so a closing tag further ahead in the text is not taken for
    // this element's end.
    const size_t end = xml.find(close, from);
    if (end == std::string_view::npos) {
        Fail("element " + std::string(name) + " is not closed");
    }
    std::string_view text = xml.substr(from, end - from);
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    // This view points into `xml` and is valid only as long as the caller's text.
    return text;
}

// Turns a Base64 format error into the same exception as other bad key texts, naming the element.
// Fail does not return, so nothing has to follow the catch.
std::vector<uint8_t> Decoded(std::string_view name, std::string_view text) {
    try {
        return Base64EncodeUtil::Base64DecodeBytes(text);
    } catch (const FormatException&) {
        Fail("element " + std::string(name) + " is not Base64");
    }
}

void AppendElement(std::string& xml, std::string_view name, const std::vector<uint8_t>& value) {
    xml += Tag("<", name);
    xml += Base64EncodeUtil::Base64EncodeString(value);
    xml += Tag("</", name);
}

}  // namespace

std::string RSAKeyXml::Write(const RSAParameters& key, bool includePrivate) {
    std::string xml = Tag("<", kRoot);
    for (const Field& field : kPublic) {
        AppendElement(xml, field.name, key.*field.member);
    }
    if (includePrivate) {
        for (const Field& field : kPrivate) {
            AppendElement(xml, field.name, key.*field.member);
        }
    }
    xml += Tag("</", kRoot);
    return xml;
}

RSAParameters RSAKeyXml::Read(std::string_view xml) {
    const std::optional<std::string_view> root = ElementText(xml, kRoot);
    if (!root) {
        Fail("no RSAKeyValue element");
    }
    RSAParameters key;
    for (const Field& field : kPublic) {
        // Each lookup searches the whole root content by name, so the elements may come in any
        // order.
        const std::optional<std::string_view> text = ElementText(*root, field.name);
        if (!text || text->empty()) {
            Fail("element " + std::string(field.name) + " is missing");
        }
        key.*field.member = Decoded(field.name, *text);
    }
    size_t present = 0;
    for (const Field& field : kPrivate) {
        if (const std::optional<std::string_view> text = ElementText(*root, field.name)) {
            key.*field.member = Decoded(field.name, *text);
            // An empty element counts like an absent one. All six empty or absent gives 0 and a
            // public key; five filled gives 5, which the check below rejects.
            present += (key.*field.member).empty() ? 0 : 1;
        }
    }
    if (present != 0 && present != std::size(kPrivate)) {
        Fail("the private elements are incomplete");
    }
    return key;
}

}  // namespace QuorelCore
