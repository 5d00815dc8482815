/*
 * Builds object graphs in a Document and turns them into an MS-NRBF byte stream. TryWrite hands
 * the root to a Writer, which takes nodes from a queue, writes each as a record and queues the
 * objects and arrays it refers to, so those bodies follow later under ids already given out.
 * Strings and value types are written in place instead. Ids, known libraries and described classes
 * are shared state for the whole stream, so the order of writes decides what is spelled out and
 * what is only referred to. Layouts are matched by address, so a graph must use the same
 * ClassLayout instances throughout.
 */
#include "Engine/Serialization/Nrbf.h"

#include <unordered_map>

#include "Engine/Serialization/BinaryStream.h"

namespace Engine::Nrbf {

PrimitiveType TypeOf(const PrimitiveValue& value) {
    // Must keep the order of the PrimitiveValue alternatives, because the variant's index picks
    // the entry: an int32_t sits at index 4, which gives Int32.
    static constexpr PrimitiveType byIndex[] = {
        PrimitiveType::Boolean, PrimitiveType::Byte,  PrimitiveType::Double, PrimitiveType::Int16,
        PrimitiveType::Int32,   PrimitiveType::Int64, PrimitiveType::SByte,  PrimitiveType::Single,
        PrimitiveType::UInt16,  PrimitiveType::UInt32, PrimitiveType::UInt64};
    return byIndex[value.index()];
}

bool IsSupported(PrimitiveType type) { return SizeOf(type) != 0; }

std::size_t SizeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double: return 8;
    }
    // Reached by a value that is no enumerator, such as one cast from a raw byte; IsSupported
    // relies on this 0.
    return 0;
}

MemberType MemberType::ClassOf(const ClassLayout& c) {
    // Keeps the address of c, so the layout must outlive the member type. Whether it is a system
    // class is decided now, so c.library has to be set beforehand.
    return {c.IsSystemClass() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::Int32, &c, false};
}

MemberType MemberType::ClassArrayOf(const ClassLayout& element) {
    return {BinaryType::Class, PrimitiveType::Int32, &element, true};
}

std::string MemberType::ClassName() const {
    if (!classLayout) return {};
    return isClassArray ? classLayout->name + "[]" : classLayout->name;
}

int ClassLayout::MemberIndex(const std::string& memberName) const {
    // The match is exact and case-sensitive, and the first of any duplicates wins.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == memberName) return static_cast<int>(i);
    return -1;
}

Node& Document::NewObject(const ClassLayout& layout) {
    // A deque keeps references to its elements valid when it grows at the end, so the returned
    // Node and pointers to it stay usable while the Document lives.
    Node& n = _nodes.emplace_back();
    n.kind = NodeKind::Object;
    n.layout = &layout;
    // Every slot starts as Null. Primitive members must be filled in before writing, because
    // WriteMemberValue refuses a null there.
    n.values.resize(layout.members.size());
    return n;
}

Node& Document::NewString(std::string text) {
    Node& n = _nodes.emplace_back();
    n.kind = NodeKind::String;
    n.text = std::move(text);
    return n;
}

Node& Document::NewPrimitiveArray(PrimitiveType elementType) {
    Node& n = _nodes.emplace_back();
    n.kind = NodeKind::PrimitiveArray;
    n.elementType = elementType;
    return n;
}

Node& Document::NewStringArray() {
    Node& n = _nodes.emplace_back();
    n.kind = NodeKind::StringArray;
    return n;
}

Node& Document::NewClassArray(const ClassLayout& element) {
    Node& n = _nodes.emplace_back();
    n.kind = NodeKind::ClassArray;
    n.layout = &element;
    return n;
}

namespace {

// Drops ", Version=...", ", Culture=..." and ", PublicKeyToken=..." from a type name.
std::string WithoutLibraryDetails(const std::string& name) {
    static const char* keys[] = {", Version=", ", Culture=", ", PublicKeyToken="};
    std::string out;
    out.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        bool skipped = false;
        for (const char* key : keys) {
            std::size_t len = std::char_traits<char>::length(key);
            if (name.compare(i, len, key) == 0) {
                // The value ends at a comma, which may open the next key, or at the bracket
                // closing a type argument; neither is consumed here.
                i += len;
                while (i < name.size() && name[i] != ',' && name[i] != ']') ++i;
                skipped = true;
                break;
            }
        }
        if (!skipped) out.push_back(name[i++]);
    }
    return out;
}

void WritePrimitive(ByteWriter& w, const PrimitiveValue& value) {
    // The number of bytes written follows the alternative the variant holds, so callers compare
    // TypeOf with the declared type first; a mismatch would shift everything after it.
    std::visit([&](auto v) { w.Write(v); }, value);
}

// Writes a single stream: the id tables are never reset, so each graph needs its own Writer.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : _w(out) {}

    bool Run(const Node& root, std::string& error) {
        // A value type cannot be the root, since it is written in place under a negative id while
        // the header names the root by a positive one.
        if (root.kind != NodeKind::Object || !root.layout || root.layout->isValueType)
            return Fail(error, "the root must be an object of a reference type");
        // Must equal the root id in the header below. Registering it up front also lets a child
        // refer back to the root.
        _ids[&root] = 1;
        _next = 2;
        _w.Write(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        _w.Write<std::int32_t>(1);   // root id
        _w.Write<std::int32_t>(-1);  // header id
        _w.Write<std::int32_t>(1);   // major version
        _w.Write<std::int32_t>(0);   // minor version
        _queue.push_back(&root);
        while (!_queue.empty()) {
            const Node* n = _queue.front();
            _queue.pop_front();
            // Each queued node already has its id, from Schedule or from the root's registration
            // above.
            std::int32_t id = _ids[n];
            // Strings never enter the queue, so the last branch is left with primitive arrays.
            bool ok = n->kind == NodeKind::Object        ? WriteObject(*n, id)
                      : n->kind == NodeKind::ClassArray  ? WriteClassArray(*n, id)
                      : n->kind == NodeKind::StringArray ? WriteStringArray(*n, id)
                                                         : WritePrimitiveArray(*n, id);
            if (!ok) return Fail(error, _error);
        }
        // Comes only after the queue has drained, so every object or array referred to by id has
        // its record in the stream.
        _w.Write(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return true;
    }

private:
    static bool Fail(std::string& error, const std::string& what) {
        error = what;
        return false;
    }
    bool Fail(const std::string& what) {
        _error = what;
        return false;
    }

    // Gives a node its id at first mention and leaves the body for later. Later mentions get the
    // same id without queueing again, so shared nodes are written once and cycles end. If the
    // root's library takes id 2 and its first string 3, the next object referred to gets 4.
    std::int32_t Schedule(const Node* n) {
        auto it = _ids.find(n);
        if (it != _ids.end()) return it->second;
        std::int32_t id = _next++;
        _ids[n] = id;
        _queue.push_back(n);
        return id;
    }

    // Writes a library record on first use, so it must be called between records and not while one
    // is partly written. An empty name means a system class and yields 0 with no record.
    std::int32_t EnsureLibrary(const std::string& library) {
        if (library.empty()) return 0;
        auto it = _libraries.find(library);
        if (it != _libraries.end()) return it->second;
        std::int32_t id = _next++;
        _libraries[library] = id;
        _w.Write(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        _w.Write(id);
        _w.WriteString(library);
        return id;
    }

    bool WriteObject(const Node& n, std::int32_t id) {
        const ClassLayout& c = *n.layout;
        // The value loop below indexes both lists together, so their lengths must agree.
        if (n.values.size() != c.members.size()) return Fail(c.name + ": the object does not have one value per member");
        // All libraries go out before the class record begins, because that record can only carry
        // their ids.
        EnsureLibrary(c.library);
        for (const Member& m : c.members)
            if (m.type.binary == BinaryType::Class) EnsureLibrary(m.type.classLayout->library);
        // The first object of a layout spells out its names and types; later ones give just their
        // own id and that first object's id.
        auto meta = _metadata.find(&c);
        if (meta != _metadata.end()) {
            _w.Write(static_cast<std::uint8_t>(RecordType::ClassWithId));
            _w.Write(id);
            _w.Write(meta->second);
        } else {
            _metadata[&c] = id;
            _w.Write(static_cast<std::uint8_t>(c.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                                                 : RecordType::ClassWithMembersAndTypes));
            _w.Write(id);
            _w.WriteString(c.name);
            _w.Write(static_cast<std::int32_t>(c.members.size()));
            for (const Member& m : c.members) _w.WriteString(m.name);
            // The format wants all names, then all type bytes, then the extra type details. An
            // Int32 member followed by a String member gives bytes 0 and 1, then 8 for Int32 and
            // nothing for the string.
            for (const Member& m : c.members) _w.Write(static_cast<std::uint8_t>(m.type.binary));
            for (const Member& m : c.members) {
                switch (m.type.binary) {
                    case BinaryType::Primitive:
                    case BinaryType::PrimitiveArray: _w.Write(static_cast<std::uint8_t>(m.type.primitive)); break;
                    case BinaryType::SystemClass: _w.WriteString(m.type.ClassName()); break;
                    case BinaryType::Class:
                        _w.WriteString(m.type.ClassName());
                        _w.Write(_libraries[m.type.classLayout->library]);
                        break;
                    case BinaryType::String:
                    case BinaryType::StringArray: break;
                    // Object and ObjectArray end here. Part of the record is already in the buffer
                    // by then, which is why TryWrite clears the output on failure.
                    default: return Fail(c.name + "." + m.name + ": member type not supported");
                }
            }
            if (!c.IsSystemClass()) _w.Write(_libraries[c.library]);
        }
        for (std::size_t i = 0; i < c.members.size(); ++i)
            if (!WriteMemberValue(c.name + "." + c.members[i].name, c.members[i].type, n.values[i])) return false;
        return true;
    }

    bool WriteMemberValue(const std::string& where, const MemberType& t, const Value& v) {
        if (t.binary == BinaryType::Primitive) {
            // Primitives are stored raw, with no record byte to tell their type, so the value must
            // be exactly what the class description announced.
            if (v.kind != Value::Kind::Primitive || TypeOf(v.primitive) != t.primitive)
                return Fail(where + ": expected a primitive of the member's type");
            WritePrimitive(_w, v.primitive);
            return true;
        }
        if (v.kind == Value::Kind::Null) {
            // Nulls in members are written one by one; only array elements are merged into runs.
            _w.Write(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return true;
        }
        if (v.kind != Value::Kind::Node || !v.node) return Fail(where + ": expected an object");
        const Node& n = *v.node;
        if (t.binary == BinaryType::String) {
            if (n.kind != NodeKind::String) return Fail(where + ": expected a string");
            return WriteStringValue(n);
        }
        if (t.binary == BinaryType::StringArray) {
            if (n.kind != NodeKind::StringArray) return Fail(where + ": expected an array of strings");
            return WriteReference(Schedule(&n));
        }
        if (t.binary == BinaryType::PrimitiveArray) {
            if (n.kind != NodeKind::PrimitiveArray || n.elementType != t.primitive)
                return Fail(where + ": expected an array of the member's primitive type");
            return WriteReference(Schedule(&n));
        }
        if (t.binary == BinaryType::Class || t.binary == BinaryType::SystemClass) {
            NodeKind expected = t.isClassArray ? NodeKind::ClassArray : NodeKind::Object;
            // Compares layout addresses, so a separate copy of the same layout is refused even
            // when its contents are equal.
            if (n.kind != expected || n.layout != t.classLayout) return Fail(where + ": expected " + t.ClassName());
            return WriteElement(n);
        }
        return Fail(where + ": member type not supported");
    }

    // Strings are written in place the first time, by reference after.
    bool WriteStringValue(const Node& n) {
        auto it = _ids.find(&n);
        if (it != _ids.end()) return WriteReference(it->second);
        std::int32_t id = _next++;
        // Registered without queueing, as the record is written right here. Sharing goes by node:
        // two nodes with equal text are written twice.
        _ids[&n] = id;
        _w.Write(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        _w.Write(id);
        _w.WriteString(n.text);
        return true;
    }

    // Value types are written in place with a fresh negative id; everything else later, by reference.
    bool WriteElement(const Node& n) {
        // The counter is shared with positive ids: at 7 this gives -7 and the next id is 8. The
        // node is not put in _ids, so a value used twice is written out twice.
        if (n.kind == NodeKind::Object && n.layout->isValueType) return WriteObject(n, -(_next++));
        return WriteReference(Schedule(&n));
    }

    bool WriteReference(std::int32_t id) {
        _w.Write(static_cast<std::uint8_t>(RecordType::MemberReference));
        _w.Write(id);
        return true;
    }

    void WriteNulls(std::int32_t count) {
        if (count <= 0) return;
        // Picks the shortest form: 3 nulls take two bytes, 300 take five. The one-byte count stops
        // at 255.
        if (count == 1) {
            _w.Write(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (count < 256) {
            _w.Write(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            _w.Write(static_cast<std::uint8_t>(count));
        } else {
            _w.Write(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            _w.Write(count);
        }
    }

    bool WriteClassArray(const Node& n, std::int32_t id) {
        const ClassLayout& e = *n.layout;
        // Has to come before the array record starts, as it may write a record of its own.
        std::int32_t library = EnsureLibrary(e.library);
        _w.Write(static_cast<std::uint8_t>(RecordType::BinaryArray));
        _w.Write(id);
        _w.Write<std::uint8_t>(0);  // single
        _w.Write<std::int32_t>(1);  // rank
        _w.Write(static_cast<std::int32_t>(n.values.size()));
        _w.Write(static_cast<std::uint8_t>(e.IsSystemClass() ? BinaryType::SystemClass : BinaryType::Class));
        _w.WriteString(e.name);
        if (!e.IsSystemClass()) _w.Write(library);
        return WriteElements(n, [&](const Node& element) {
            if (element.kind != NodeKind::Object || element.layout != &e)
                return Fail(e.name + "[]: every element must be an object of the element class or null");
            return WriteElement(element);
        });
    }

    bool WriteStringArray(const Node& n, std::int32_t id) {
        _w.Write(static_cast<std::uint8_t>(RecordType::ArraySingleString));
        _w.Write(id);
        _w.Write(static_cast<std::int32_t>(n.values.size()));
        return WriteElements(n, [&](const Node& element) {
            if (element.kind != NodeKind::String) return Fail("string array: every element must be a string or null");
            return WriteStringValue(element);
        });
    }

    // Array elements, with consecutive nulls written as one run.
    template <class WriteOne>
    bool WriteElements(const Node& n, WriteOne writeOne) {
        // Counts nulls not yet written. They are flushed before the next real element and again
        // after the loop, so A, null, null, B becomes A, a run of 2, B.
        std::int32_t nulls = 0;
        for (const Value& v : n.values) {
            if (v.kind == Value::Kind::Null) {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            nulls = 0;
            if (v.kind != Value::Kind::Node || !v.node) return Fail("array element is neither null nor an object");
            if (!writeOne(*v.node)) return false;
        }
        WriteNulls(nulls);
        return true;
    }

    bool WritePrimitiveArray(const Node& n, std::int32_t id) {
        _w.Write(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        _w.Write(id);
        _w.Write(static_cast<std::int32_t>(n.values.size()));
        _w.Write(static_cast<std::uint8_t>(n.elementType));
        for (const Value& v : n.values) {
            // Elements follow one another with no tags, so a single one of another type would make
            // the rest unreadable.
            if (v.kind != Value::Kind::Primitive || TypeOf(v.primitive) != n.elementType)
                return Fail("primitive array: every element must be of the array's type");
            WritePrimitive(_w, v.primitive);
        }
        return true;
    }

    ByteWriter _w;
    // Next unused id, one sequence for objects, arrays, strings and libraries.
    std::int32_t _next = 1;
    // Holds strings already written in place as well as queued nodes, but not value types.
    std::unordered_map<const Node*, std::int32_t> _ids;
    // Nodes that have an id but no record yet; taking them from the front gives the breadth-first
    // order.
    std::deque<const Node*> _queue;
    std::unordered_map<std::string, std::int32_t> _libraries;
    // Maps a layout to the id of the first object written with it, which ClassWithId records point
    // to.
    std::unordered_map<const ClassLayout*, std::int32_t> _metadata;
    // Carries the reason from a nested write up to Run, which copies it to the caller.
    std::string _error;
};

}  // namespace

bool SameTypeName(const std::string& a, const std::string& b) {
    if (a == b) return true;
    return WithoutLibraryDetails(a) == WithoutLibraryDetails(b);
}

std::string LibrarySimpleName(const std::string& library) {
    auto comma = library.find(',');
    std::string name = library.substr(0, comma);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool TryWrite(const Document& doc, std::vector<std::uint8_t>& out, std::string& error) {
    // The caller's buffer is emptied first and again on failure, so it holds either a whole stream
    // or nothing.
    out.clear();
    if (!doc.root) {
        error = "nothing to write";
        return false;
    }
    Writer writer(out);
    if (!writer.Run(*doc.root, error)) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace Engine::Nrbf
