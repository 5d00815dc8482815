// Password-based key derivation (PBKDF2 with HMAC-SHA1, RFC 2898) and AES-256 in CBC
// mode with PKCS#7 padding, over OpenSSL. Failures are return values with a message;
// a wrong key usually shows as a padding failure on decrypt.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

constexpr std::size_t Aes256KeySize = 32;
constexpr std::size_t AesBlockSize = 16;

bool TryPbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length,
                       std::vector<std::uint8_t>& out, std::string& error);

bool TryAes256CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out, std::string& error);
bool TryAes256CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace Engine::Crypto
