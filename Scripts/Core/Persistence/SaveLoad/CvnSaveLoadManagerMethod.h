// The four save methods: the binary object graph, JSON text, and an encrypted form of
// each. A method turns one record into the bytes of its file and back; it holds no
// per-call state, so one object serves every store.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Core/Persistence/SaveLoad/CvnSaveObject.h"

namespace Corvane::Tools {

class ICvnSaveLoadManagerMethod {
public:
    virtual ~ICvnSaveLoadManagerMethod() = default;
    virtual bool Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string& error) const = 0;
    virtual bool Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const = 0;
};

class CvnSaveLoadManagerMethodBinary : public ICvnSaveLoadManagerMethod {
public:
    bool Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string& error) const override;
    bool Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const override;
};

class CvnSaveLoadManagerMethodJson : public ICvnSaveLoadManagerMethod {
public:
    bool Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string& error) const override;
    bool Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const override;
};

// Key and IV come from PBKDF2-HMAC-SHA1 (1000 iterations) of the key over the ASCII
// bytes of the salt text: bytes 0-31 the AES-256 key, 32-47 the IV. The file holds
// only the CBC ciphertext with PKCS#7 padding.
class CvnSaveLoadManagerEncrypter {
public:
    static constexpr int Iterations = 1000;

    CvnSaveLoadManagerEncrypter(std::string key, std::string saltText) : _key(std::move(key)), _saltText(std::move(saltText)) {}
    virtual ~CvnSaveLoadManagerEncrypter() = default;

    const std::string& Key() const { return _key; }
    const std::string& SaltText() const { return _saltText; }

    virtual bool Encrypt(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output, const std::string& sKey,
                         std::string& error) const;
    virtual bool Decrypt(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output, const std::string& sKey,
                         std::string& error) const;

    // The salt as the reference runtime's ASCII encoding gives it: '?' for every non-ASCII character.
    static std::vector<std::uint8_t> AsciiBytes(const std::string& text);

private:
    bool DeriveKeyAndIv(const std::string& sKey, std::vector<std::uint8_t>& keyAndIv, std::string& error) const;
    bool Crypt(bool encrypt, std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output, const std::string& sKey,
               std::string& error) const;
    std::string _key;
    std::string _saltText;
};

class CvnSaveLoadManagerMethodBinaryEncrypted : public ICvnSaveLoadManagerMethod, public CvnSaveLoadManagerEncrypter {
public:
    using CvnSaveLoadManagerEncrypter::CvnSaveLoadManagerEncrypter;
    bool Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string& error) const override;
    bool Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const override;
};

class CvnSaveLoadManagerMethodJsonEncrypted : public ICvnSaveLoadManagerMethod, public CvnSaveLoadManagerEncrypter {
public:
    using CvnSaveLoadManagerEncrypter::CvnSaveLoadManagerEncrypter;
    bool Save(const ICvnSaveObject& objectToSave, std::vector<std::uint8_t>& file, std::string& error) const override;
    bool Load(ICvnSaveObject& target, std::span<const std::uint8_t> file, std::string& error) const override;
};

}  // namespace Corvane::Tools
