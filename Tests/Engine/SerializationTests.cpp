/*
 * Writes small structs to the binary object format and to JSON, reads them back, and compares the
 * results with byte streams assembled by hand. The structs reach the serializer through the
 * EnumMap and ClassMap specializations, which give the type name, library and member list. Expect
 * assembles the expected or damaged bytes, and Fixture supplies a self-referencing layout for the
 * tests that call Nrbf::TryRead directly. The writer tests compare whole streams byte for byte, so
 * a change in record order or id numbering shows up there even if the result could still be read.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Serialization/BinaryStream.h"
#include "Engine/Serialization/Nrbf.h"
#include "Engine/Serialization/ObjectSerializer.h"

namespace {

// The underlying type is int, so a value takes four bytes in the binary form and a JSON number has
// to fit 32 bits to be accepted.
enum class Color : int { Red = 0, Green = 1, Blue = 2 };

struct Item {
    Color C = Color::Red;
};

// Items is mapped with ListField, so the stream holds a list object that refers to an array, not
// the array directly.
struct Holder {
    std::vector<Item> Items;
};

struct Leaf {
    int A = 0;
    std::string S;
    Color C = Color::Red;
    std::vector<bool> Flags;
};

// Leaves and List have the same C++ type but are mapped differently, one with Field and the other
// with ListField, so a round trip runs both encodings of a vector.
struct Tree {
    std::string Name;
    std::vector<Leaf> Leaves;
    std::vector<Leaf> List;
    std::vector<int> Numbers;
    std::int64_t Big = 0;
    double D = 0;
    std::uint16_t U = 0;
};

struct Inventory {
    std::string Name;
    std::vector<std::string> Types;
    std::vector<int> Counts;
};

// All the maps below and the Fixture layout name this one library, which is why a single library
// record with id 2 is enough in the expected streams.
constexpr const char* Lib = "TestLib";

}  // namespace

namespace Engine::Serialization {
// The specializations have to come before the first serializer call that uses them, because C++
// does not allow a template to be specialized after it has been instantiated for that type.
template <>
struct EnumMap<Color> {
    static constexpr const char* TypeName = "T.Color";
    static constexpr const char* Library = Lib;
};
template <>
struct ClassMap<Item> {
    static constexpr const char* TypeName = "T.Item";
    static constexpr const char* Library = Lib;
    static constexpr auto Fields = std::make_tuple(Field("C", &Item::C));
};
template <>
struct ClassMap<Holder> {
    static constexpr const char* TypeName = "T.Holder";
    static constexpr const char* Library = Lib;
    // ListField is what produces the list record with _items, _size and _version in the first
    // writer test; Field on a vector gives a plain array.
    static constexpr auto Fields = std::make_tuple(ListField("Items", &Holder::Items));
};
template <>
struct ClassMap<Leaf> {
    static constexpr const char* TypeName = "T.Leaf";
    static constexpr const char* Library = Lib;
    static constexpr auto Fields =
        std::make_tuple(Field("A", &Leaf::A), Field("S", &Leaf::S), Field("C", &Leaf::C), Field("Flags", &Leaf::Flags));
};
template <>
struct ClassMap<Tree> {
    static constexpr const char* TypeName = "T.Tree";
    static constexpr const char* Library = Lib;
    static constexpr auto Fields =
        std::make_tuple(Field("Name", &Tree::Name), Field("Leaves", &Tree::Leaves), ListField("List", &Tree::List),
                        Field("Numbers", &Tree::Numbers), Field("Big", &Tree::Big), Field("D", &Tree::D), Field("U", &Tree::U));
};
template <>
struct ClassMap<Inventory> {
    static constexpr const char* TypeName = "T.Inv";
    static constexpr const char* Library = Lib;
    // The tuple order is the member order in the stream: the string and array test expects Name,
    // Types, Counts in both the name list and the values.
    static constexpr auto Fields =
        std::make_tuple(Field("Name", &Inventory::Name), Field("Types", &Inventory::Types), Field("Counts", &Inventory::Counts));
};
}  // namespace Engine::Serialization

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Builds expected streams by hand, field by field as the published layout lists them.
struct Expect {
    // The finished stream, compared directly with the writer's output or handed to the reader.
    Bytes b;
    // Returning the object itself lets a record be written as one chain in stream order.
    Expect& U8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Expect& I32(std::int32_t v) {
        // Lowest byte first: -7 becomes F9 FF FF FF. The cast to unsigned makes the shift work on
        // the plain bit pattern of a negative value.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Expect& Str(const std::string& s) {  // length-prefixed string, lengths below 128 here
        // A length of 128 or more would need a second length byte, which this helper does not
        // write. The check is EXPECT because ASSERT needs a function returning void.
        EXPECT_LT(s.size(), 128u);
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// The values sit on edges: the largest int, a number too big for 32 bits, the largest 16-bit
// value, an empty string and an empty flag list. 0.25 is exact in binary, so the double can be
// compared with plain equality.
Tree SampleTree() {
    Tree t;
    t.Name = "Grove \xC3\xA5";  // non-ASCII UTF-8
    t.Leaves = {{1, "one", Color::Green, {true, false}}, {2, "", Color::Blue, {}}};
    t.List = {{3, "three", Color::Red, {true}}};
    t.Numbers = {7, -8, 2147483647};
    t.Big = -1234567890123LL;
    t.D = 0.25;
    t.U = 65535;
    return t;
}

// The size checks are ASSERT because the indexing after them relies on equal lengths; they leave
// this helper, not the calling test. List must hold at least one element, as it does in
// SampleTree.
void ExpectSame(const Tree& a, const Tree& b) {
    EXPECT_EQ(a.Name, b.Name);
    ASSERT_EQ(a.Leaves.size(), b.Leaves.size());
    for (std::size_t i = 0; i < a.Leaves.size(); ++i) {
        EXPECT_EQ(a.Leaves[i].A, b.Leaves[i].A);
        EXPECT_EQ(a.Leaves[i].S, b.Leaves[i].S);
        EXPECT_EQ(a.Leaves[i].C, b.Leaves[i].C);
        EXPECT_EQ(a.Leaves[i].Flags, b.Leaves[i].Flags);
    }
    ASSERT_EQ(a.List.size(), b.List.size());
    EXPECT_EQ(a.List[0].S, b.List[0].S);
    EXPECT_EQ(a.Numbers, b.Numbers);
    EXPECT_EQ(a.Big, b.Big);
    EXPECT_EQ(a.D, b.D);
    EXPECT_EQ(a.U, b.U);
}

}  // namespace

// Ids run in one count: root 1, library 2, list 3, array 4, items 5 and 6. The inline enumerations
// take the next numbers negated, -7 and -8.
TEST(NrbfWriter, ListOfClassesWithEnumsMatchesThePublishedLayout) {
    Holder h;
    h.Items = {{Color::Green}, {Color::Blue}};
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(Serialization::TryToNrbf(h, bytes, error)) << error;

    // The type argument carries its own library name inside the brackets. At 52 bytes the name
    // still fits the one-byte length that Str writes.
    const std::string list = "System.Collections.Generic.List`1[[T.Item, TestLib]]";
    Expect e;
    e.U8(0).I32(1).I32(-1).I32(1).I32(0);  // header: root 1, header -1, version 1.0
    e.U8(12).I32(2).Str(Lib);              // BinaryLibrary 2
    // ClassWithMembersAndTypes 1: one member "Items" of a system class, library 2
    e.U8(5).I32(1).Str("T.Holder").I32(1).Str("Items").U8(3).Str(list).I32(2);
    // The reference comes before the record it names. Record 3 follows once the root's own members
    // are complete.
    e.U8(9).I32(3);  // Items -> MemberReference 3
    // SystemClassWithMembersAndTypes 3: _items (Class "T.Item[]" in library 2), _size, _version (Int32)
    e.U8(4).I32(3).Str(list).I32(3).Str("_items").Str("_size").Str("_version");
    // The three kind bytes come first (4, 0, 0), then the extra data in the same order: name and
    // library for the class, and one type byte for each of the two primitives.
    e.U8(4).U8(0).U8(0).Str("T.Item[]").I32(2).U8(8).U8(8);
    e.U8(9).I32(4).I32(2).I32(2);  // _items -> 4, _size 2, _version 2
    // BinaryArray 4: single, rank 1, length 4 (the list's capacity), Class "T.Item" in library 2
    e.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("T.Item").I32(2);
    // Two references and a run of two nulls fill the four slots. The items themselves follow as
    // separate records.
    e.U8(9).I32(5).U8(9).I32(6).U8(13).U8(2);  // two references, then ObjectNullMultiple256 of 2
    // ClassWithMembersAndTypes 5 with the enumeration inline as a value type (id -7)
    e.U8(5).I32(5).Str("T.Item").I32(1).Str("C").U8(4).Str("T.Color").I32(2).I32(2);
    // The last number is the member's value, 1 for Green; the 2 before it is the library id.
    e.U8(5).I32(-7).Str("T.Color").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(1);
    // ClassWithId 6 reusing 5's metadata; its enumeration reuses -7's
    e.U8(1).I32(6).I32(5).U8(1).I32(-8).I32(-7).I32(2);
    // The end record is part of the comparison, so bytes missing or left over at the tail fail the
    // test too.
    e.U8(11);  // MessageEnd
    EXPECT_EQ(bytes, e.b);

    Holder back;
    ASSERT_TRUE(Serialization::TryFromNrbf(bytes, back, error)) << error;
    // The array has four slots, but the list states a size of 2, so two items must come back and
    // not four.
    ASSERT_EQ(back.Items.size(), 2u);
    EXPECT_EQ(back.Items[0].C, Color::Green);
    EXPECT_EQ(back.Items[1].C, Color::Blue);
}

TEST(NrbfWriter, StringAndPrimitiveArraysMatchThePublishedLayout) {
    // The empty string in the middle checks that it is written as a string record of its own and
    // not as a null.
    Inventory inv{"inv", {"12_Stone", "", "3_Axe"}, {30, 0, 1}};
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(Serialization::TryToNrbf(inv, bytes, error)) << error;
    Expect e;
    e.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Str(Lib);
    // String, StringArray, PrimitiveArray of Int32
    e.U8(5).I32(1).Str("T.Inv").I32(3).Str("Name").Str("Types").Str("Counts").U8(1).U8(6).U8(7).U8(8).I32(2);
    // The string is written in place with id 3, while both arrays are left as references. That
    // reserves 4 and 5, so the strings inside the first array start at 6.
    e.U8(6).I32(3).Str("inv").U8(9).I32(4).U8(9).I32(5);
    e.U8(17).I32(4).I32(3).U8(6).I32(6).Str("12_Stone").U8(6).I32(7).Str("").U8(6).I32(8).Str("3_Axe");  // ArraySingleString
    // The numbers follow the element type directly, with no record byte or id of their own.
    e.U8(15).I32(5).I32(3).U8(8).I32(30).I32(0).I32(1);  // ArraySinglePrimitive
    e.U8(11);
    EXPECT_EQ(bytes, e.b);

    // Another writer may leave slots null and share equal strings; both read back.
    Expect other;
    other.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Str(Lib);
    other.U8(5).I32(1).Str("T.Inv").I32(3).Str("Name").Str("Types").Str("Counts").U8(1).U8(6).U8(7).U8(8).I32(2);
    // Name and Counts are null here, and Types points to array 4.
    other.U8(10).U8(9).I32(4).U8(10);
    // One string, a run of two nulls and a reference back to string 6 make 1 + 2 + 1 = 4 slots.
    // The nulls have to keep their places, giving "a", "", "", "a".
    other.U8(17).I32(4).I32(4).U8(6).I32(6).Str("a").U8(13).U8(2).U8(9).I32(6);
    other.U8(11);
    Inventory back;
    ASSERT_TRUE(Serialization::TryFromNrbf(other.b, back, error)) << error;
    EXPECT_EQ(back.Name, "");
    EXPECT_EQ(back.Types, (std::vector<std::string>{"a", "", "", "a"}));
    EXPECT_TRUE(back.Counts.empty());
}

// Both forms read into a fresh Tree, so a field that was not restored keeps its default and
// differs from the sample.
TEST(ObjectSerializer, RoundTripsEveryFieldKindInBothForms) {
    Tree t = SampleTree();
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(Serialization::TryToNrbf(t, bytes, error)) << error;
    Tree fromBinary;
    ASSERT_TRUE(Serialization::TryFromNrbf(bytes, fromBinary, error)) << error;
    ExpectSame(t, fromBinary);

    std::string json = Serialization::ToJsonText(t);
    // The exact text also pins the compact form, without spaces after colons or commas.
    EXPECT_NE(json.find("\"Numbers\":[7,-8,2147483647]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"C\":1"), std::string::npos) << "enumerations are numbers";
    Tree fromJson;
    ASSERT_TRUE(Serialization::TryFromJsonText(json, fromJson, error)) << error;
    ExpectSame(t, fromJson);
}

TEST(ObjectSerializer, JsonKeepsDefaultsForMissingFieldsAndRefusesWrongTypes) {
    Tree t;
    std::string error;
    // A key the map does not know is skipped, not treated as an error.
    ASSERT_TRUE(Serialization::TryFromJsonText(R"({"Name":"x","Unknown":5})", t, error)) << error;
    EXPECT_EQ(t.Name, "x");
    EXPECT_TRUE(t.Leaves.empty());
    // Besides wrong types and broken text, two rows hold numbers out of range. 70000 cut to 16
    // bits would be 4464, and 4294967296 cut to 32 bits would be 0, which is Red; both must be
    // refused and not wrapped.
    struct Case {
        const char* json;
    } cases[] = {{R"({"Name":5})"}, {R"({"U":70000})"}, {R"({"Numbers":[1,"2"]})"}, {R"([1,2])"}, {R"({"Name":)"},
                 {R"({"Leaves":[{"C":4294967296}]})"}};
    // The same t is passed for every row. Only the return value is checked, so what a refused text
    // leaves in it does not matter.
    for (const auto& c : cases) EXPECT_FALSE(Serialization::TryFromJsonText(c.json, t, error)) << c.json;
}

TEST(NrbfReader, EveryTruncationAndEveryCorruptedByteFailsCleanlyOrReadsTheSchema) {
    Tree t = SampleTree();
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(Serialization::TryToNrbf(t, bytes, error));
    // The length stops one short of the full stream, so even the cut that loses nothing but the
    // end record must fail.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        Tree out;
        EXPECT_FALSE(Serialization::TryFromNrbf(cut, out, error)) << "cut at " << n;
    }
    // Flipping any single byte must never crash; whatever is accepted fits the schema.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        Bytes bad = bytes;
        // XOR with a value other than zero changes the byte every time. The result is not checked
        // because some changes are still well formed: the "o" of "one" (0x6F) turns into "5"
        // (0x35).
        bad[i] ^= 0x5A;
        Tree out;
        (void)Serialization::TryFromNrbf(bad, out, error);
    }
}

namespace {

// A class with one string member and one member of its own type, for hand-built streams.
struct Fixture {
    Nrbf::ClassLayout node;
    Fixture() {
        node.name = "T.Node";
        node.library = Lib;
        node.members.push_back({"Text", Nrbf::MemberType::String()});
        // Next has the type of the layout being built, which is what makes nested nodes and cycles
        // possible in the streams.
        node.members.push_back({"Next", Nrbf::MemberType::ClassOf(node)});
    }
    // Writes the header and library 2, which ClassRecord refers to. A different rootId lets a test
    // name some other record as the root.
    Expect Start(std::int32_t rootId = 1) const {
        Expect e;
        e.U8(0).I32(rootId).I32(-1).I32(1).I32(0);
        e.U8(12).I32(2).Str(Lib);
        return e;
    }
    // Writes the class description only. The caller must append the two values, Text and then
    // Next, before the stream is complete.
    Expect& ClassRecord(Expect& e, std::int32_t id) const {
        return e.U8(5).I32(id).Str("T.Node").I32(2).Str("Text").Str("Next").U8(1).U8(4).Str("T.Node").I32(2).I32(2);
    }
};

}  // namespace

TEST(NrbfReader, RejectsStreamsOutsideTheSchema) {
    Fixture f;
    struct Case {
        const char* name;
        Bytes bytes;
        // Part of the message the reader must give, or null when the stream must be accepted.
        const char* expected;
    };
    std::vector<Case> cases;
    {
        Expect e = f.Start();
        // The control case: Text is a string with id 3 and Next is null. It shows that the shared
        // prefix is readable, so the cases built on it fail for their own change.
        f.ClassRecord(e, 1).U8(6).I32(3).Str("a").U8(10).U8(11);
        cases.push_back({"well formed", e.b, nullptr});
    }
    {
        Expect e = f.Start();
        // No record has id 99. References may point forward, so this cannot be decided where the
        // reference stands.
        f.ClassRecord(e, 1).U8(9).I32(99).U8(10).U8(11);
        cases.push_back({"dangling reference", e.b, "dangling reference"});
    }
    {
        Expect e = f.Start();
        // Text is null and Next refers to record 1, the node that contains it.
        f.ClassRecord(e, 1).U8(10).U8(9).I32(1).U8(11);
        cases.push_back({"cycle through itself", e.b, "cyclic"});
    }
    {
        Expect e = f.Start();
        f.ClassRecord(e, 1).U8(6).I32(1).Str("a").U8(10).U8(11);
        cases.push_back({"id used twice", e.b, "used twice"});
    }
    {
        Expect e = f.Start();
        e.U8(5).I32(1).Str("T.Evil").I32(0).I32(2).U8(11);
        cases.push_back({"unexpected class", e.b, "unexpected class"});
    }
    {
        Expect e = f.Start();
        // The stream stops right after the names, so the expected message appears only if names
        // are checked before more data is needed.
        e.U8(5).I32(1).Str("T.Node").I32(2).Str("Text").Str("Other");
        cases.push_back({"unexpected member", e.b, "unexpected member"});
    }
    {
        Expect e = f.Start();
        // Text is declared with kind 0, a primitive, where the layout wants a string.
        e.U8(5).I32(1).Str("T.Node").I32(2).Str("Text").Str("Next").U8(0).U8(4);
        cases.push_back({"wrong member type", e.b, "unexpected member type"});
    }
    {
        Expect e = f.Start();
        e.U8(5).I32(1).Str("T.Node").I32(2).Str("Text").Str("Next").U8(1).U8(4).Str("T.Node").I32(7);
        cases.push_back({"unknown library", e.b, "unknown library"});
    }
    {
        Expect e = f.Start();
        e.U8(21).U8(11);
        cases.push_back({"method call record", e.b, "unsupported record type 21"});
    }
    {
        Expect e = f.Start();
        f.ClassRecord(e, 1).U8(6).I32(3).Str("a").U8(10).U8(11).U8(0);
        cases.push_back({"data after the end", e.b, "after the end"});
    }
    {
        Expect e = f.Start();
        // The four length bytes hold 28 set bits, a length of 268435455, and no text follows.
        f.ClassRecord(e, 1).U8(6).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
        cases.push_back({"string longer than the stream", e.b, "past the end"});
    }
    {
        Expect e = f.Start();
        // 2147483647 Int32 values would take 8589934588 bytes. The count has to be refused from
        // the bytes that are left, not by trying to read them.
        e.U8(15).I32(5).I32(0x7FFFFFFF).U8(8);
        cases.push_back({"primitive array longer than the stream", e.b, "bad array length"});
    }
    {
        Expect e = f.Start();
        e.U8(7).I32(5).U8(0).I32(1).I32(0x7FFFFFFF).U8(4).Str("T.Node").I32(2);
        cases.push_back({"class array too long", e.b, "bad array length"});
    }
    {
        Expect e = f.Start();
        // The array has two slots and the run claims three nulls.
        e.U8(7).I32(5).U8(0).I32(1).I32(2).U8(4).Str("T.Node").I32(2).U8(13).U8(3);
        cases.push_back({"null run past the array", e.b, "bad run of nulls"});
    }
    {
        // The empty array is well formed; it is refused because record 5 is named as the root and
        // is not a T.Node object.
        Expect e = f.Start(5);
        e.U8(7).I32(5).U8(0).I32(1).I32(0).U8(4).Str("T.Node").I32(2).U8(11);
        cases.push_back({"root of the wrong kind", e.b, "the root is not"});
    }
    for (const Case& c : cases) {
        Nrbf::Document doc;
        std::string error;
        bool ok = Nrbf::TryRead(c.bytes, f.node, doc, error);
        if (!c.expected) {
            EXPECT_TRUE(ok) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.name;
            // Checking the message as well makes sure the stream was refused for the intended
            // reason and not for an earlier one.
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(NrbfReader, AcceptsAnotherVersionOfTheLibraryAndInlineLibraries) {
    Fixture f;
    Expect e;
    e.U8(0).I32(1).I32(-1).I32(1).I32(0);
    // The layout says just "TestLib"; the rest of the full name must not prevent a match.
    e.U8(12).I32(2).Str("TestLib, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
    f.ClassRecord(e, 1).U8(6).I32(3).Str("a").U8(9).I32(4);
    // Library record 9 stands where the value of Text is due and must not be counted as that
    // value. Record 4 also repeats the full class description, where this project's writer would
    // refer back to the first one.
    f.ClassRecord(e, 4).U8(12).I32(9).Str("Other").U8(6).I32(5).Str("b").U8(10).U8(11);
    Nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(Nrbf::TryRead(e.b, f.node, doc, error)) << error;
    // Values follow the member order of the layout, so index 0 is Text and index 1 is Next.
    const Nrbf::Node* next = doc.root->values[1].node;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->values[0].node->text, "b");
}

TEST(BinaryStream, SevenBitLengthsAndUtf8Checks) {
    Bytes out;
    ByteWriter w(out);
    // 200 needs two length bytes: the low seven bits are 0x48, which with the continuation bit
    // give 0xC8, and 200 >> 7 leaves 0x01.
    w.WriteString(std::string(200, 'x'));
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], 0xC8);
    EXPECT_EQ(out[1], 0x01);
    ByteReader r(out);
    std::string s;
    EXPECT_FALSE(r.ReadString(s, 199)) << "longer than the limit";
    // A new reader starts again at the first byte, whatever the failed read consumed. The limit is
    // inclusive: 200 passes where 199 did not.
    ByteReader r2(out);
    EXPECT_TRUE(r2.ReadString(s, 200));
    EXPECT_EQ(s.size(), 200u);

    // In order: a lead byte without its continuation, an overlong form of "/", a surrogate
    // (U+D800), a value above U+10FFFF, and a byte that never occurs in UTF-8.
    const char* invalid[] = {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
    for (const char* text : invalid) EXPECT_FALSE(ByteReader::IsValidUtf8(text)) << text;
    // One character each of one, two, three and four bytes.
    EXPECT_TRUE(ByteReader::IsValidUtf8("a\xC3\xA5\xE2\x82\xAC\xF0\x9F\x99\x82"));

    // Five bytes already carry 35 bits, enough for any 32-bit value, so a fifth byte that still
    // asks for another must be refused.
    Bytes sixBytes = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    ByteReader r3(sixBytes);
    std::uint32_t v;
    EXPECT_FALSE(r3.Read7BitEncodedInt(v));
}
