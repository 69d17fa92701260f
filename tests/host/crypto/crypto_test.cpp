/*
 * Checks encryption against a known result and Base64 in both directions, along with the input
 * that each must refuse.
 */
#include "host/crypto/crypto.h"

#include <gtest/gtest.h>

namespace Moonpebble::Crypto
{

TEST(Crypto, AesMatchesThePublishedVectorAndRefusesDamage)
{
    const Bytes key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes vector = *FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");

    const Bytes cipher = *AesEncrypt(plain, key, vector);
    // A full 16-byte block still gains a whole block of padding, hence 32 bytes.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(ByteView(cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(*AesDecrypt(cipher, key, vector), plain);
    // 0 and 31 bytes are no whole blocks; 16 are, but their padding is gone.
    for (std::size_t kept : {0, 16, 31})
        EXPECT_FALSE(AesDecrypt(ByteView(cipher).first(kept), key, vector)) << kept;
    // The 16-byte vector serves as a key of the wrong length.
    EXPECT_FALSE(AesEncrypt(plain, vector, vector));
}

TEST(Crypto, Base64KeepsLengthsAndRefusesOtherText)
{
    // Lengths 0 to 3 cover each amount of padding.
    for (auto [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(*FromBase64(text), ToBytes(plain));
    }
    for (const char* text : {"Zg=", "Z=g=", "Zg=a", "Z*9v"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

}
