/*
 * Wraps OpenSSL for hashing, AES and random bytes, and builds the text forms that go with them.
 * Both AES functions go through runCipher() and differ in the direction they give it, while
 * accountKey() gets a key of the right length by way of sha256(). The two newGuidText() overloads
 * differ in where their sixteen bytes come from; guidText() then stamps and formats them alike. No
 * state is kept between calls.
 */
#include "platform/crypto.h"

#include "platform/random.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace zorvak {
namespace {

constexpr int kBlockSize = 16;
constexpr std::size_t kGuidBytes = 16;
// Version 4 (random) in the high nibble of byte 6, the RFC 4122 variant in the top bits of byte 8.
constexpr std::uint8_t kVersionMask = 0x0F;
constexpr std::uint8_t kVersion4 = 0x40;
constexpr std::uint8_t kVariantMask = 0x3F;
constexpr std::uint8_t kVariantRfc = 0x80;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Runs a whole buffer through AES-256-CBC; nothing when the library refuses it (bad padding on the way back).
std::optional<Bytes> runCipher(std::span<const std::uint8_t> input, const AesKey& key, const AesIv& iv,
                               Direction direction)
{
    const CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("cannot make a cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          static_cast<int>(direction)) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text become 32,
    // and 16 bytes also become 32, since a full block gains a whole block of padding. The resize
    // below cuts the buffer to what was really written.
    Bytes output(input.size() + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Encrypting, this writes the last, padded block; decrypting, it checks and strips the
    // padding, which is where a wrong key usually shows. It goes on at `written`, behind what the
    // update produced.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

} // namespace

Bytes toBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

std::string toText(std::span<const std::uint8_t> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string hexText(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

Sha256Digest sha256(std::span<const std::uint8_t> data)
{
    Sha256Digest digest{};
    SHA256(data.data(), data.size(), digest.data());
    return digest;
}

Sha256Digest sha256(std::string_view text)
{
    return sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

AesKey accountKey(std::string_view passPhrase)
{
    return sha256(passPhrase);
}

Bytes aesEncrypt(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv)
{
    auto cipher = runCipher(plain, key, iv, Direction::Encrypt);
    if (!cipher)
        throw std::runtime_error("AES encryption failed");
    return std::move(*cipher);
}

std::optional<Bytes> aesDecrypt(std::span<const std::uint8_t> cipher, const AesKey& key, const AesIv& iv)
{
    // Padding makes even an empty plain text 16 bytes long, so an empty cipher text cannot have
    // come from aesEncrypt().
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        return std::nullopt;
    return runCipher(cipher, key, iv, Direction::Decrypt);
}

namespace {

std::string guidText(std::array<std::uint8_t, kGuidBytes> bytes)
{
    // Six bits in all are overwritten: 0xFF becomes 0x4F here and 0xBF in byte 8, which leaves 122
    // bits from the source.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & kVersionMask) | kVersion4);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & kVariantMask) | kVariantRfc);
    const std::string hex = hexText(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

} // namespace

std::string newGuidText()
{
    std::array<std::uint8_t, kGuidBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system gave no random bytes for a GUID");
    return guidText(bytes);
}

std::string newGuidText(Random& source)
{
    std::array<std::uint8_t, kGuidBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(std::uint64_t)) {
        const std::uint64_t bits = source.bits();
        // Lowest byte first, by shifting, so that the same draws give the same id whatever the
        // machine's byte order.
        for (std::size_t j = 0; j < sizeof(std::uint64_t); ++j)
            bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    return guidText(bytes);
}

} // namespace zorvak
