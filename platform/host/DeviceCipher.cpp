#include "host/DeviceCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/app/Application.h"

namespace Host {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;
using Key = std::array<unsigned char, KeySize>;
using Bytes = std::vector<unsigned char>;

struct KeyState {
    std::mutex lock;
    std::filesystem::path loadedFrom;
    std::optional<Key> key;
};

KeyState& State() {
    static KeyState state;
    return state;
}

std::optional<Key> ReadKey(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Key key{};
    if (!in.read(reinterpret_cast<char*>(key.data()), key.size())) {
        return std::nullopt;
    }
    return key;
}

std::optional<Key> MakeKey(const std::filesystem::path& file) {
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(key.data()), key.size())) {
            return std::nullopt;
        }
    }
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, error);
    return key;
}

std::optional<Key> DeviceKey() {
    const std::filesystem::path file =
        Engine::Application::PersistentDataPath() / std::string(DeviceCipher::KeyFileName);
    std::lock_guard guard(State().lock);
    if (!State().key || State().loadedFrom != file) {
        State().key = ReadKey(file);
        if (!State().key) {
            State().key = MakeKey(file);
        }
        State().loadedFrom = file;
    }
    return State().key;
}

// The name's length first, so that (name, data) pairs never run into each other.
Bytes AssociatedBytes(std::string_view name, std::string_view data) {
    const auto length = static_cast<uint32_t>(name.size());
    Bytes bytes(4 + name.size() + data.size());
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(length >> (24 - 8 * i));
    }
    std::copy(name.begin(), name.end(), bytes.begin() + 4);
    std::copy(data.begin(), data.end(),
              bytes.begin() + 4 + static_cast<std::ptrdiff_t>(name.size()));
    return bytes;
}

std::string Base64(const Bytes& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    const std::size_t padding = (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0);
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

std::optional<std::string> DeviceCipher::Encrypt(std::string_view name, std::string_view raw,
                                                 std::string_view associatedData) {
    const std::optional<Key> key = DeviceKey();
    if (!key) {
        return std::nullopt;
    }
    Bytes out(NonceSize + raw.size() + TagSize);
    if (RAND_bytes(out.data(), NonceSize) != 1) {
        return std::nullopt;
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const Bytes aad = AssociatedBytes(name, associatedData);
    int length = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(),
                                        out.data()) == 1;
    ok = ok && EVP_EncryptUpdate(ctx.get(), nullptr, &length, aad.data(),
                                 static_cast<int>(aad.size())) == 1;
    ok = ok && EVP_EncryptUpdate(ctx.get(), out.data() + NonceSize, &length,
                                 reinterpret_cast<const unsigned char*>(raw.data()),
                                 static_cast<int>(raw.size())) == 1;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out.data() + NonceSize + length, &length) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize,
                                   out.data() + NonceSize + raw.size()) == 1;
    if (!ok) {
        return std::nullopt;
    }
    return Base64(out);
}

std::optional<std::string> DeviceCipher::Decrypt(std::string_view name, std::string_view encrypted,
                                                 std::string_view associatedData) {
    const std::optional<Key> key = DeviceKey();
    const std::optional<Bytes> in = FromBase64(encrypted);
    if (!key || !in || in->size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    const std::size_t textSize = in->size() - NonceSize - TagSize;
    std::string raw(textSize, '\0');
    Bytes tag(in->end() - TagSize, in->end());
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const Bytes aad = AssociatedBytes(name, associatedData);
    int length = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(),
                                        in->data()) == 1;
    ok = ok && EVP_DecryptUpdate(ctx.get(), nullptr, &length, aad.data(),
                                 static_cast<int>(aad.size())) == 1;
    ok = ok && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(raw.data()), &length,
                                 in->data() + NonceSize, static_cast<int>(textSize)) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1;
    unsigned char tail[16];
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), tail, &length) == 1;
    if (!ok) {
        return std::nullopt;
    }
    return raw;
}

void DeviceCipher::Reset() {
    std::lock_guard guard(State().lock);
    State().key.reset();
    State().loadedFrom.clear();
}

}  // namespace Host
