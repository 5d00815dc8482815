// The binary object-graph format published as MS-NRBF, for the subset save records
// use: the stream header, libraries, classes with member names and types (user and
// system classes), classes by id, strings, member references, nulls, single-dimension
// arrays of class elements and of primitives, and the message end.
//
// A Document is a small object graph: class objects (laid out by a ClassLayout),
// strings and arrays. The writer lays it out as the reference runtime does (breadth
// first, strings and value types inline, repeated classes by id); the reader accepts
// only the classes of the layouts it is given and never builds anything else.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only the fixed-size primitives are supported (no Char, Decimal, TimeSpan, DateTime).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

using PrimitiveValue = std::variant<bool, std::uint8_t, double, std::int16_t, std::int32_t, std::int64_t,
                                    std::int8_t, float, std::uint16_t, std::uint32_t, std::uint64_t>;

PrimitiveType TypeOf(const PrimitiveValue& value);
bool IsSupported(PrimitiveType type);
std::size_t SizeOf(PrimitiveType type);

struct ClassLayout;

// The declared type of a member. Class members name a user class (in a library);
// SystemClass members a class of the runtime's own library. A class array is written
// as a Class member named "<element>[]" in the element's library.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    const ClassLayout* classLayout = nullptr;         // Class and SystemClass (the element of an array)
    bool isClassArray = false;

    static MemberType Of(PrimitiveType p) { return {BinaryType::Primitive, p, nullptr, false}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, nullptr, false}; }
    static MemberType ArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, nullptr, false}; }
    static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, nullptr, false}; }
    static MemberType ClassOf(const ClassLayout& c);
    static MemberType ClassArrayOf(const ClassLayout& element);

    // The type name carried in the stream for Class and SystemClass members.
    std::string ClassName() const;
};

struct Member {
    std::string name;
    MemberType type;
};

struct ClassLayout {
    std::string name;     // full type name
    std::string library;  // full library name; empty for a system class
    std::vector<Member> members;
    bool isValueType = false;  // written inline with a negative id (enumerations)

    bool IsSystemClass() const { return library.empty(); }
    int MemberIndex(const std::string& memberName) const;
};

struct Node;

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Node };
    Kind kind = Kind::Null;
    PrimitiveValue primitive{};
    const Node* node = nullptr;

    static Value Null() { return {}; }
    static Value Of(PrimitiveValue p) { return {Kind::Primitive, p, nullptr}; }
    static Value Ref(const Node* n) { return n ? Value{Kind::Node, {}, n} : Value{}; }
};

enum class NodeKind : std::uint8_t { Object, String, PrimitiveArray, ClassArray, StringArray };

struct Node {
    NodeKind kind = NodeKind::Object;
    const ClassLayout* layout = nullptr;  // Object: its class; ClassArray: the element class
    PrimitiveType elementType = PrimitiveType::Int32;  // PrimitiveArray
    std::string text;                      // String
    std::vector<Value> values;             // Object: one per layout member; arrays: the elements
};

// Owns the nodes of one graph. Nodes never move once created.
class Document {
public:
    Node& NewObject(const ClassLayout& layout);
    Node& NewString(std::string text);
    Node& NewPrimitiveArray(PrimitiveType elementType);
    Node& NewClassArray(const ClassLayout& element);
    Node& NewStringArray();

    const Node* root = nullptr;

private:
    std::deque<Node> _nodes;
};

// Serialises the graph under doc.root (a reference-type object) into bytes.
// Returns false with an error when the graph does not fit its layouts.
bool TryWrite(const Document& doc, std::vector<std::uint8_t>& out, std::string& error);

// Parses a stream whose root must be an object of rootLayout. Only the classes
// reachable from rootLayout through member types are accepted, with exactly their
// members and member types; every count and length is bounded by the bytes left, and
// unknown records, dangling and cyclic references are rejected.
bool TryRead(std::span<const std::uint8_t> bytes, const ClassLayout& rootLayout, Document& out, std::string& error);

// Compares two type names ignoring the version, culture and key of any library named
// inside them, so a list type written by another build of the library still matches.
bool SameTypeName(const std::string& a, const std::string& b);
// The library's simple name: the text before its first comma.
std::string LibrarySimpleName(const std::string& library);

}  // namespace Engine::Nrbf
