/*
 * Checks key derivation and AES-256-CBC against known results, and decryption against encryption
 * as a round trip. Hex and Text turn literals into the byte vectors that the crypto calls take.
 * Each Try call returns a bool, fills an output vector and takes a string for the reason of a
 * failure, so the known-answer tests assert success before they look at the output. The last test
 * feeds in a wrong key, a shortened ciphertext and a key of the wrong length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Crypto/Crypto.h"

using namespace Engine::Crypto;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Hex(const std::string& hex) {
    Bytes out;
    // Two digits make one byte, so "0c60" gives 0x0c and 0x60. The bound on i + 1 leaves out a
    // lone last digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

// Published test vectors of PBKDF2-HMAC-SHA1 (RFC 6070).
TEST(Crypto, Pbkdf2HmacSha1MatchesThePublishedVectors) {
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        const char* hex;
    } cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const Case& c : cases) {
        // The expected text sets the length asked for: 40 digits ask for 20 bytes. The last case
        // asks for 25, more than one 20-byte SHA-1 digest, so a second block must be derived and
        // cut.
        Bytes expected = Hex(c.hex), out;
        std::string error;
        ASSERT_TRUE(TryPbkdf2HmacSha1(c.password, Text(c.salt), c.iterations, expected.size(), out, error)) << error;
        EXPECT_EQ(out, expected) << c.password << " x" << c.iterations;
    }
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt, followed by one block of PKCS#7 padding.
TEST(Crypto, Aes256CbcMatchesThePublishedVectorAndPadsWithPkcs7) {
    Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    Bytes cipher, back;
    std::string error;
    ASSERT_TRUE(TryAes256CbcEncrypt(key, iv, plain, cipher, error)) << error;
    // The 32 bytes fill two blocks exactly, so padding adds a whole third one. Asserted because
    // the next check reads 32 bytes from the front.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
              Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    ASSERT_TRUE(TryAes256CbcDecrypt(key, iv, cipher, back, error)) << error;
    EXPECT_EQ(back, plain);

    // Lengths on both sides of a block edge: 0, 1 and 15 encrypt to 16 bytes, 16 and 17 to 32.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u}) {
        Bytes p(n, 0x41), c, d;
        ASSERT_TRUE(TryAes256CbcEncrypt(key, iv, p, c, error));
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16) << "PKCS#7 always adds padding";
        ASSERT_TRUE(TryAes256CbcDecrypt(key, iv, c, d, error));
        EXPECT_EQ(d, p);
    }
}

TEST(Crypto, DecryptRefusesAWrongKeyAndDamagedCiphertext) {
    Bytes key(32, 1), other(32, 2), iv(16, 3), plain = Text("{\"Coins\":5}"), cipher, out;
    std::string error;
    ASSERT_TRUE(TryAes256CbcEncrypt(key, iv, plain, cipher, error));
    // A wrong key almost always breaks the padding; when it happens not to, the text differs.
    bool ok = TryAes256CbcDecrypt(other, iv, cipher, out, error);
    EXPECT_TRUE(!ok || out != plain);
    // The 11 bytes of text encrypt to one block of 16, so the cut leaves 15.
    Bytes cut(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(TryAes256CbcDecrypt(key, iv, cut, out, error));
    EXPECT_NE(error.find("whole number of blocks"), std::string::npos);
    EXPECT_FALSE(TryAes256CbcEncrypt(Bytes(16, 0), iv, plain, out, error)) << "a 128-bit key is refused";
}
