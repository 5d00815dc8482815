// The schema-bound reader: a class record is accepted only when it names one of the
// expected classes with exactly its members and member types, so the stream can never
// choose what gets built. References are resolved after the message end.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Serialization/BinaryStream.h"
#include "Engine/Serialization/Nrbf.h"

namespace Engine::Nrbf {
namespace {

// Inline records nest at most this deep (a value type inside a value type ...).
constexpr int MaxDepth = 32;
// Arrays of class elements may hold runs of nulls that take next to no bytes; cap their
// length, and cap the elements of all arrays of one stream by the stream's size.
constexpr std::int32_t MaxClassArrayLength = 1 << 20;
// Added up over the whole stream: 100 bytes may declare 1024 + 16 * 100 = 2624 elements, and
// object members are charged to the same total.
constexpr std::size_t ElementsPerByte = 16;
// A fixed allowance on top of the size, so that a very short stream can still hold an array made
// up mostly of null runs.
constexpr std::size_t MinElementBudget = 1024;

// Gathers the root layout and each layout reachable through its members, root first. Layouts are
// compared by address, and the search comes before the push so that class types referring back to
// one another end the recursion.
void CollectLayouts(const ClassLayout& c, std::vector<const ClassLayout*>& out) {
    if (std::find(out.begin(), out.end(), &c) != out.end()) return;
    out.push_back(&c);
    for (const Member& m : c.members)
        if (m.type.classLayout) CollectLayouts(*m.type.classLayout, out);
}

// Tells whether a node may stand where a member or element of type t is expected. Layouts are
// compared by address, so two equal-looking ClassLayout objects do not match. A primitive member
// ends in the default case, because primitives are stored in place and not as nodes.
bool Fits(const Node& n, const MemberType& t) {
    switch (t.binary) {
        case BinaryType::String: return n.kind == NodeKind::String;
        case BinaryType::StringArray: return n.kind == NodeKind::StringArray;
        case BinaryType::PrimitiveArray: return n.kind == NodeKind::PrimitiveArray && n.elementType == t.primitive;
        case BinaryType::Class:
        case BinaryType::SystemClass:
            return n.kind == (t.isClassArray ? NodeKind::ClassArray : NodeKind::Object) && n.layout == t.classLayout;
        default: return false;
    }
}

// Reads one stream into one Document. ReadAll parses the records in stream order and only queues
// references and type checks; Resolve then works through both queues. The members carry state from
// the first record to the last and are not reset, so each stream needs a new Reader.
class Reader {
public:
    // Keeps references to the layout and the document. Nodes are later compared by layout address,
    // so the layouts must live as long as the nodes made from them.
    Reader(std::span<const std::uint8_t> bytes, const ClassLayout& root, Document& doc)
        : _r(bytes), _root(root), _doc(doc), _elementsLeft(MinElementBudget + ElementsPerByte * bytes.size()) {
        CollectLayouts(root, _known);
    }

    // Only read errors get a byte position; by the time Resolve runs the whole stream is consumed
    // and a position would say nothing.
    bool Run(std::string& error) {
        if (!ReadAll()) {
            error = "at byte " + std::to_string(_failAt) + ": " + _error;
            return false;
        }
        if (!Resolve()) {
            error = _error;
            return false;
        }
        return true;
    }

private:
    // What a class record declared, kept so that later records can reuse it by id. If the layout
    // has members A, B and the record lists B, A, memberMap is {1, 0} and the first value read
    // goes to values[1].
    struct ClassInfo {
        const ClassLayout* layout;
        std::vector<int> memberMap;  // record member index -> layout member index
    };
    // A reference met while reading, whose target may come later in the stream. It holds the owner
    // and an index, not a pointer to the value, because an array's values vector can reallocate
    // while its elements arrive.
    struct PendingRef {
        Node* owner;
        std::size_t index;
        std::int32_t id;
        MemberType expected;
    };
    // A node that was read inline, with the type its place demands; Resolve compares the two.
    struct PendingCheck {
        const Node* node;
        MemberType expected;
    };

    // Keeps the first message and its position, so a later failure on the way out cannot hide the
    // cause. The result is false in each case, which lets callers return it directly.
    bool Fail(std::string what) {
        if (_error.empty()) {
            _error = std::move(what);
            _failAt = _r.Position();
        }
        return false;
    }
    bool Truncated() { return Fail("the stream ends early"); }

    // The type of v decides how many bytes are taken, so the declared width of each local variable
    // is part of the format.
    template <class T>
    bool Need(T& v) {
        return _r.Read(v) || Truncated();
    }
    // The bytes left in the stream serve as the length limit, so a huge declared length is not
    // accepted on its word.
    bool ReadName(std::string& s) {
        std::string problem;
        return _r.ReadString(s, _r.Remaining(), &problem) || Fail(problem);
    }

    // Handles the header and then top-level records until the message end. A null or a reference
    // at this level ends in ReadNode's default case and is refused.
    bool ReadAll() {
        std::uint8_t type;
        if (!Need(type)) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) return Fail("not a serialized stream");
        std::int32_t headerId, major, minor;
        // The order is fixed: root id, header id, major, minor. The root id is only stored here,
        // since its object has not been read yet.
        if (!Need(_rootId) || !Need(headerId) || !Need(major) || !Need(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported format version");
        for (;;) {
            if (!Need(type)) return false;
            auto rt = static_cast<RecordType>(type);
            if (rt == RecordType::MessageEnd) break;
            // Libraries are not objects: they produce no node and are kept in their own id table.
            if (rt == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            // The node pointer is dropped here; Register has already filed the object under its
            // id, and that is how Resolve finds it.
            Node* node = nullptr;
            if (!ReadNode(rt, node, 0)) return false;
        }
        if (!_r.AtEnd()) return Fail("data after the end of the message");
        return true;
    }

    bool ReadLibrary() {
        std::int32_t id;
        std::string name;
        if (!Need(id) || !ReadName(name)) return false;
        if (!_libraries.emplace(id, std::move(name)).second) return Fail("library id " + std::to_string(id) + " used twice");
        return true;
    }

    // Files a node under its stream id. Ids must be unique, otherwise a reference could mean two
    // objects; emplace leaves the first entry in place and reports the clash.
    bool Register(std::int32_t id, Node* node) {
        if (id == 0) return Fail("object id 0");
        if (!_objects.emplace(id, node).second) return Fail("object id " + std::to_string(id) + " used twice");
        return true;
    }

    // Turns a record type whose byte is already consumed into a node. Top-level records have depth
    // 0 and each inline record adds one, so depth 32 is accepted and 33 is refused, which bounds
    // the recursion through ReadValue.
    bool ReadNode(RecordType rt, Node*& node, int depth) {
        if (depth > MaxDepth) return Fail("records nest too deep");
        switch (rt) {
            case RecordType::ClassWithMembersAndTypes: return ReadClass(false, node, depth);
            case RecordType::SystemClassWithMembersAndTypes: return ReadClass(true, node, depth);
            case RecordType::ClassWithId: return ReadClassWithId(node, depth);
            case RecordType::BinaryObjectString: return ReadString(node);
            case RecordType::BinaryArray: return ReadClassArray(node, depth);
            case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray(node);
            case RecordType::ArraySingleString: return ReadStringArray(node, depth);
            default: return Fail("unsupported record type " + std::to_string(static_cast<int>(rt)));
        }
    }

    // Searches only the layouts reachable from the root. System classes and library classes are
    // kept apart, so a name of one sort does not match a layout of the other.
    const ClassLayout* FindLayout(const std::string& name, bool system) const {
        for (const ClassLayout* c : _known)
            if (c->IsSystemClass() == system && SameTypeName(c->name, name)) return c;
        return nullptr;
    }

    // The library record must come before the class that names it. Both sides pass through
    // LibrarySimpleName, so the parts it drops may differ between stream and layout.
    bool LibraryMatches(std::int32_t libraryId, const std::string& expected) {
        auto it = _libraries.find(libraryId);
        if (it == _libraries.end()) return Fail("unknown library id " + std::to_string(libraryId));
        if (LibrarySimpleName(it->second) != LibrarySimpleName(expected))
            return Fail("library '" + it->second + "' where '" + expected + "' was expected");
        return true;
    }

    // Reads a full class record. The stream holds the id, name, member count, all member names,
    // all type bytes, all extra type details, the library id for a non-system class, and then the
    // values, so the loops below cannot be merged.
    bool ReadClass(bool system, Node*& node, int depth) {
        std::int32_t id, count;
        std::string name;
        if (!Need(id) || !ReadName(name)) return false;
        const ClassLayout* c = FindLayout(name, system);
        if (!c) return Fail("unexpected class '" + name + "'");
        if (!Need(count)) return false;
        if (count != static_cast<std::int32_t>(c->members.size()))
            return Fail(name + " has " + std::to_string(count) + " members, expected " + std::to_string(c->members.size()));
        ClassInfo info{c, {}};
        std::vector<bool> seen(c->members.size(), false);
        // The count equals the layout's, each name must be known and none may repeat, so after
        // this loop each layout member appears exactly once, in whatever order the stream chose.
        for (std::int32_t i = 0; i < count; ++i) {
            std::string member;
            if (!ReadName(member)) return false;
            int index = c->MemberIndex(member);
            if (index < 0 || seen[static_cast<std::size_t>(index)]) return Fail(name + ": unexpected member '" + member + "'");
            seen[static_cast<std::size_t>(index)] = true;
            info.memberMap.push_back(index);
        }
        // The type bytes follow the stream's member order, so the layout member is looked up
        // through memberMap.
        for (int index : info.memberMap) {
            std::uint8_t binary;
            if (!Need(binary)) return false;
            if (binary != static_cast<std::uint8_t>(c->members[static_cast<std::size_t>(index)].type.binary))
                return Fail(name + "." + c->members[static_cast<std::size_t>(index)].name + ": unexpected member type");
        }
        for (int index : info.memberMap) {
            const Member& m = c->members[static_cast<std::size_t>(index)];
            if (!ReadTypeInfo(name + "." + m.name, m.type)) return false;
        }
        if (!system) {
            std::int32_t library;
            if (!Need(library) || !LibraryMatches(library, c->library)) return false;
        }
        // Stored before the values are read, because a nested record may refer to this class by
        // id. References into an unordered_map survive a rehash, so it->second stays valid while
        // nested classes add their own entries.
        auto [it, added] = _metadata.emplace(id, std::move(info));
        if (!added) return Fail("object id " + std::to_string(id) + " used twice");
        return ReadObjectValues(id, it->second, node, depth);
    }

    // Reads the extra bytes that belong to one member's type: one byte for primitives and
    // primitive arrays, a name for system classes, a name and library id for other classes, and
    // nothing for strings and string arrays.
    bool ReadTypeInfo(const std::string& where, const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                std::uint8_t p;
                if (!Need(p)) return false;
                if (p != static_cast<std::uint8_t>(t.primitive)) return Fail(where + ": unexpected primitive type");
                return true;
            }
            case BinaryType::SystemClass:
            case BinaryType::Class: {
                std::string typeName;
                if (!ReadName(typeName)) return false;
                if (!SameTypeName(typeName, t.ClassName())) return Fail(where + ": unexpected type '" + typeName + "'");
                if (t.binary == BinaryType::SystemClass) return true;
                std::int32_t library;
                return Need(library) && LibraryMatches(library, t.classLayout->library);
            }
            case BinaryType::String:
            case BinaryType::StringArray: return true;
            default: return Fail(where + ": member type not supported");
        }
    }

    // Reads an object that reuses the member list of an earlier class record. metadataId is the id
    // of that earlier object, so it must already have been read.
    bool ReadClassWithId(Node*& node, int depth) {
        std::int32_t id, metadataId;
        if (!Need(id) || !Need(metadataId)) return false;
        auto it = _metadata.find(metadataId);
        if (it == _metadata.end()) return Fail("class by id refers to unknown metadata " + std::to_string(metadataId));
        ClassInfo info = it->second;
        return ReadObjectValues(id, info, node, depth);
    }

    // Creates the node and fills it in the member order of the record, while storing by layout
    // index. NewObject must supply one value slot per layout member, since the loop assigns by
    // index.
    bool ReadObjectValues(std::int32_t id, const ClassInfo& info, Node*& node, int depth) {
        // Charged before the node is created, so short records that repeat a class with many
        // members cannot multiply memory without bound.
        if (info.layout->members.size() > _elementsLeft) return Fail("more objects than a stream of this size holds");
        _elementsLeft -= info.layout->members.size();
        Node& n = _doc.NewObject(*info.layout);
        // Registered before the members are read, so a nested record that reuses this id is
        // refused as a duplicate.
        if (!Register(id, &n)) return false;
        for (int index : info.memberMap) {
            const Member& m = info.layout->members[static_cast<std::size_t>(index)];
            if (!ReadValue(n, static_cast<std::size_t>(index), m.type, depth)) return false;
        }
        node = &n;
        return true;
    }

    bool ReadPrimitive(PrimitiveType t, PrimitiveValue& out) {
        // The argument's value is irrelevant; its type selects the width to read and the variant
        // alternative that is stored.
        auto read = [&](auto v) {
            if (!Need(v)) return false;
            out = v;
            return true;
        };
        switch (t) {
            case PrimitiveType::Boolean: {
                std::uint8_t b;
                if (!Need(b)) return false;
                // One byte on the stream, and a value other than 0 counts as true.
                out = b != 0;
                return true;
            }
            case PrimitiveType::Byte: return read(std::uint8_t{});
            case PrimitiveType::SByte: return read(std::int8_t{});
            case PrimitiveType::Int16: return read(std::int16_t{});
            case PrimitiveType::UInt16: return read(std::uint16_t{});
            case PrimitiveType::Int32: return read(std::int32_t{});
            case PrimitiveType::UInt32: return read(std::uint32_t{});
            case PrimitiveType::Int64: return read(std::int64_t{});
            case PrimitiveType::UInt64: return read(std::uint64_t{});
            case PrimitiveType::Single: return read(float{});
            case PrimitiveType::Double: return read(double{});
        }
        return Fail("unsupported primitive type");
    }

    // One member value or array element: a primitive in place, else a record.
    bool ReadValue(Node& owner, std::size_t index, const MemberType& t, int depth) {
        if (t.binary == BinaryType::Primitive) {
            PrimitiveValue p;
            if (!ReadPrimitive(t.primitive, p)) return false;
            owner.values[index] = Value::Of(p);
            return true;
        }
        // Loops because library records may stand in front of the actual value; each is stored and
        // the next type byte is read.
        for (;;) {
            std::uint8_t type;
            if (!Need(type)) return false;
            auto rt = static_cast<RecordType>(type);
            if (rt == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            if (rt == RecordType::ObjectNull) {
                owner.values[index] = Value::Null();
                return true;
            }
            if (rt == RecordType::MemberReference) {
                std::int32_t id;
                if (!Need(id)) return false;
                // The slot keeps its initial value until Resolve replaces it with the target node.
                _refs.push_back({&owner, index, id, t});
                return true;
            }
            Node* node = nullptr;
            // The only place where depth grows; array elements pass through here as well.
            if (!ReadNode(rt, node, depth + 1)) return false;
            owner.values[index] = Value::Ref(node);
            _checks.push_back({node, t});
            return true;
        }
    }

    // Strings carry ids like other objects, so several members may refer to one string node.
    bool ReadString(Node*& node) {
        std::int32_t id;
        std::string text;
        if (!Need(id) || !ReadName(text)) return false;
        Node& n = _doc.NewString(std::move(text));
        node = &n;
        return Register(id, &n);
    }

    // Reads an array whose elements are objects of a known class. The element layout found here
    // becomes the type that each element and each reference is checked against.
    bool ReadClassArray(Node*& node, int depth) {
        std::int32_t id, rank, length;
        std::uint8_t arrayType, elementType;
        if (!Need(id) || !Need(arrayType) || !Need(rank)) return false;
        if (arrayType != 0 || rank != 1) return Fail("only single-dimension arrays are supported");
        if (!Need(length)) return false;
        // Tested before the cast to size_t, where a negative length would turn into a huge one.
        if (length < 0 || length > MaxClassArrayLength) return Fail("bad array length " + std::to_string(length));
        if (!Need(elementType)) return false;
        bool system = elementType == static_cast<std::uint8_t>(BinaryType::SystemClass);
        if (!system && elementType != static_cast<std::uint8_t>(BinaryType::Class))
            return Fail("only arrays of class elements are supported here");
        std::string name;
        if (!ReadName(name)) return false;
        const ClassLayout* e = FindLayout(name, system);
        if (!e) return Fail("array of unexpected class '" + name + "'");
        if (!system) {
            std::int32_t library;
            if (!Need(library) || !LibraryMatches(library, e->library)) return false;
        }
        Node& n = _doc.NewClassArray(*e);
        if (!Register(id, &n)) return false;
        node = &n;
        return ReadElements(n, static_cast<std::size_t>(length), MemberType::ClassOf(*e), depth);
    }

    bool ReadStringArray(Node*& node, int depth) {
        std::int32_t id, length;
        if (!Need(id) || !Need(length)) return false;
        if (length < 0 || length > MaxClassArrayLength) return Fail("bad array length " + std::to_string(length));
        Node& n = _doc.NewStringArray();
        if (!Register(id, &n)) return false;
        node = &n;
        return ReadElements(n, static_cast<std::size_t>(length), MemberType::String(), depth);
    }

    // Elements of an object or string array; runs of nulls cover several at once. The
    // values grow as elements arrive, so a stream cut short never holds its declared length.
    bool ReadElements(Node& n, std::size_t length, const MemberType& element, int depth) {
        // The declared length is charged at once: in a 100-byte stream with its budget of 2624, an
        // array claiming 3000 elements fails here before one is read.
        if (length > _elementsLeft) return Fail("more array elements than a stream of this size holds");
        _elementsLeft -= length;
        std::size_t i = 0;
        while (i < length) {
            std::uint8_t type;
            // Only peeks, because ReadValue reads the type byte itself; the null-run branch has to
            // skip it on its own.
            if (!_r.Peek(type)) return Truncated();
            auto rt = static_cast<RecordType>(type);
            if (rt == RecordType::ObjectNullMultiple256 || rt == RecordType::ObjectNullMultiple) {
                _r.Skip(1);
                std::int64_t nulls = 0;
                if (rt == RecordType::ObjectNullMultiple256) {
                    std::uint8_t c;
                    if (!Need(c)) return false;
                    nulls = c;
                } else {
                    std::int32_t c;
                    if (!Need(c)) return false;
                    nulls = c;
                }
                // With length 10 and i at 7, a run of 3 finishes the array and a run of 4 is
                // refused. A run of 0 would make no progress.
                if (nulls < 1 || static_cast<std::uint64_t>(nulls) > length - i) return Fail("bad run of nulls");
                i += static_cast<std::size_t>(nulls);
                // The added slots stand for nulls, which relies on a default Value meaning null.
                n.values.resize(i);
                continue;
            }
            // The slot must exist before ReadValue assigns to values[i].
            n.values.emplace_back();
            if (!ReadValue(n, i, element, depth)) return false;
            ++i;
        }
        return true;
    }

    // Elements lie packed without record bytes, so the needed size is known in advance and no
    // per-element type check is queued.
    bool ReadPrimitiveArray(Node*& node) {
        std::int32_t id, length;
        std::uint8_t p;
        if (!Need(id) || !Need(length) || !Need(p)) return false;
        auto t = static_cast<PrimitiveType>(p);
        if (!IsSupported(t)) return Fail("unsupported primitive type " + std::to_string(p));
        // Checked before resize: 1000 Int32 values need 4000 bytes to be left. The product is
        // taken in 64 bits, so it cannot wrap.
        if (length < 0 || static_cast<std::uint64_t>(length) * SizeOf(t) > _r.Remaining())
            return Fail("bad array length " + std::to_string(length));
        Node& n = _doc.NewPrimitiveArray(t);
        if (!Register(id, &n)) return false;
        n.values.resize(static_cast<std::size_t>(length));
        for (auto& v : n.values) {
            PrimitiveValue value;
            if (!ReadPrimitive(t, value)) return false;
            v = Value::Of(value);
        }
        node = &n;
        return true;
    }

    // Must run after ReadAll, when the object table is complete. References are filled in first
    // because the cycle check follows the finished values.
    bool Resolve() {
        for (const PendingRef& ref : _refs) {
            auto it = _objects.find(ref.id);
            if (it == _objects.end()) return Fail("dangling reference to object " + std::to_string(ref.id));
            if (!Fits(*it->second, ref.expected))
                return Fail("object " + std::to_string(ref.id) + " is not of the type its reference expects");
            // Several references may name one id, so a node can end up with more than one owner.
            ref.owner->values[ref.index] = Value::Ref(it->second);
        }
        for (const PendingCheck& check : _checks)
            if (!Fits(*check.node, check.expected)) return Fail("a record is not of the type its member expects");
        // The root has to be an object with the very layout the caller passed in; another known
        // class is not enough.
        auto root = _objects.find(_rootId);
        if (root == _objects.end() || root->second->kind != NodeKind::Object || root->second->layout != &_root)
            return Fail("the root is not a " + _root.name);
        // Converting the graph recurses from node to child and would not end on a cycle, so root
        // is set only after this check.
        if (HasCycle(root->second)) return Fail("cyclic reference");
        _doc.root = root->second;
        return true;
    }

    // Reports whether a path from root leads back to a node still on that path. Shared nodes are
    // fine: with A to B, A to C and C to B, B is Done when C reaches it. With A to B and B to A, A
    // is still Open.
    static bool HasCycle(const Node* root) {
        // Open means on the current path, Done means fully explored; a node absent from the map
        // has not been met.
        enum Mark : std::uint8_t { Open, Done };
        std::unordered_map<const Node*, Mark> marks;
        // Iterative depth-first walk: (node, next child index).
        std::vector<std::pair<const Node*, std::size_t>> stack{{root, 0}};
        marks[root] = Open;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next == node->values.size()) {
                marks[node] = Done;
                stack.pop_back();
                continue;
            }
            // Advances next before the push below, which may reallocate the stack and leave the
            // bound names dangling.
            const Value& v = node->values[next++];
            if (v.kind != Value::Kind::Node || !v.node) continue;
            auto it = marks.find(v.node);
            if (it == marks.end()) {
                marks[v.node] = Open;
                stack.push_back({v.node, 0});
            } else if (it->second == Open) {
                return true;
            }
        }
        return false;
    }

    ByteReader _r;
    const ClassLayout& _root;
    Document& _doc;
    std::vector<const ClassLayout*> _known;
    std::int32_t _rootId = 0;
    std::unordered_map<std::int32_t, std::string> _libraries;
    // Keyed by the id of the object whose record carried the class description, not by an id of
    // its own.
    std::unordered_map<std::int32_t, ClassInfo> _metadata;
    // Holds pointers into the document, which must therefore keep its nodes at fixed addresses
    // while more are added.
    std::unordered_map<std::int32_t, Node*> _objects;
    std::vector<PendingRef> _refs;
    std::vector<PendingCheck> _checks;
    // What is left of the budget; ReadElements and ReadObjectValues test it before subtracting, so
    // it cannot wrap below zero.
    std::size_t _elementsLeft;
    std::string _error;
    std::size_t _failAt = 0;
};

}  // namespace

// Nodes are added to out while reading, so after a failure it may hold some of them; root is
// assigned only on success.
bool TryRead(std::span<const std::uint8_t> bytes, const ClassLayout& rootLayout, Document& out, std::string& error) {
    Reader reader(bytes, rootLayout, out);
    return reader.Run(error);
}

}  // namespace Engine::Nrbf
