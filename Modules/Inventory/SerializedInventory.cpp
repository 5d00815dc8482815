/*
 * Converts an inventory record to and from a binary stream of tagged records and a JSON object.
 * The binary writer emits a header, a library, one class record with the member values, two arrays
 * which that record refers to by id, and an end record. The binary reader gathers strings and
 * arrays by id in a Graph and follows references only after the end record, so a reference may
 * come before its target. Both readers fill a local result and move it into the target as their
 * last step, so a failed read leaves the target as it was.
 */
#include "Modules/Inventory/SerializedInventory.h"

#include <map>

#include <nlohmann/json.hpp>

#include "Engine/Serialization/BinaryStream.h"
#include "Engine/Serialization/Json.h"

namespace Corvane::Stockroom {

namespace {

// Record and type codes of the binary object-graph format used here.
enum Record : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};
// The one primitive type used, both for the two counts and for the quantity array; the reader
// refuses other codes.
constexpr std::uint8_t Int32Type = 8;
constexpr std::size_t MaxText = 1 << 16;

const char* const MemberNames[] = {"NumberOfRows", "NumberOfColumns", "InventoryName", "ContentType", "ContentQuantity"};
// Parallel to MemberNames: entry i is the kind of member i. Writer and reader both walk these two
// tables, so an edit here changes the format in both directions and makes the reader refuse files
// written before it.
const std::uint8_t MemberKinds[] = {0, 0, 1, 6, 7};  // primitive, primitive, string, string array, primitive array

// Stores the message and returns false, so a caller can report and leave in a single return
// statement.
bool Fail(std::string& error, const std::string& what) {
    error = "inventory record: " + what;
    return false;
}

// A member value or array element: a string given in place, a reference, or null.
struct Slot {
    enum Kind { Null, Text, Ref } kind = Null;
    std::string text;
    std::int32_t ref = 0;
};

// What the reader has met so far that carries an id. Strings and the two sorts of array are kept
// apart, so a reference to an id of the wrong sort counts as dangling. A repeated id of the same
// sort replaces the earlier entry.
struct Graph {
    std::map<std::int32_t, std::string> strings;
    std::map<std::int32_t, std::vector<Slot>> stringArrays;
    std::map<std::int32_t, std::vector<std::int32_t>> intArrays;
};

// The caller has already read the record code; this consumes only the body behind it. A string
// given in place is also entered in graph.strings, because another slot may refer to it by id.
bool ReadSlot(Engine::ByteReader& r, std::uint8_t record, Slot& out, Graph& graph, std::string& error) {
    if (record == ObjectNull) {
        out = {};
        return true;
    }
    if (record == ObjectString) {
        std::int32_t id;
        std::string problem;
        if (!r.Read(id) || !r.ReadString(out.text, MaxText, &problem)) return Fail(error, "bad string " + problem);
        out.kind = Slot::Text;
        graph.strings[id] = out.text;
        return true;
    }
    if (record == MemberReference) {
        out.kind = Slot::Ref;
        return r.Read(out.ref) || Fail(error, "bad reference");
    }
    return Fail(error, "unexpected record " + std::to_string(record));
}

// Null is a valid result and gives an empty optional, while an id with no string behind it is an
// error. Call it only once the whole stream is read, since the string may come after the
// reference.
bool Resolve(const Slot& slot, const Graph& graph, std::optional<std::string>& out, std::string& error) {
    if (slot.kind == Slot::Null) out.reset();
    else if (slot.kind == Slot::Text) out = slot.text;
    else if (auto it = graph.strings.find(slot.ref); it != graph.strings.end()) out = it->second;
    else return Fail(error, "dangling text reference " + std::to_string(slot.ref));
    return true;
}

}  // namespace

bool SerializedInventorySaveObject::TryWriteBinary(std::vector<std::uint8_t>& out, std::string& /*error*/) const {
    const SerializedInventory& s = *_source;
    Engine::ByteWriter w(out);
    w.Write<std::uint8_t>(Header);
    // In order: root id 1, header id -1, major version 1, minor version 0. The reader takes them
    // in the same order and insists on the last two.
    for (std::int32_t v : {1, -1, 1, 0}) w.Write(v);
    w.Write<std::uint8_t>(BinaryLibrary);
    w.Write<std::int32_t>(2);
    w.WriteString(SerializedInventory::Library);
    w.Write<std::uint8_t>(ClassWithMembersAndTypes);
    // The object's own id. It must equal the root id in the header, or the reader refuses the
    // class record.
    w.Write<std::int32_t>(1);
    w.WriteString(SerializedInventory::TypeName);
    w.Write<std::int32_t>(5);
    for (const char* name : MemberNames) w.WriteString(name);
    for (std::uint8_t kind : MemberKinds) w.Write(kind);
    // Only kinds 0 and 7 carry an extra type code, so three codes are written: for the two counts
    // and the quantity array.
    for (std::uint8_t kind : MemberKinds)
        if (kind == 0 || kind == 7) w.Write(Int32Type);
    // The library id again, tying the class to the library record written above.
    w.Write<std::int32_t>(2);
    // Ids as the reference runtime hands them out: root, library, then in the order met.
    std::int32_t next = 3;
    // The member values follow without names, so their order must match MemberNames.
    w.Write(s.NumberOfRows);
    w.Write(s.NumberOfColumns);
    if (s.InventoryName) {
        w.Write<std::uint8_t>(ObjectString);
        w.Write(next++);
        w.WriteString(*s.InventoryName);
    } else {
        w.Write<std::uint8_t>(ObjectNull);
    }
    // Both array ids are taken before any element gets one. With a name the name is 3, the arrays
    // are 4 and 5 and the first item text is 6; without a name the arrays are 3 and 4 and the
    // first text is 5.
    std::int32_t typesId = next++, quantitiesId = next++;
    w.Write<std::uint8_t>(MemberReference);
    w.Write(typesId);
    w.Write<std::uint8_t>(MemberReference);
    w.Write(quantitiesId);
    w.Write<std::uint8_t>(ArraySingleString);
    w.Write(typesId);
    w.Write(static_cast<std::int32_t>(s.ContentType.size()));
    for (const auto& text : s.ContentType) {
        // A null uses up no id: after a named inventory, the entries text, none, text get the ids
        // 6, none and 7.
        if (!text) {
            w.Write<std::uint8_t>(ObjectNull);
            continue;
        }
        w.Write<std::uint8_t>(ObjectString);
        w.Write(next++);
        w.WriteString(*text);
    }
    w.Write<std::uint8_t>(ArraySinglePrimitive);
    w.Write(quantitiesId);
    w.Write(static_cast<std::int32_t>(s.ContentQuantity.size()));
    w.Write(Int32Type);
    for (std::int32_t q : s.ContentQuantity) w.Write(q);
    w.Write<std::uint8_t>(MessageEnd);
    return true;
}

bool SerializedInventorySaveObject::TryReadBinary(std::span<const std::uint8_t> bytes, std::string& error) {
    // The target is null when the object was built from a const source; such an object can only
    // write.
    if (!_target) return Fail(error, "nothing to read into");
    Engine::ByteReader r(bytes);
    std::uint8_t record = 0;
    std::int32_t rootId = 0, headerId, major, minor;
    // The root id is kept to check the class record against; the header id is read only to move
    // past it.
    if (!r.Read(record) || record != Header || !r.Read(rootId) || !r.Read(headerId) || !r.Read(major) || !r.Read(minor) ||
        major != 1 || minor != 0)
        return Fail(error, "not a binary object-graph stream");

    SerializedInventory result;
    Graph graph;
    bool haveRoot = false;
    Slot name, types, quantities;
    std::string problem;
    // Every array is checked against the slot cap and the file's element budget before
    // anything is allocated for it.
    std::int32_t elementsLeft = SerializedInventory::MaxElements;
    // The limits are 1024 per array and 4096 per file, so four full arrays pass and a fifth with
    // even one element fails. Callers refuse negative lengths first, because subtracting one would
    // raise the budget.
    auto Spend = [&](std::int32_t length) {
        if (length > SerializedInventory::MaxSlots)
            return Fail(error, "an array of " + std::to_string(length) + " slots, more than any inventory holds");
        if (length > elementsLeft) return Fail(error, "more array elements than any inventory file holds");
        elementsLeft -= length;
        return true;
    };
    while (true) {
        if (!r.Read(record)) return Fail(error, "the stream ends before its end record");
        if (record == MessageEnd) break;
        switch (record) {
            case BinaryLibrary: {
                // Read only to move past the record; neither the id nor the library name is
                // compared with anything.
                std::int32_t id;
                std::string library;
                if (!r.Read(id) || !r.ReadString(library, MaxText, &problem)) return Fail(error, "bad library " + problem);
                break;
            }
            case ClassWithMembersAndTypes: {
                if (haveRoot) return Fail(error, "more than one object");
                std::int32_t id, count, libraryId;
                std::string typeName;
                if (!r.Read(id) || !r.ReadString(typeName, MaxText, &problem) || !r.Read(count))
                    return Fail(error, "bad class record " + problem);
                if (id != rootId || typeName != SerializedInventory::TypeName || count != 5)
                    return Fail(error, "the file holds " + typeName + ", not " + SerializedInventory::TypeName);
                // Three passes mirror the writer: all names, then all kinds, then the primitive
                // codes for those kinds that have one.
                for (const char* expected : MemberNames) {
                    std::string member;
                    if (!r.ReadString(member, MaxText, &problem) || member != expected)
                        return Fail(error, std::string("expected the member ") + expected);
                }
                for (std::uint8_t expected : MemberKinds) {
                    std::uint8_t kind;
                    if (!r.Read(kind) || kind != expected) return Fail(error, "unexpected member type");
                }
                for (std::uint8_t kind : MemberKinds) {
                    std::uint8_t primitive;
                    if ((kind == 0 || kind == 7) && (!r.Read(primitive) || primitive != Int32Type))
                        return Fail(error, "unexpected member type");
                }
                if (!r.Read(libraryId) || !r.Read(result.NumberOfRows) || !r.Read(result.NumberOfColumns))
                    return Fail(error, "the object is cut short");
                std::uint8_t inner;
                // Each of these three members starts with its own record code. For the two arrays
                // a reference is expected, with its target later in the stream; a null leaves the
                // matching list empty.
                if (!r.Read(inner) || !ReadSlot(r, inner, name, graph, error)) return false;
                if (!r.Read(inner) || !ReadSlot(r, inner, types, graph, error)) return false;
                if (!r.Read(inner) || !ReadSlot(r, inner, quantities, graph, error)) return false;
                if (types.kind == Slot::Text || quantities.kind == Slot::Text) return Fail(error, "an array member holds a text");
                haveRoot = true;
                break;
            }
            case ArraySingleString: {
                std::int32_t id, length;
                if (!r.Read(id) || !r.Read(length) || length < 0 || static_cast<std::size_t>(length) > r.Remaining())
                    return Fail(error, "bad text array");
                if (!Spend(length)) return false;
                std::vector<Slot> elements;
                while (static_cast<std::int32_t>(elements.size()) < length) {
                    std::uint8_t inner;
                    if (!r.Read(inner)) return Fail(error, "the text array is cut short");
                    // A run of nulls stands for several elements at once. The short form holds its
                    // count in one byte, the long form in four.
                    if (inner == NullMultiple256 || inner == NullMultiple) {
                        std::int32_t nulls = 0;
                        std::uint8_t small = 0;
                        if (inner == NullMultiple256 ? !r.Read(small) : !r.Read(nulls)) return Fail(error, "bad null run");
                        if (inner == NullMultiple256) nulls = small;
                        // Compared with the places still free: with 4 of 8 elements read, a run of
                        // 4 fits and a run of 5 is refused. A run of zero adds nothing, and the
                        // loop reads on.
                        if (nulls < 0 || nulls > length - static_cast<std::int32_t>(elements.size()))
                            return Fail(error, "a null run passes the array's end");
                        // The new slots are default ones of kind Null, which Resolve later turns
                        // into empty optionals.
                        elements.resize(elements.size() + static_cast<std::size_t>(nulls));
                        continue;
                    }
                    Slot element;
                    if (!ReadSlot(r, inner, element, graph, error)) return false;
                    elements.push_back(std::move(element));
                }
                graph.stringArrays[id] = std::move(elements);
                break;
            }
            case ArraySinglePrimitive: {
                std::int32_t id, length;
                std::uint8_t primitive;
                // Each value takes four bytes, so 40 remaining bytes allow at most 10 values. This
                // check comes before the vector is allocated, and it is why the reads that fill
                // the vector need no test of their own.
                if (!r.Read(id) || !r.Read(length) || !r.Read(primitive) || primitive != Int32Type || length < 0 ||
                    static_cast<std::size_t>(length) > r.Remaining() / 4)
                    return Fail(error, "bad quantity array");
                if (!Spend(length)) return false;
                std::vector<std::int32_t> values(static_cast<std::size_t>(length));
                for (auto& v : values) r.Read(v);
                graph.intArrays[id] = std::move(values);
                break;
            }
            case ObjectString: {
                // A string outside any member or array. The slot is dropped; what counts is that
                // ReadSlot has entered the text under its id for references to find.
                Slot ignored;
                if (!ReadSlot(r, record, ignored, graph, error)) return false;
                break;
            }
            default: return Fail(error, "unexpected record " + std::to_string(record));
        }
    }
    if (!haveRoot) return Fail(error, "no inventory object");
    // From here on the stream is complete, so an id that is still unknown is an error and not
    // merely a target yet to come.
    if (!Resolve(name, graph, result.InventoryName, error)) return false;
    if (types.kind == Slot::Ref) {
        auto it = graph.stringArrays.find(types.ref);
        if (it == graph.stringArrays.end()) return Fail(error, "dangling ContentType reference");
        result.ContentType.resize(it->second.size());
        for (std::size_t i = 0; i < it->second.size(); ++i)
            if (!Resolve(it->second[i], graph, result.ContentType[i], error)) return false;
    }
    if (quantities.kind == Slot::Ref) {
        auto it = graph.intArrays.find(quantities.ref);
        if (it == graph.intArrays.end()) return Fail(error, "dangling ContentQuantity reference");
        result.ContentQuantity = it->second;
    }
    *_target = std::move(result);
    return true;
}

std::string SerializedInventorySaveObject::WriteJson() const {
    const SerializedInventory& s = *_source;
    // The ordered type keeps the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["NumberOfRows"] = s.NumberOfRows;
    j["NumberOfColumns"] = s.NumberOfColumns;
    j["InventoryName"] = s.InventoryName.value_or("");
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    // An absent text is written as empty text, and TryReadJson gives it back as present but empty.
    // The binary form keeps the two apart.
    for (const auto& t : s.ContentType) types.push_back(t.value_or(""));
    j["ContentType"] = std::move(types);
    j["ContentQuantity"] = s.ContentQuantity;
    return Engine::Json::Dump(j);
}

bool SerializedInventorySaveObject::TryReadJson(std::string_view text, std::string& error) {
    if (!_target) return Fail(error, "nothing to read into");
    // The false turns exceptions off: malformed text gives a discarded value, which the next line
    // tests.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Fail(error, "not a JSON object");
    SerializedInventory result;
    // A missing or null key passes and leaves the default of 0. Any other value must be stored as
    // an integer, so 3 is accepted while 3.0 and "3" are refused.
    auto integer = [&](const char* key, std::int32_t& out) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_number_integer()) return false;
        out = it->get<std::int32_t>();
        return true;
    };
    if (!integer("NumberOfRows", result.NumberOfRows) || !integer("NumberOfColumns", result.NumberOfColumns))
        return Fail(error, "a count is not a whole number");
    // Unlike the lists below, a name of the wrong type is not an error; the record then simply has
    // no name.
    if (auto it = j.find("InventoryName"); it != j.end() && it->is_string()) result.InventoryName = it->get<std::string>();
    if (auto it = j.find("ContentType"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) return Fail(error, "ContentType is not a list");
        // The slot cap is tested before any element is copied. No file-wide budget is needed, as
        // only two lists are read.
        if (it->size() > SerializedInventory::MaxSlots) return Fail(error, "ContentType holds more slots than any inventory");
        for (const auto& e : *it) {
            // A null entry still takes its place as an empty optional, so later entries keep their
            // slot index.
            if (e.is_null()) result.ContentType.emplace_back();
            else if (e.is_string()) result.ContentType.emplace_back(e.get<std::string>());
            else return Fail(error, "ContentType holds something other than text");
        }
    }
    if (auto it = j.find("ContentQuantity"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) return Fail(error, "ContentQuantity is not a list");
        if (it->size() > SerializedInventory::MaxSlots) return Fail(error, "ContentQuantity holds more slots than any inventory");
        for (const auto& e : *it) {
            if (!e.is_number_integer()) return Fail(error, "ContentQuantity holds something other than whole numbers");
            result.ContentQuantity.push_back(e.get<std::int32_t>());
        }
    }
    *_target = std::move(result);
    return true;
}

}  // namespace Corvane::Stockroom
