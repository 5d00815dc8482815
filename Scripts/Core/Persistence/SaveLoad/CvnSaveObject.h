// What a save method needs of a record, type-erased: its binary object-graph form
// and its JSON text, written from and read into one object.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/ObjectSerializer.h"

namespace Corvane::Tools {

// Save methods work through this interface, so they need no knowledge of the record type;
// CvnSaveObject supplies it by forwarding to the serializer.
class ICvnSaveObject {
public:
    virtual ~ICvnSaveObject() = default;
    virtual bool TryWriteBinary(std::vector<std::uint8_t>& out, std::string& error) const = 0;
    virtual bool TryReadBinary(std::span<const std::uint8_t> bytes, std::string& error) = 0;
    virtual std::string WriteJson() const = 0;
    virtual bool TryReadJson(std::string_view text, std::string& error) = 0;
};

template <Engine::Serialization::MappedClass T>
class CvnSaveObject final : public ICvnSaveObject {
public:
    // A const record can only be written: _target stays null, and both read methods then return
    // false without touching the error text.
    explicit CvnSaveObject(const T& source) : _source(&source) {}
    // Overload resolution picks this one for a non-const record, so reads and writes go to the
    // same object.
    explicit CvnSaveObject(T& target) : _source(&target), _target(&target) {}

    bool TryWriteBinary(std::vector<std::uint8_t>& out, std::string& error) const override {
        return Engine::Serialization::TryToNrbf(*_source, out, error);
    }
    bool TryReadBinary(std::span<const std::uint8_t> bytes, std::string& error) override {
        return _target && Engine::Serialization::TryFromNrbf(bytes, *_target, error);
    }
    std::string WriteJson() const override { return Engine::Serialization::ToJsonText(*_source); }
    bool TryReadJson(std::string_view text, std::string& error) override {
        return _target && Engine::Serialization::TryFromJsonText(text, *_target, error);
    }

private:
    // Neither pointer owns the record, which must outlive this wrapper.
    const T* _source;
    T* _target = nullptr;
};

}  // namespace Corvane::Tools
