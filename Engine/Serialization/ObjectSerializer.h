// The object serializer: a class lists its serialisable fields once, in declaration
// order, and gets both the binary object-graph form (MS-NRBF, Nrbf.h) and a JSON
// object with the same field names. Nothing here knows the game's types.
//
//   template <> struct Engine::Serialization::ClassMap<Foo> {
//       static constexpr const char* TypeName = "Ns.Foo";
//       static constexpr const char* Library = "Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
//       static constexpr auto Fields = std::make_tuple(Field("A", &Foo::A), ListField("Items", &Foo::Items));
//   };
//
// Field types: std::string, bool, the fixed-size integers, float, double, enumerations
// with an EnumMap (a value type with one "value__" member), mapped classes, and
// std::vector of primitives, of strings or of mapped classes (an array, or with
// ListField the runtime's generic list).
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Serialization/Nrbf.h"

namespace Engine::Serialization {

// Objects keep their fields in declaration order.
using Json = nlohmann::ordered_json;

// Matters only for vectors of mapped classes, where List selects the runtime's list object and
// Plain a bare array. For other field types the kind has no effect.
enum class FieldKind { Plain, List };

// Ties a field's name to its member pointer. The same name serves as the NRBF member name and the
// JSON key, so renaming it changes both forms. The pointer is borrowed, so it should be a string
// literal.
template <class T, class M>
struct FieldDef {
    const char* name;
    M T::*member;
    FieldKind kind;
};

// Deduces the class and field type from the member pointer, which lets the Fields tuple be written
// without template arguments.
template <class T, class M>
constexpr FieldDef<T, M> Field(const char* name, M T::*member) {
    return {name, member, FieldKind::Plain};
}
template <class T, class M>
constexpr FieldDef<T, M> ListField(const char* name, M T::*member) {
    return {name, member, FieldKind::List};
}

// Specialised for each class to be serialised. TypeName, Library and Fields are all read when the
// layout is built.
template <class T>
struct ClassMap;
// Specialised for each enumeration with its TypeName and Library; no fields are listed, since the
// layout is made from the underlying type.
template <class E>
struct EnumMap;

template <class T>
concept MappedClass = requires { ClassMap<T>::TypeName; ClassMap<T>::Fields; };
template <class T>
concept MappedEnum = std::is_enum_v<T> && requires { EnumMap<T>::TypeName; };
// Leaves out char, whose signedness depends on the platform, and long double, which has no
// counterpart among the primitive types.
template <class T>
concept PrimitiveField = std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, long double>;

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

inline constexpr const char* SystemListTypeName = "System.Collections.Generic.List`1";

namespace Detail {

// Chooses by signedness and size, so long maps to Int64 where it has 8 bytes and to Int32 where it
// has 4. The first three tests must stay in front: bool would otherwise pass for Byte, and float,
// which counts as signed, for Int32.
template <class T>
constexpr Nrbf::PrimitiveType PrimitiveOf() {
    using P = Nrbf::PrimitiveType;
    if constexpr (std::is_same_v<T, bool>) return P::Boolean;
    else if constexpr (std::is_same_v<T, float>) return P::Single;
    else if constexpr (std::is_same_v<T, double>) return P::Double;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 1) return P::SByte;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 2) return P::Int16;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 4) return P::Int32;
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 8) return P::Int64;
    else if constexpr (sizeof(T) == 1) return P::Byte;
    else if constexpr (sizeof(T) == 2) return P::UInt16;
    else if constexpr (sizeof(T) == 4) return P::UInt32;
    else return P::UInt64;
}

// The variant alternative that stores a T.
template <class T>
using Stored = std::conditional_t<
    std::is_same_v<T, bool>, bool,
    std::conditional_t<std::is_floating_point_v<T>, T,
                       std::conditional_t<std::is_signed_v<T>,
                                          std::conditional_t<sizeof(T) == 1, std::int8_t,
                                                             std::conditional_t<sizeof(T) == 2, std::int16_t,
                                                                                std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>,
                                          std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                                             std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                                                std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>>>>;

// Names the variant alternative explicitly, so that a type such as long, which may differ from the
// fixed-size type of equal width, does not leave the choice to overload resolution.
template <class T>
Nrbf::Value PrimitiveValueOf(T v) {
    return Nrbf::Value::Of(Nrbf::PrimitiveValue(std::in_place_type<Stored<T>>, static_cast<Stored<T>>(v)));
}

// Accepts only the exact alternative for T: an Int32 value does not fill a 64-bit field. On
// failure out is left alone.
template <class T>
bool PrimitiveFrom(const Nrbf::Value& v, T& out) {
    if (v.kind != Nrbf::Value::Kind::Primitive) return false;
    const auto* p = std::get_if<Stored<T>>(&v.primitive);
    if (!p) return false;
    out = static_cast<T>(*p);
    return true;
}

}  // namespace Detail

// Declared ahead because MemberTypeOf and the layout functions call one another.
template <MappedClass T>
const Nrbf::ClassLayout& LayoutOf();
template <MappedEnum E>
const Nrbf::ClassLayout& EnumLayoutOf();
template <MappedClass T>
const Nrbf::ClassLayout& ListLayoutOf();

// Maps a C++ field type to its member type in the record. ToValue and FromValue branch on the same
// conditions, so a new field type has to be added in all three.
template <class M>
Nrbf::MemberType MemberTypeOf(FieldKind kind) {
    if constexpr (std::is_same_v<M, std::string>) {
        return Nrbf::MemberType::String();
    } else if constexpr (PrimitiveField<M>) {
        return Nrbf::MemberType::Of(Detail::PrimitiveOf<M>());
    } else if constexpr (MappedEnum<M>) {
        return Nrbf::MemberType::ClassOf(EnumLayoutOf<M>());
    } else if constexpr (MappedClass<M>) {
        return Nrbf::MemberType::ClassOf(LayoutOf<M>());
    } else if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        if constexpr (PrimitiveField<E>) {
            return Nrbf::MemberType::ArrayOf(Detail::PrimitiveOf<E>());
        } else if constexpr (std::is_same_v<E, std::string>) {
            return Nrbf::MemberType::StringArray();
        } else {
            // Elements that are enumerations or vectors stop the build here, because they are not
            // mapped classes.
            static_assert(MappedClass<E>, "vector elements must be primitives, strings or mapped classes");
            return kind == FieldKind::List ? Nrbf::MemberType::ClassOf(ListLayoutOf<E>())
                                           : Nrbf::MemberType::ClassArrayOf(LayoutOf<E>());
        }
    } else {
        // The condition depends on M, so it fires only when an unsupported type is really used. An
        // enumeration without an EnumMap ends up here too.
        static_assert(sizeof(M) == 0, "this field type cannot be serialised");
    }
}

// Builds the layout on first use and returns the same object from then on. Its address is the
// identity of the class: the reader and FromNode compare pointers, so a copy of the layout would
// not match.
template <MappedClass T>
const Nrbf::ClassLayout& LayoutOf() {
    static const Nrbf::ClassLayout layout = [] {
        Nrbf::ClassLayout c;
        c.name = ClassMap<T>::TypeName;
        c.library = ClassMap<T>::Library;
        // Members are appended in the order of the Fields tuple; ToNode and FromNode count through
        // the values in that same order.
        std::apply(
            [&](const auto&... f) {
                (c.members.push_back({f.name, MemberTypeOf<std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>>(f.kind)}),
                 ...);
            },
            ClassMap<T>::Fields);
        return c;
    }();
    return layout;
}

// Describes an enumeration as a value type with one primitive member. An enumeration based on
// std::uint8_t gets a Byte member, so changing the underlying type changes the format.
template <MappedEnum E>
const Nrbf::ClassLayout& EnumLayoutOf() {
    static const Nrbf::ClassLayout layout = [] {
        Nrbf::ClassLayout c;
        c.name = EnumMap<E>::TypeName;
        c.library = EnumMap<E>::Library;
        c.isValueType = true;
        c.members.push_back({"value__", Nrbf::MemberType::Of(Detail::PrimitiveOf<std::underlying_type_t<E>>())});
        return c;
    }();
    return layout;
}

// The runtime's generic list: the backing array (its capacity may exceed the count),
// the count and a change counter.
template <MappedClass T>
const Nrbf::ClassLayout& ListLayoutOf() {
    static const Nrbf::ClassLayout layout = [] {
        Nrbf::ClassLayout c;
        // The element type is part of the name: for Ns.Foo in library Lib, the suffix is [[Ns.Foo,
        // Lib]]. Each element class therefore has a list layout of its own.
        c.name = std::string(SystemListTypeName) + "[[" + ClassMap<T>::TypeName + ", " + ClassMap<T>::Library + "]]";
        // ToValue and FromValue address these members by position, 0 for the items, 1 for the size
        // and 2 for the version, so the order must not change.
        c.members.push_back({"_items", Nrbf::MemberType::ClassArrayOf(LayoutOf<T>())});
        c.members.push_back({"_size", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32)});
        c.members.push_back({"_version", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32)});
        return c;
    }();
    return layout;
}

// ---- to and from the object graph ----

template <MappedClass T>
const Nrbf::Node& ToNode(Nrbf::Document& doc, const T& obj);

// Converts one field to a graph value. Primitives are stored in place, while the rest become new
// nodes in doc. Nothing is shared: two fields with equal text get two string nodes, and since
// objects are held by value the result is a tree.
template <class M>
Nrbf::Value ToValue(Nrbf::Document& doc, const M& v, FieldKind kind) {
    if constexpr (std::is_same_v<M, std::string>) {
        return Nrbf::Value::Ref(&doc.NewString(v));
    } else if constexpr (PrimitiveField<M>) {
        return Detail::PrimitiveValueOf(v);
    } else if constexpr (MappedEnum<M>) {
        Nrbf::Node& e = doc.NewObject(EnumLayoutOf<M>());
        // Slot 0 is the single value__ member; the value passes through the underlying type so
        // that it matches the layout's primitive.
        e.values[0] = Detail::PrimitiveValueOf(static_cast<std::underlying_type_t<M>>(v));
        return Nrbf::Value::Ref(&e);
    } else if constexpr (MappedClass<M>) {
        return Nrbf::Value::Ref(&ToNode(doc, v));
    } else {
        using E = typename M::value_type;
        if constexpr (PrimitiveField<E>) {
            Nrbf::Node& a = doc.NewPrimitiveArray(Detail::PrimitiveOf<E>());
            // Copies each element as E, which also works for std::vector<bool>, whose elements are
            // proxies and not bool references.
            for (E e : v) a.values.push_back(Detail::PrimitiveValueOf(e));
            return Nrbf::Value::Ref(&a);
        } else if constexpr (std::is_same_v<E, std::string>) {
            Nrbf::Node& a = doc.NewStringArray();
            for (const std::string& e : v) a.values.push_back(Nrbf::Value::Ref(&doc.NewString(e)));
            return Nrbf::Value::Ref(&a);
        } else {
            Nrbf::Node& a = doc.NewClassArray(LayoutOf<E>());
            // The reference a is held while ToNode adds more nodes, so doc must not move existing
            // nodes.
            for (const E& e : v) a.values.push_back(Nrbf::Value::Ref(&ToNode(doc, e)));
            if (kind != FieldKind::List) return Nrbf::Value::Ref(&a);
            // The list's backing array grows by doubling from 4, as items are added one by one.
            std::size_t capacity = v.empty() ? 0 : 4;
            while (capacity < v.size()) capacity *= 2;
            // Five items give a capacity of 8, so three unused slots follow the real ones; an
            // empty vector gives 0. The reader of the list has to go by the size and not by the
            // array length.
            a.values.resize(capacity);
            Nrbf::Node& list = doc.NewObject(ListLayoutOf<E>());
            list.values[0] = Nrbf::Value::Ref(&a);
            list.values[1] = Detail::PrimitiveValueOf(static_cast<std::int32_t>(v.size()));
            // The change counter is given the value it has after one change per item added.
            // FromValue does not look at it.
            list.values[2] = Detail::PrimitiveValueOf(static_cast<std::int32_t>(v.size()));
            return Nrbf::Value::Ref(&list);
        }
    }
}

// Creates the object's node and fills its slots. The comma fold runs from left to right, so i
// matches the position of each field in the layout. The returned reference belongs to doc and ends
// with it.
template <MappedClass T>
const Nrbf::Node& ToNode(Nrbf::Document& doc, const T& obj) {
    Nrbf::Node& n = doc.NewObject(LayoutOf<T>());
    std::size_t i = 0;
    std::apply([&](const auto&... f) { ((n.values[i++] = ToValue(doc, obj.*(f.member), f.kind)), ...); }, ClassMap<T>::Fields);
    return n;
}

template <MappedClass T>
bool FromNode(const Nrbf::Node& n, T& out, std::string& error);

namespace Detail {

// Sets the message and returns false, so a conversion can report and leave in one statement.
inline bool Bad(std::string& error, const char* field, const char* problem) {
    error = std::string(field) + ": " + problem;
    return false;
}

// Converts the first count elements of a class array. The caller must make sure that count does
// not exceed the array's size, as the values are indexed without a check.
template <class E>
bool ElementsFrom(const Nrbf::Node& array, std::size_t count, std::vector<E>& out, const char* field, std::string& error) {
    out.clear();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Nrbf::Value& v = array.values[i];
        // A std::vector of objects has no way to hold a missing element, so a null among the
        // counted ones is an error; the unused slots of a list lie beyond count and are not
        // visited.
        if (v.kind != Nrbf::Value::Kind::Node || !v.node) return Bad(error, field, "null element");
        E e{};
        if (!FromNode(*v.node, e, error)) return false;
        out.push_back(std::move(e));
    }
    return true;
}

}  // namespace Detail

// The reader has already checked every node against its layout; these only convert.
template <class M>
bool FromValue(const Nrbf::Value& v, M& out, FieldKind kind, const char* field, std::string& error) {
    using Kind = Nrbf::Value::Kind;
    // What null means depends on the field: a string or a vector becomes empty, while an
    // enumeration or a mapped class fails.
    if constexpr (std::is_same_v<M, std::string>) {
        if (v.kind == Kind::Null) {
            out.clear();
            return true;
        }
        if (v.kind != Kind::Node || v.node->kind != Nrbf::NodeKind::String) return Detail::Bad(error, field, "expected a string");
        out = v.node->text;
        return true;
    } else if constexpr (PrimitiveField<M>) {
        return Detail::PrimitiveFrom(v, out) || Detail::Bad(error, field, "expected a primitive");
    } else if constexpr (MappedEnum<M>) {
        std::underlying_type_t<M> raw{};
        if (v.kind != Kind::Node || !Detail::PrimitiveFrom(v.node->values.at(0), raw))
            return Detail::Bad(error, field, "expected an enumeration value");
        // The number is cast as it is, so a value without a named enumerator is passed on to the
        // caller.
        out = static_cast<M>(raw);
        return true;
    } else if constexpr (MappedClass<M>) {
        if (v.kind != Kind::Node) return Detail::Bad(error, field, "missing object");
        return FromNode(*v.node, out, error);
    } else {
        using E = typename M::value_type;
        // Cleared first, so that a null leaves an empty vector and not the defaults of the field.
        out.clear();
        if (v.kind == Kind::Null) return true;
        if (v.kind != Kind::Node) return Detail::Bad(error, field, "expected an array");
        const Nrbf::Node& n = *v.node;
        if constexpr (PrimitiveField<E>) {
            for (const Nrbf::Value& e : n.values) {
                E value{};
                if (!Detail::PrimitiveFrom(e, value)) return Detail::Bad(error, field, "bad array element");
                out.push_back(value);
            }
            return true;
        } else if constexpr (std::is_same_v<E, std::string>) {
            for (const Nrbf::Value& e : n.values) {
                std::string text;
                if (!FromValue(e, text, FieldKind::Plain, field, error)) return false;  // a null element reads as empty
                out.push_back(std::move(text));
            }
            return true;
        } else if (kind == FieldKind::List) {
            // The node is a list object here, not an array: slot 0 refers to the backing array and
            // slot 1 holds the number of slots in use.
            const Nrbf::Value& items = n.values.at(0);
            std::int32_t size = 0;
            if (!Detail::PrimitiveFrom(n.values.at(1), size) || size < 0) return Detail::Bad(error, field, "bad list size");
            // A list without a backing array is accepted only when it claims no items.
            if (items.kind != Kind::Node) {
                if (size != 0) return Detail::Bad(error, field, "list without items");
                return true;
            }
            // ElementsFrom relies on this test. With 8 slots, a size of 5 reads the first five and
            // a size of 9 is refused.
            if (static_cast<std::size_t>(size) > items.node->values.size())
                return Detail::Bad(error, field, "list size exceeds its items");
            return Detail::ElementsFrom(*items.node, static_cast<std::size_t>(size), out, field, error);
        } else {
            return Detail::ElementsFrom(n, n.values.size(), out, field, error);
        }
    }
}

// Fills out from an object node, matching the layout by address as the reader does. After a
// failure the fields before the bad one are already written, which is why TryFromNrbf converts
// into a temporary.
template <MappedClass T>
bool FromNode(const Nrbf::Node& n, T& out, std::string& error) {
    if (n.kind != Nrbf::NodeKind::Object || n.layout != &LayoutOf<T>()) {
        error = std::string("expected ") + ClassMap<T>::TypeName;
        return false;
    }
    std::size_t i = 0;
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
            ((ok = ok && FromValue(n.values[i++], out.*(f.member), f.kind, f.name, error)), ...);
        },
        ClassMap<T>::Fields);
    return ok;
}

template <MappedClass T>
bool TryToNrbf(const T& obj, std::vector<std::uint8_t>& out, std::string& error) {
    Nrbf::Document doc;
    // The root reference points into doc, so doc has to stay alive until TryWrite has finished.
    doc.root = &ToNode(doc, obj);
    return Nrbf::TryWrite(doc, out, error);
}

// Reads the graph, then converts it. The work is done on a local result and moved at the end, so a
// stream that is refused leaves out as it was.
template <MappedClass T>
bool TryFromNrbf(std::span<const std::uint8_t> bytes, T& out, std::string& error) {
    Nrbf::Document doc;
    if (!Nrbf::TryRead(bytes, LayoutOf<T>(), doc, error)) return false;
    T result{};
    if (!FromNode(*doc.root, result, error)) return false;
    out = std::move(result);
    return true;
}

// ---- JSON ----

template <MappedClass T>
Json ToJson(const T& obj);

// Enumerations are written as their number, not by name. Plain arrays and lists both become a JSON
// array, so the field kind plays no part in this form.
template <class M>
Json ToJsonValue(const M& v) {
    if constexpr (std::is_same_v<M, std::string> || PrimitiveField<M>) {
        return v;
    } else if constexpr (MappedEnum<M>) {
        return static_cast<std::underlying_type_t<M>>(v);
    } else if constexpr (MappedClass<M>) {
        return ToJson(v);
    } else {
        Json a = Json::array();
        // The cast turns the proxy elements of std::vector<bool> into real bool values; without it
        // the proxy type itself would be deduced as M.
        for (const auto& e : v) a.push_back(ToJsonValue(static_cast<typename M::value_type>(e)));
        return a;
    }
}

template <MappedClass T>
Json ToJson(const T& obj) {
    Json j = Json::object();
    std::apply([&](const auto&... f) { ((j[f.name] = ToJsonValue(obj.*(f.member))), ...); }, ClassMap<T>::Fields);
    return j;
}

template <MappedClass T>
bool FromJson(const Json& j, T& out, std::string& error);

// Converts one JSON value with strict types: no text is turned into a number and no number into a
// bool. path names the place in messages, as in Items[2]; inside a nested class it starts again at
// that class's own field name.
template <class M>
bool FromJsonValue(const Json& j, M& out, const std::string& path, std::string& error) {
    auto bad = [&](const char* problem) {
        error = path + ": " + problem;
        return false;
    };
    if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) return bad("expected a text");
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) return bad("expected true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        // Whole numbers are accepted for floating-point fields as well, so 3 reads as 3.0.
        if (!j.is_number()) return bad("expected a number");
        out = j.get<M>();
        return true;
    } else if constexpr (std::is_integral_v<M> || MappedEnum<M>) {
        using I = typename std::conditional_t<MappedEnum<M>, std::underlying_type<M>, std::type_identity<M>>::type;
        // A number written as 2.0 is stored as floating point and is refused here, although its
        // value is whole.
        if (!j.is_number_integer()) return bad("expected a whole number");
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // branch compares within its own 64-bit type. For a std::uint8_t field, 300 fails against
        // 255 in the first branch and -1 fails against 0 in the second.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return bad("is out of range");
            out = static_cast<M>(static_cast<I>(u));
        } else {
            auto s = j.get<std::int64_t>();
            // s is known to be positive before it is cast to unsigned; a negative number would
            // wrap to a huge one and be refused even for signed fields.
            if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
                return bad("is out of range");
            out = static_cast<M>(static_cast<I>(s));
        }
        return true;
    } else if constexpr (MappedClass<M>) {
        return FromJson(j, out, error);
    } else {
        using E = typename M::value_type;
        if (!j.is_array()) return bad("expected a list");
        // The list in the text replaces the default contents and is not appended to them.
        out.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            E e{};
            // A null element goes through the type check of E and fails; only fields of an object
            // may be null.
            if (!FromJsonValue(j[i], e, path + "[" + std::to_string(i) + "]", error)) return false;
            out.push_back(std::move(e));
        }
        return true;
    }
}

// Fields missing from the text keep their defaults; unknown ones are ignored.
template <MappedClass T>
bool FromJson(const Json& j, T& out, std::string& error) {
    if (!j.is_object()) {
        error = std::string(ClassMap<T>::TypeName) + ": expected a JSON object";
        return false;
    }
    bool ok = true;
    // A field that is null counts as missing and keeps its default. The && stops at the first
    // failure, so the message of that field survives and later fields are not converted.
    std::apply(
        [&](const auto&... f) {
            ((ok = ok && (!j.contains(f.name) || j.at(f.name).is_null() || FromJsonValue(j.at(f.name), out.*(f.member), f.name, error))),
             ...);
        },
        ClassMap<T>::Fields);
    return ok;
}

template <MappedClass T>
std::string ToJsonText(const T& obj) {
    // Writes one line without indentation and keeps non-ASCII characters as UTF-8. Invalid UTF-8
    // in a string is replaced by the replacement character, where the default handler would throw.
    return ToJson(obj).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <MappedClass T>
bool TryFromJsonText(std::string_view text, T& out, std::string& error) {
    // The last argument turns off exceptions, so a syntax error gives a discarded value that is
    // tested next.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // Starts from a default object, so missing fields take the defaults of T and not what out held
    // before; out changes only when the whole conversion succeeds.
    T result{};
    if (!FromJson(j, result, error)) return false;
    out = std::move(result);
    return true;
}

}  // namespace Engine::Serialization
