/*
 * Converts a record to file bytes and back in four ways. The plain methods hand the work to the
 * save object, which knows the record's type. The encrypted ones add a step around the same
 * conversion: saving writes the plain bytes and then encrypts them, and loading decrypts first and
 * then reads. Both directions derive key and IV anew from the password and the salt text, so a
 * file can be read only with the settings it was written with.
 */
#include "Scripts/Core/Persistence/SaveLoad/CvnSaveLoadManagerMethod.h"

#include "Engine/Core/Log.h"
#include "Engine/Crypto/Crypto.h"

namespace Corvane::Tools {
namespace {

constexpr const char* KeyErrorText = "[CvnSaveLoadManager] Encryption key error: ";
constexpr const char* DeserializationErrorText = "[CvnSaveLoadManager] Deserialization error: ";

// A view, not a copy: the bytes have to stay alive while the text is in use, and there is no
// terminating zero.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Both encrypted loads report a failed decryption and a failed read alike, and load nothing.
bool DecryptThenRead(const CvnSaveLoadManagerEncrypter& encrypter, std::span<const std::uint8_t> file,
                     std::vector<std::uint8_t>& plain, std::string& error) {
    // Padding can come out well formed by chance under a wrong key. Such a file gets past this
    // step, and it is then up to the record read to refuse it.
    if (!encrypter.Decrypt(file, plain, encrypter.Key(), error)) {
        Engine::Log::Error(KeyErrorText + error);
        return false;
    }
    return true;
}

// Passes the result through so it can stand in a condition chain. The read is an argument and runs
// before this body, so error already holds its message. The unencrypted loads do not use this and
// leave logging to their caller.
bool Reported(bool ok, std::string& error) {
    if (!ok) Engine::Log::Error(DeserializationErrorText + error);
    return ok;
}

}  // namespace

bool CvnSaveLoadManagerMethodBinary::Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file,
                                          std::string& error) const {
    return objectToSave.TryWriteBinary(file, error);
}

bool CvnSaveLoadManagerMethodBinary::Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const {
    return target.TryReadBinary(file, error);
}

// The error parameter is unnamed because writing JSON has no failure result to report.
bool CvnSaveLoadManagerMethodJson::Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string&) const {
    std::string text = objectToSave.WriteJson();
    file.assign(text.begin(), text.end());
    return true;
}

bool CvnSaveLoadManagerMethodJson::Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const {
    return target.TryReadJson(AsText(file), error);
}

std::vector<std::uint8_t> CvnSaveLoadManagerEncrypter::AsciiBytes(const std::string& text) {
    std::vector<std::uint8_t> out;
    for (unsigned char c : text) {
        // The unsigned loop variable matters: as a signed char, bytes from 0x80 up would be
        // negative and pass as ASCII. For the two UTF-8 bytes C3 A9, C3 starts a character and
        // gives one '?', while A9 masked with C0 is 80, a continuation byte, and is skipped.
        if (c < 0x80) out.push_back(c);
        else if ((c & 0xC0) != 0x80) out.push_back('?');  // one per character, not per byte
    }
    return out;
}

// Asks for 32 + 16 = 48 bytes in one derivation. Only the salt is reduced to ASCII; the password
// goes in with its bytes unchanged. Changing the iteration count, the salt conversion or the
// requested layout makes existing encrypted files unreadable.
bool CvnSaveLoadManagerEncrypter::DeriveKeyAndIv(const std::string& sKey, std::vector<std::uint8_t>& keyAndIv,
                                                 std::string& error) const {
    std::vector<std::uint8_t> salt = AsciiBytes(_saltText);
    return Engine::Crypto::TryPbkdf2HmacSha1(sKey, salt, Iterations, Engine::Crypto::Aes256KeySize + Engine::Crypto::AesBlockSize,
                                             keyAndIv, error);
}

// Shared by both directions so they cannot drift apart in how they split the derived bytes. The
// derivation runs on each call, so its full iteration cost is paid for every encrypted save and
// load.
bool CvnSaveLoadManagerEncrypter::Crypt(bool encrypt, std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                                        const std::string& sKey, std::string& error) const {
    std::vector<std::uint8_t> keyAndIv;
    if (!DeriveKeyAndIv(sKey, keyAndIv, error)) return false;
    // Key and IV are views into keyAndIv, which therefore has to live until the cipher call
    // returns.
    std::span<const std::uint8_t> all(keyAndIv);
    auto key = all.first(Engine::Crypto::Aes256KeySize);
    auto iv = all.subspan(Engine::Crypto::Aes256KeySize, Engine::Crypto::AesBlockSize);
    return encrypt ? Engine::Crypto::TryAes256CbcEncrypt(key, iv, input, output, error)
                   : Engine::Crypto::TryAes256CbcDecrypt(key, iv, input, output, error);
}

// Encrypt and Decrypt are virtual and the encrypted methods call them that way, so a subclass that
// replaces one has to replace the other to match.
bool CvnSaveLoadManagerEncrypter::Encrypt(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                                          const std::string& sKey, std::string& error) const {
    return Crypt(true, input, output, sKey, error);
}

bool CvnSaveLoadManagerEncrypter::Decrypt(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                                          const std::string& sKey, std::string& error) const {
    return Crypt(false, input, output, sKey, error);
}

bool CvnSaveLoadManagerMethodBinaryEncrypted::Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file,
                                                   std::string& error) const {
    std::vector<std::uint8_t> plain;
    // When the record cannot be written, the chain stops before encryption and file is not
    // touched.
    return objectToSave.TryWriteBinary(plain, error) && Encrypt(plain, file, Key(), error);
}

bool CvnSaveLoadManagerMethodBinaryEncrypted::Load(ICvnSaveObject& target, std::span<const std::uint8_t> file,
                                                   std::string& error) const {
    std::vector<std::uint8_t> plain;
    // The read starts only after decryption succeeded, so a wrong password does not reach the
    // target.
    return DecryptThenRead(*this, file, plain, error) && Reported(target.TryReadBinary(plain, error), error);
}

bool CvnSaveLoadManagerMethodJsonEncrypted::Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file,
                                                 std::string& error) const {
    std::string text = objectToSave.WriteJson();
    // Encrypts the string's own buffer without copying it, so text has to outlive the call. The
    // length comes from size(), so no terminating zero is encrypted.
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), file, Key(), error);
}

bool CvnSaveLoadManagerMethodJsonEncrypted::Load(ICvnSaveObject& target, std::span<const std::uint8_t> file,
                                                 std::string& error) const {
    std::vector<std::uint8_t> plain;
    // The text view points into plain, which lives until the read has finished.
    return DecryptThenRead(*this, file, plain, error) && Reported(target.TryReadJson(AsText(plain), error), error);
}

}  // namespace Corvane::Tools
