// Reads the fields of one data asset from its JSON, naming the file and the field
// in every error. Field() requires a field, Optional() keeps the default when absent.
//
// Readable field types: bool, integers, float, double, std::string, enums (as
// integers), glm vectors ([x, y, ...] or {"x": ...}), std::vector of any readable
// type, nested structs with `void Read(const AssetReader&)` (objects, or any JSON
// when the struct has `static constexpr bool ReadsAnyJson = true`), and pointers to
// DataAsset subclasses (a path to another asset).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Assets/DataAsset.h"

namespace Engine {

class AssetDatabase;

// Carries the finished message, file and field included. LoadAny catches it and hands the text on
// as its error.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A view of one JSON value together with its place in the file. Field and Optional look up a
// member and pass it to ReadValue, which picks a branch by the C++ type at compile time and calls
// itself for elements and components. A nested struct gets a child reader with the same file and
// database but a longer path. The JSON is held by reference, so a reader must not outlive the
// document it reads.
class AssetReader {
public:
    AssetReader(const nlohmann::json& json, std::string file, std::string fieldPath, AssetDatabase* db)
        : _json(json), _file(std::move(file)), _fieldPath(std::move(fieldPath)), _db(db) {}

    const nlohmann::json& json() const { return _json; }
    const std::string& file() const { return _file; }
    // False for JSON that is not an object, so Field then reports a missing field with its path
    // instead of a bare library error.
    bool Has(const char* name) const { return _json.is_object() && _json.contains(name); }

    template <class T>
    void Field(const char* name, T& out) const {
        // Fail does not return, so the at() below always finds its key.
        if (!Has(name)) Fail(name, "is missing");
        ReadValue(_json.at(name), Path(name), out);
    }

    template <class T>
    void Optional(const char* name, T& out) const {
        // An explicit null counts as absent: "speed": null keeps the default here, while Field
        // would refuse it for a number.
        if (Has(name) && !_json.at(name).is_null()) ReadValue(_json.at(name), Path(name), out);
    }

    template <class T>
    T Get(const char* name) const {
        // Value-initialized, so T needs a default constructor.
        T value{};
        Field(name, value);
        return value;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

    // Reads a JSON value at fieldPath into out.
    template <class T>
    void ReadValue(const nlohmann::json& j, const std::string& fieldPath, T& out) const;

private:
    // The top level has an empty path, which avoids a leading dot: "" and "stats" give "stats",
    // then "stats" and "hp" give "stats.hp".
    std::string Path(const char* name) const { return _fieldPath.empty() ? name : _fieldPath + "." + name; }
    // Takes a complete path, unlike Fail, which takes a name relative to this reader.
    [[noreturn]] void FailAt(const std::string& fieldPath, const std::string& problem) const;
    // fallback builds the asset when its file names no "$type" (null for abstract types).
    DataAsset* LoadReference(const std::string& path, const std::string& fieldPath,
                             const std::function<std::unique_ptr<DataAsset>()>& fallback) const;

    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};

    // A struct that reads other JSON than an object (a text reference) says so.
    template <class T>
    static constexpr bool ReadsAnyJson = requires { requires T::ReadsAnyJson; };
    // True when t.Read(reader) compiles, so a struct becomes readable without a base class or
    // registration.
    template <class T>
    static constexpr bool HasRead = requires(T& t, const AssetReader& r) { t.Read(r); };

    const nlohmann::json& _json;
    std::string _file;
    std::string _fieldPath;
    // Not owned and may be null; then a non-null asset reference fails in LoadReference.
    AssetDatabase* _db;
};

template <class T>
void AssetReader::ReadValue(const nlohmann::json& j, const std::string& fieldPath, T& out) const {
    // bool is also an integral type, so it has to be tested before the integer branch, which would
    // demand a number.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) FailAt(fieldPath, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        // Read through the underlying type, so the integer checks below apply to that type's
        // range.
        U raw{};
        ReadValue(j, fieldPath, raw);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        // A number written as 3.0 is stored as floating point and is refused here.
        if (!j.is_number_integer()) FailAt(fieldPath, "expected a whole number");
        if constexpr (std::is_signed_v<T>) {
            auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                FailAt(fieldPath, "is out of range");
            out = static_cast<T>(v);
        } else {
            // The sign is tested before the conversion to unsigned, because -1 would otherwise
            // wrap to a huge value and lose its proper message.
            if (j.is_number_unsigned() || j.get<std::int64_t>() >= 0) {
                auto v = j.get<std::uint64_t>();
                if (v > std::numeric_limits<T>::max()) FailAt(fieldPath, "is out of range");
                out = static_cast<T>(v);
            } else {
                FailAt(fieldPath, "must not be negative");
            }
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) FailAt(fieldPath, "expected a number");
        auto v = j.get<double>();
        // Phrased as a negated in-range test so that NaN fails too. For float, 1e39 is refused
        // because the largest float is about 3.4e38, and the cast below needs a value in range.
        if (!(v >= -static_cast<double>(std::numeric_limits<T>::max()) &&
              v <= static_cast<double>(std::numeric_limits<T>::max())))
            FailAt(fieldPath, "is out of range");
        out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) FailAt(fieldPath, "expected a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::ivec2> ||
                         std::is_same_v<T, glm::ivec3>) {
        constexpr int n = T::length();
        static const char* names[] = {"x", "y", "z", "w"};
        if (j.is_array()) {
            if (static_cast<int>(j.size()) != n) FailAt(fieldPath, "expected " + std::to_string(n) + " numbers");
            // Components go through ReadValue again, so an ivec accepts whole numbers only, and an
            // error names the component, such as "offset[1]".
            for (int i = 0; i < n; ++i) ReadValue(j[static_cast<std::size_t>(i)], fieldPath + "[" + std::to_string(i) + "]", out[i]);
        } else if (j.is_object()) {
            for (int i = 0; i < n; ++i) {
                if (!j.contains(names[i])) FailAt(fieldPath + "." + names[i], "is missing");
                ReadValue(j.at(names[i]), fieldPath + "." + names[i], out[i]);
            }
        } else {
            FailAt(fieldPath, "expected a vector");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) FailAt(fieldPath, "expected a list");
        // Cleared first so that each element starts from its defaults; otherwise an Optional field
        // absent from the JSON would keep a value from the list's earlier content.
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) ReadValue(j[i], fieldPath + "[" + std::to_string(i) + "]", out[i]);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<DataAsset, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        using A = std::remove_cv_t<std::remove_pointer_t<T>>;
        // A null is a valid empty reference even for a required field; only leaving the field out
        // is an error.
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) FailAt(fieldPath, "expected the path of an asset");
        // The lambda supplies an A when the file names no "$type". For an abstract A it gives
        // null, which LoadAny reports as a missing "$type".
        DataAsset* asset = LoadReference(j.get<std::string>(), fieldPath, []() -> std::unique_ptr<DataAsset> {
            if constexpr (std::is_abstract_v<A> || !std::is_default_constructible_v<A>) return nullptr;
            else return std::make_unique<A>();
        });
        // The file's "$type", or an earlier load of the same path, may have produced a class other
        // than A, so the type is checked at run time.
        auto* typed = dynamic_cast<A*>(asset);
        if (!typed) FailAt(fieldPath, "refers to " + j.get<std::string>() + ", which is not of the expected type");
        out = typed;
    } else if constexpr (HasRead<T>) {
        if (!j.is_object() && !ReadsAnyJson<T>) FailAt(fieldPath, "expected an object");
        // The child starts at fieldPath, so names the struct reads are reported below it.
        AssetReader child(j, _file, fieldPath, _db);
        out.Read(child);
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "this field type cannot be read from an asset");
    }
}

}  // namespace Engine
