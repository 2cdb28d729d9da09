/*
 * Seals and opens byte strings with OpenSSL's AES-256-GCM. Seal lays out nonce, ciphertext and tag
 * in one buffer, and Open takes the same layout apart, so the two must change together. Both feed
 * the associated data before the text, and Open returns text only once the tag has matched.
 */
#include "platform/store/AesGcm.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace rt {
namespace {

// The default nonce length of OpenSSL's GCM, which is why neither method sets one.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("AES-256-GCM: out of memory");
    return context;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::vector<std::uint8_t> AesGcm::Seal(const Key& key, std::string_view associated,
                                       std::string_view plain) {
    // GCM ciphertext is as long as its plain text: 5 bytes make 12 + 5 + 16 = 33, with the tag at
    // offset 17.
    std::vector<std::uint8_t> sealed(kNonceSize + plain.size() + kTagSize);
    std::uint8_t* nonce = sealed.data();
    std::uint8_t* cipher = nonce + kNonceSize;
    std::uint8_t* tag = cipher + plain.size();
    const Context context = NewContext();
    int length = 0;
    // The order matters: a fresh nonce for each call, since reusing one under the same key breaks
    // GCM; then the associated data, marked by the null output; then the text; and the tag, which
    // exists only after the final step.
    if (RAND_bytes(nonce, kNonceSize) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(associated),
                          static_cast<int>(associated.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &length, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1)
        throw std::runtime_error("AES-256-GCM: encryption failed");
    return sealed;
}

std::optional<std::string> AesGcm::Open(const Key& key, std::string_view associated,
                                        std::span<const std::uint8_t> sealed) {
    // Anything under 28 bytes cannot hold a nonce and a tag. Exactly 28 is a sealed empty string,
    // and keeps the subtraction below from wrapping.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const std::uint8_t* nonce = sealed.data();
    const auto cipher = sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    // OpenSSL takes the expected tag through a non-const pointer; give it a copy.
    std::array<std::uint8_t, kTagSize> tag{};
    std::copy(sealed.end() - kTagSize, sealed.end(), tag.begin());
    std::string plain(cipher.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const Context context = NewContext();
    int length = 0;
    // The update writes plain text that is not yet verified; the final step compares the tag,
    // which must be set before it. On a mismatch the buffer is dropped, and the caller gets
    // nothing.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(associated),
                          static_cast<int>(associated.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &length, cipher.data(), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + length, &length) != 1)
        return std::nullopt;
    return plain;
}

}  // namespace rt
