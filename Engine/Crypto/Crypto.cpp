/*
 * Derives keys and runs AES-256-CBC through OpenSSL's EVP calls. Both public AES functions go
 * through Cipher, which checks sizes, sets up a context and then makes the update and final calls.
 * On failure each function returns false with a message in error and leaves out empty.
 */
#include "Engine/Crypto/Crypto.h"

#include <climits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Engine::Crypto {
namespace {

std::string OpenSslError(const char* what) {
    // Takes the oldest queued error and clears the rest, so they cannot turn up in the message of
    // a later failure.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return std::string(what) + " (" + text + ")";
}

bool Cipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
            std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    if (key.size() != Aes256KeySize || iv.size() != AesBlockSize) {
        error = "AES-256-CBC needs a 32-byte key and a 16-byte IV";
        return false;
    }
    // OpenSSL takes int lengths; the spare block keeps written + final within int as well.
    if (input.size() > static_cast<std::size_t>(INT_MAX - static_cast<int>(AesBlockSize))) {
        error = "input too large";
        return false;
    }
    if (!encrypt && input.size() % AesBlockSize != 0) {
        error = "the ciphertext is not a whole number of blocks";
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        error = OpenSslError("cannot set up AES-256-CBC");
        return false;
    }
    // Padding adds 1 to 16 bytes on encrypt: 20 bytes of input become 32, and 16 also become 32.
    // One extra block is therefore enough room.
    out.resize(input.size() + AesBlockSize);
    int written = 0, final = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final) != 1) {
        // Decrypted blocks may already be in the buffer when the padding check in the final call
        // fails, so they are dropped.
        out.clear();
        error = encrypt ? OpenSslError("encryption failed")
                        : OpenSslError("decryption failed: bad padding (wrong key or salt, or a damaged file)");
        return false;
    }
    // Trims to the real length. Decrypting 32 bytes that hold 20 gives 16 from the update, which
    // holds back the last block, and 4 from the final call.
    out.resize(static_cast<std::size_t>(written + final));
    return true;
}

}  // namespace

bool TryPbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations, std::size_t length,
                       std::vector<std::uint8_t>& out, std::string& error) {
    out.assign(length, 0);
    // Lengths are passed to OpenSSL as int, hence the upper limits.
    if (iterations < 1 || password.size() > INT_MAX || salt.size() > INT_MAX || length > INT_MAX) {
        error = "bad key derivation parameters";
        out.clear();
        return false;
    }
    if (PKCS5_PBKDF2_HMAC_SHA1(password.empty() ? "" : password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                               iterations, static_cast<int>(length), out.data()) != 1) {
        error = OpenSslError("key derivation failed");
        out.clear();
        return false;
    }
    return true;
}

bool TryAes256CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out, std::string& error) {
    return Cipher(true, key, iv, plain, out, error);
}

bool TryAes256CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out, std::string& error) {
    return Cipher(false, key, iv, cipher, out, error);
}

}  // namespace Engine::Crypto
