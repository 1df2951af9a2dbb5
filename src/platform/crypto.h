#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Random;

/// Digests, ciphers and unique ids. The local account files are enciphered with AES-256 in CBC mode with PKCS#7
/// padding, under the SHA-256 digest of a pass phrase, with an IV of sixteen zero bytes: the same record therefore
/// always gives the same cipher text, which is what the account files have always been.

using Bytes = std::vector<std::uint8_t>;
using Sha256Digest = std::array<std::uint8_t, 32>;
using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

constexpr AesIv kZeroIv{};

Bytes toBytes(std::string_view text);
std::string toText(std::span<const std::uint8_t> bytes);
/// Lower-case hexadecimal, two digits a byte.
std::string hexText(std::span<const std::uint8_t> bytes);

Sha256Digest sha256(std::span<const std::uint8_t> data);
Sha256Digest sha256(std::string_view text);

/// The account-file key: the SHA-256 digest of the pass phrase's UTF-8 bytes.
AesKey accountKey(std::string_view passPhrase);

Bytes aesEncrypt(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv = kZeroIv);

/// Nothing when the cipher text is not a whole number of blocks or its padding is wrong, as happens with another key.
std::optional<Bytes> aesDecrypt(std::span<const std::uint8_t> cipher, const AesKey& key, const AesIv& iv = kZeroIv);

/// A new random GUID in its usual text form: 32 lower-case hexadecimal digits grouped 8-4-4-4-12 with hyphens.
std::string newGuidText();

/// The same, drawn from a seedable source, so that a seeded game gives its cards and gear the same ids every time.
std::string newGuidText(Random& source);

} // namespace zorvak
