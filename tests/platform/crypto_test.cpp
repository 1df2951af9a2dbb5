/*
 * Checks hashing, AES encryption and GUID texts, partly against fixed expected bytes and partly by
 * round trips. The fixed values also guard stored data: if one changes, files encrypted earlier
 * can no longer be read.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace zorvak {
namespace {

// Reads two digits per byte; an odd last digit is dropped, and text that is not hexadecimal makes
// `std::stoi` throw.
Bytes fromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

// The text must not hold more than `size` bytes, since the copy goes by the length of the text. A
// shorter one leaves zeros at the end.
template <std::size_t size>
std::array<std::uint8_t, size> arrayFromHex(std::string_view hex)
{
    const Bytes bytes = fromHex(hex);
    std::array<std::uint8_t, size> array{};
    std::copy(bytes.begin(), bytes.end(), array.begin());
    return array;
}

TEST(Crypto, Sha256KnownDigests)
{
    EXPECT_EQ(hexText(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hexText(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hexText(accountKey("Rv2Hn8Lq3Bz91!640")),
              "eb291b5578ac0cbabdb39337a736feb38c6143d389d1cd7c56a05459e66577fe");
}

TEST(Crypto, AesMatchesThePublishedCbcVector)
{
    // The first block of the AES-256-CBC example in NIST SP 800-38A, F.2.5; the second block is the padding.
    const auto key = arrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = arrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = aesEncrypt(fromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
    // The 16 bytes of input fill a block, so padding adds a whole second one. Only the first is
    // compared with the vector.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(hexText(std::span(cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

TEST(Crypto, AccountFilesUseTheZeroIvAndAreTheSameEveryTime)
{
    const AesKey key = accountKey("Rv2Hn8Lq3Bz91!640");
    const Bytes plain = toBytes(R"({"name":"玩家","score":1000})");
    const Bytes cipher = aesEncrypt(plain, key);
    EXPECT_EQ(hexText(cipher), "9d009f1823de45ff90ef8a11aa7b4df9c6a6797569e0d7421e7901767363d77a");
    // No IV is passed, so equal text under an equal key gives equal bytes.
    EXPECT_EQ(aesEncrypt(plain, key), cipher);
    EXPECT_EQ(aesDecrypt(cipher, key), plain);
}

TEST(Crypto, AesRoundTripsEveryLengthAndRefusesBadInput)
{
    const AesKey key = accountKey("pass");
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        const Bytes plain(length, 0x5A);
        const Bytes cipher = aesEncrypt(plain, key);
        // Padding always adds 1 to 16 bytes: 15 becomes 16, 16 becomes 32 and 1000 becomes 1008.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(aesDecrypt(cipher, key), plain) << length;
    }
    const Bytes cipher = aesEncrypt(toBytes("a record of some length"), key);
    // A wrong key can by chance leave valid padding and so yield some bytes, hence the test only
    // asks that they differ from the text.
    EXPECT_NE(aesDecrypt(cipher, accountKey("another pass")), std::optional(toBytes("a record of some length")));
    // A length that is not a multiple of 16 cannot be whole blocks. Empty input is refused too,
    // because even an empty text encrypts to one block.
    EXPECT_EQ(aesDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key), std::nullopt);
    EXPECT_EQ(aesDecrypt(Bytes{}, key), std::nullopt);
}

TEST(Crypto, GuidTextsAreFreshAndWellFormed)
{
    // The fixed 4 marks a random GUID, and the digit from 8 to b its variant.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int count = 0; count < 100; ++count) {
        const std::string guid = newGuidText();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
} // namespace zorvak
