// The stored form of the player record, byte by byte: the writer against the
// record layouts of the binary serialisation format (encoded here on their own),
// the reader against a stream from the runtime's own formatter, and every way a
// stream can leave the one shape a saved record has.
#include "core/NrbfReader.hpp"
#include "core/NrbfWriter.hpp"
#include "core/PlayerData.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the left side by value, so a chain of + builds up a new vector and leaves the named pieces
// untouched for the next use.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four bytes, lowest first, in two's complement: I32(-5) gives FB FF FF FF. Going through uint32_t
// keeps the shifts free of the sign.
Bytes I32(int32_t v) {
    const auto u = uint32_t(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

// A length-prefixed string: 7 bits of the length per byte, low bits first.
Bytes Lps(const std::string& s) {
    Bytes out;
    auto n = uint32_t(s.size());
    // The high bit says that another length byte follows. For 300 (0x12C) the first pass stores
    // 0x2C | 0x80 = 0xAC and leaves 2, which goes out as the last byte without the bit: AC 02. A
    // length of 0 skips the loop and still writes one byte.
    while (n >= 0x80) {
        out.push_back(uint8_t(n | 0x80));
        n >>= 7;
    }
    out.push_back(uint8_t(n));
    return out + Bytes(s.begin(), s.end());
}

// Record kinds and type codes as the format numbers them.
constexpr uint8_t kHeader = 0, kClassWithMembersAndTypes = 5, kObjectString = 6, kMemberReference = 9,
                  kObjectNull = 10, kMessageEnd = 11, kLibrary = 12, kArraySinglePrimitive = 15;
// The binary type gives the family of a member. Primitives and primitive arrays need one more byte
// from the codes below to say which element type; a string needs none.
constexpr uint8_t kTypePrimitive = 0, kTypeString = 1, kTypePrimitiveArray = 7;
constexpr uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11;

// The parts of a class record that a case can vary. Left alone, they describe the valid player
// record, with the same ids 1 and 2 that Encode uses, so a refusal can be put down to the one
// field that was changed.
struct ClassKnobs {
    std::string className = "SaveGame+PlayerData";
    std::vector<NrbfMemberInfo> members = PlayerData::Shape().members;
    int32_t objectId = 1;
    int32_t libraryId = 2;
    // When set, it is written in place of the real member count while the names stay as they are,
    // so the count can contradict the list.
    std::optional<int32_t> count;
    std::vector<std::pair<std::size_t, Bytes>> typeOverride;  // member index, binary type + extra
};

Bytes ClassRecord(const ClassKnobs& k) {
    Bytes out = Bytes{kClassWithMembersAndTypes} + I32(k.objectId) + Lps(k.className) +
                I32(k.count.value_or(int32_t(k.members.size())));
    for (const auto& m : k.members) out = out + Lps(m.name);
    // The format writes the binary types of all members first and the extra type bytes of all
    // members after them, so the two are collected apart. A string adds an empty entry to extra,
    // which keeps both lists indexed by member.
    std::vector<Bytes> types, extra;
    for (const auto& m : k.members) {
        switch (m.type) {
            case NrbfMemberType::String: types.push_back({kTypeString}); extra.push_back({}); break;
            case NrbfMemberType::Int32: types.push_back({kTypePrimitive}); extra.push_back({kInt32}); break;
            case NrbfMemberType::Single: types.push_back({kTypePrimitive}); extra.push_back({kSingle}); break;
            case NrbfMemberType::Boolean: types.push_back({kTypePrimitive}); extra.push_back({kBoolean}); break;
            case NrbfMemberType::Int32Array: types.push_back({kTypePrimitiveArray}); extra.push_back({kInt32}); break;
            case NrbfMemberType::BooleanArray: types.push_back({kTypePrimitiveArray}); extra.push_back({kBoolean}); break;
        }
    }
    // The first byte replaces the binary type and the rest the extra bytes: {2, {kTypePrimitive,
    // kSingle}} turns member 2 into a float. The bytes must not be empty and the index must lie
    // within members.
    for (const auto& [i, b] : k.typeOverride) {
        types[i] = Bytes{b[0]};
        extra[i] = Bytes(b.begin() + 1, b.end());
    }
    for (const auto& t : types) out = out + t;
    for (const auto& e : extra) out = out + e;
    return out + I32(k.libraryId);
}

// The parameter order is not the stream order: the root id goes first, then the fixed header id
// -1, then the two version numbers. The default root 1 is the object id of the class record.
Bytes Header(int32_t major = 1, int32_t minor = 0, int32_t root = 1) {
    return Bytes{kHeader} + I32(root) + I32(-1) + I32(major) + I32(minor);
}

// A stream cut into its records, so each case can change one of them.
struct RawStream {
    Bytes header, library, classRecord;
    // One entry per member, in member order, so that MemberIndex finds the entry to change. An
    // array member holds only a reference or a null here; the content stands in arrays.
    std::vector<Bytes> values;
    std::vector<Bytes> arrays;
    // Starts out parallel to arrays: arrayIds[i] is the id inside arrays[i]. A case that erases or
    // appends an array record leaves this list as it was.
    std::vector<int32_t> arrayIds;
    Bytes end{kMessageEnd};

    // Puts the pieces together without checking that they agree, which is what lets a case build a
    // contradictory stream.
    Bytes Join() const {
        Bytes out = header + library + classRecord;
        for (const auto& v : values) out = out + v;
        for (const auto& a : arrays) out = out + a;
        return out + end;
    }
};

Bytes IntArrayRecord(int32_t id, const std::vector<int32_t>& v) {
    Bytes out = Bytes{kArraySinglePrimitive} + I32(id) + I32(int32_t(v.size())) + Bytes{kInt32};
    for (int32_t x : v) out = out + I32(x);
    return out;
}

// Each bool takes a whole byte and is not packed into bits, so the last byte of the record is the
// last element.
Bytes BoolArrayRecord(int32_t id, const std::vector<bool>& v) {
    Bytes out = Bytes{kArraySinglePrimitive} + I32(id) + I32(int32_t(v.size())) + Bytes{kBoolean};
    for (bool x : v) out.push_back(x ? 1 : 0);
    return out;
}

// Numbers objects as the stream needs them: the class has id 1, the library 2, and strings and
// arrays share one counter from 3 in member order. Array records are held back until after all
// member values, while strings stand inline. Nulls and plain numbers use up no id, so a null
// member shifts the ids of everything after it.
RawStream Encode(const NrbfObject& o) {
    RawStream s;
    s.header = Header();
    s.library = Bytes{kLibrary} + I32(2) + Lps(o.libraryName);
    ClassKnobs k;
    k.className = o.className;
    k.members.clear();
    for (const auto& m : o.members) k.members.push_back({m.name, TypeOf(m.value)});
    s.classRecord = ClassRecord(k);
    int32_t id = 3;
    for (const auto& m : o.members) {
        if (auto* t = std::get_if<NrbfText>(&m.value)) {
            // NrbfText is optional: *t asks whether there is a string and **t is its text. An
            // empty string still gets a record and an id, with length 0; only a missing one
            // becomes a null record.
            s.values.push_back(*t ? Bytes{kObjectString} + I32(id++) + Lps(**t) : Bytes{kObjectNull});
        } else if (auto* i = std::get_if<int32_t>(&m.value)) {
            s.values.push_back(I32(*i));
        } else if (auto* f = std::get_if<float>(&m.value)) {
            int32_t bits;
            // Copies the bit pattern instead of converting the number. 1234.75f is 0x449A5800 and
            // goes out as 00 58 9A 44, where a cast to int would have written 1234.
            std::memcpy(&bits, f, 4);
            s.values.push_back(I32(bits));
        } else if (auto* b = std::get_if<bool>(&m.value)) {
            s.values.push_back({uint8_t(*b ? 1 : 0)});
        } else if (auto* ia = std::get_if<NrbfInts>(&m.value)) {
            if (!*ia) {
                s.values.push_back({kObjectNull});
                continue;
            }
            // The reference and the array record must carry the same id, so the counter moves on
            // only after the id has been noted in arrayIds.
            s.values.push_back(Bytes{kMemberReference} + I32(id));
            s.arrays.push_back(IntArrayRecord(id, **ia));
            s.arrayIds.push_back(id++);
        } else if (auto* ba = std::get_if<NrbfBools>(&m.value)) {
            if (!*ba) {
                s.values.push_back({kObjectNull});
                continue;
            }
            s.values.push_back(Bytes{kMemberReference} + I32(id));
            s.arrays.push_back(BoolArrayRecord(id, **ba));
            s.arrayIds.push_back(id++);
        }
    }
    return s;
}

// Looks up the position in the reader's shape, which is used to index RawStream::values. That
// holds as long as ToObject lists the members in the order of the shape.
std::size_t MemberIndex(const std::string& name) {
    const auto& members = PlayerData::Shape().members;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == name) return i;
    // Marks the test as failed but does not stop it; the 0 returned only lets the caller carry on.
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// A record with every kind of value away from its default.
PlayerData Sample() {
    PlayerData d;
    // The length prefix counts bytes, not characters: these 8 characters take 6 + 2 + 3 = 11
    // bytes.
    d.DeviceID = "Pixel \xC3\x9C\xE2\x9C\x93";  // UTF-8 beyond ASCII
    d.vremeFajla = "-8585211033854775808";
    d.sesija = 4;
    d.ukupnoVremeUApplikaciji = 1234.75f;
    d.br_xp = 987;
    d.lvl_igraca = 17;
    d.brojKoina = 12;
    d.coinsCount = 4321;
    d.jezik = "";  // empty, not null
    d.LeftToSleep = true;
    d.soundOn = 1;
    d.zapratioVK = 1;
    d.EnergyLiving = 33;
    d.razboleosenekad = true;
    // Covers both ends of the int32 range and the values around zero, so a lost sign or a swapped
    // byte shows.
    d.progresiAchievementa = std::vector<int32_t>{-1, 0, 1, 0x7FFFFFFF, int32_t(0x80000000)};
    // A null array, against the empty one in colorActiveBathC2E below. The first is written as a
    // null record, the second as an array record of length 0, and reading must keep them apart.
    d.LivingSeen[2] = std::nullopt;
    d.boughtCharacter[3] = std::vector<bool>{true, false, true};
    d.colorActiveBathC2E = std::vector<int32_t>{};
    d.characterActive[5] = -7;
    return d;
}

// A file that cannot be opened gives an empty vector and no error, so the caller has to check for
// that before reading on. Binary mode keeps the bytes from being translated as text.
Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(VELLOP_FIXTURES) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

NrbfReader::Result ReadRecord(const Bytes& b) { return NrbfReader::Read(b, PlayerData::Shape()); }

TEST(NrbfStream, WriterFollowsTheRecordLayouts) {
    const std::vector<std::pair<const char*, PlayerData>> cases = {
        {"constructed", PlayerData{}},
        {"every kind of value", Sample()},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const NrbfObject object = data.ToObject();
        // Compares the whole streams, so the writer must agree with Encode on the order of the
        // records and on how ids are handed out, not only on the layout of each record.
        EXPECT_EQ(NrbfWriter::Write(object), Encode(object).Join());
    }
}

TEST(NrbfStream, StreamStartsWithHeaderAndLibraryAndEndsWithMessageEnd) {
    const Bytes b = NrbfWriter::Write(PlayerData{}.ToObject());
    // 17 bytes of header (kind, root 1, header id -1, version 1.0), then the library record: kind
    // 0x0C, id 2 and the length 0x3D = 61. The name therefore starts at offset 17 + 1 + 4 + 1 =
    // 23.
    const Bytes start = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x3D};
    ASSERT_GT(b.size(), start.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + std::ptrdiff_t(start.size())), start);
    const std::string library(b.begin() + 23, b.begin() + 23 + 0x3D);
    EXPECT_EQ(library, "Vellop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Class record: id 1, its name, 145 members.
    const Bytes classStart = Bytes{0x05, 0x01, 0x00, 0x00, 0x00, 0x13} + Bytes(PlayerData::kClassName.begin(), PlayerData::kClassName.end()) +
                             Bytes{0x91, 0x00, 0x00, 0x00, 0x08} + Bytes{'D', 'e', 'v', 'i', 'c', 'e', 'I', 'D'};
    // The class record follows the library name at 23 + 61 = 84. 0x13 = 19 is the length of the
    // class name, 0x91 = 145 the member count and 0x08 the length of the first member's name.
    EXPECT_EQ(Bytes(b.begin() + 23 + 0x3D, b.begin() + 23 + 0x3D + std::ptrdiff_t(classStart.size())), classStart);
    EXPECT_EQ(b.back(), 0x0B);
}

TEST(NrbfStream, StringLengthsUseSevenBitGroups) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The lengths sit on the edges of the encoding: 127 is the last to fit in one byte, 128 the
    // first to need two and 16384 = 2^14 the first to need three.
    const std::vector<Case> cases = {
        {0, {0x00}}, {1, {0x01}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        NrbfObject o{"C", "L", {{"s", NrbfText{std::string(c.length, 'x')}}}};
        const Bytes b = NrbfWriter::Write(o);
        // header 17, library 1+4+1+1, class 1+4+2+4+2+1+4 -> the string record's id ends at 17+7+18+5.
        const std::size_t at = 17 + 7 + 18 + 5;
        ASSERT_GT(b.size(), at + c.prefix.size());
        // The sum above comes to 47, the first byte of the length prefix. The string record's kind
        // lies before its 4-byte id, at 42; checking it shows that the offset is right before the
        // prefix is compared.
        EXPECT_EQ(b[at - 5], kObjectString);
        EXPECT_EQ(Bytes(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + c.prefix.size())), c.prefix);
        // The longest case has 16384 bytes, more than the 4096 the player record's shape allows,
        // so this shape brings its own larger limit.
        NrbfShape shape{"C", {{"s", NrbfMemberType::String}}, 1 << 20, 16};
        auto back = NrbfReader::Read(b, shape);
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(*back.object, o);
    }
}

TEST(NrbfStream, ReadsBackWhatItWrites) {
    const std::vector<std::pair<const char*, PlayerData>> cases = {
        {"constructed", PlayerData{}},
        {"every kind of value", Sample()},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        auto read = ReadRecord(NrbfWriter::Write(data.ToObject()));
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.object->libraryName, PlayerData::kLibraryName);
        auto back = PlayerData::FromObject(*read.object);
        ASSERT_TRUE(back.has_value());
        // Compares every member that PlayerData's equality covers, so the null array and the empty
        // array of Sample() must both survive the round trip as what they were.
        EXPECT_EQ(*back, data);
    }
}

// Written by the runtime's own binary formatter (tests/interop, "write" mode).
TEST(NrbfStream, ReadsTheFormattersStream) {
    const Bytes b = Fixture("save_formatter_sample.bin");
    ASSERT_FALSE(b.empty());
    auto read = ReadRecord(b);
    ASSERT_TRUE(read) << read.error;
    // The name differs from PlayerData::kLibraryName, yet the stream is read and converted: the
    // library name is reported but is no condition for accepting a record.
    EXPECT_EQ(read.object->libraryName, "PlayerDataInterop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    auto d = PlayerData::FromObject(*read.object);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->DeviceID, "Interop device \xC3\x9C\xC3\xB1\xC3\xAF \xE2\x9C\x93");
    EXPECT_EQ(d->vremeFajla, "-8585211033854775808");
    EXPECT_EQ(d->sesija, 3);
    EXPECT_EQ(d->ukupnoVremeUApplikaciji, 3725.5f);
    EXPECT_EQ(d->br_xp, 12345);
    EXPECT_EQ(d->lvl_igraca, 42);
    EXPECT_EQ(d->coinsCount, 98765);
    EXPECT_EQ(d->jezik, "Srpski");
    EXPECT_TRUE(d->LeftToSleep);
    EXPECT_EQ(d->widgetOn, 1);
    EXPECT_EQ(d->zapratioVK, 1);
    EXPECT_EQ(d->EnergyBathroom, 23);
    EXPECT_TRUE(d->NotifDijalogPrikazan);
    EXPECT_FALSE(d->PrikazaoMic);
    EXPECT_EQ(d->ScoreZaCatchtheFood, 1007);
    EXPECT_EQ(d->kolicinaNamirnicaPotions, (std::vector<int32_t>{2, 0, 5, 1}));
    ASSERT_TRUE(d->progresiAchievementa.has_value());
    ASSERT_EQ(d->progresiAchievementa->size(), 50u);
    // The expected values follow a formula, so an element out of place is noticed: index 5 gives
    // 15, index 6 gives 18 % 17 = 1.
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ((*d->progresiAchievementa)[i], int32_t(i * 3 % 17)) << i;
    EXPECT_EQ(d->defaultna_vrednost, PlayerData::kConstructedMarker);
    EXPECT_EQ(d->livingActive[4], 5);
    EXPECT_EQ(d->characterActive[0], 5);
    // The index k of the wardrobe enters both formulas, so neighbouring wardrobes carry different
    // patterns and a mix-up shows. For k = 0 the seen flags start false, true (2 % 3, then 9 % 3 =
    // 0) and the colours start at 3.
    for (std::size_t k = 0; k < 6; ++k) {
        ASSERT_TRUE(d->characterSeen[k].has_value());
        ASSERT_EQ(d->characterSeen[k]->size(), std::size_t(PlayerData::kWardrobeSizes[k]));
        for (std::size_t i = 0; i < d->characterSeen[k]->size(); ++i)
            EXPECT_EQ((*d->characterSeen[k])[i], (i * 7 + k + 2) % 3 == 0) << k << "/" << i;
        ASSERT_TRUE(d->colorActiveCharacter[k].has_value());
        for (std::size_t i = 0; i < d->colorActiveCharacter[k]->size(); ++i)
            EXPECT_EQ((*d->colorActiveCharacter[k])[i], int32_t((i + k + 3) % 6)) << k << "/" << i;
    }
    EXPECT_EQ(d->colorActiveBathC2E, (std::vector<int32_t>{2, 3, 4, 5}));
}

TEST(NrbfStream, AcceptsWhatOtherWritersMayDo) {
    struct Case {
        const char* name;
        std::function<void(RawStream&)> change;
        std::function<void(const PlayerData&)> check;
    };
    // The lambdas below capture these indices by reference; the cases are run within this
    // function, while the indices still exist.
    const std::size_t device = MemberIndex("DeviceID"), time = MemberIndex("vremeFajla"),
                      seen0 = MemberIndex("LivingSeen0"), bought0 = MemberIndex("boughtLiving0");
    const std::vector<Case> cases = {
        {"any library name",
         [](RawStream& s) { s.library = Bytes{kLibrary} + I32(2) + Lps("Something Else, Version=9.9"); },
         [](const PlayerData& d) { EXPECT_EQ(d.lvl_igraca, 17); }},
        {"a string given again by reference",
         [&](RawStream& s) { s.values[time] = Bytes{kMemberReference} + I32(3); },
         [](const PlayerData& d) { EXPECT_EQ(d.vremeFajla, d.DeviceID); }},
        {"a null string", [&](RawStream& s) { s.values[device] = {kObjectNull}; },
         [](const PlayerData& d) { EXPECT_FALSE(d.DeviceID.has_value()); }},
        {"two members sharing one array",
         [&](RawStream& s) {
             // boughtLiving0 refers to LivingSeen0's array and its own record goes.
             const Bytes seenRef = s.values[seen0];
             // Must be saved before the next line overwrites it, because it is the only link to
             // the array record that has to go. Left in the stream, that record would be refused
             // as referenced by nobody.
             const Bytes boughtRef = s.values[bought0];
             s.values[bought0] = seenRef;
             // Finds the record by comparing encoded references. Erasing shifts the later records
             // against arrayIds, but the condition looks only at ids, which are unique, so nothing
             // else matches afterwards.
             for (std::size_t i = 0; i < s.arrays.size(); ++i)
                 if (Bytes{kMemberReference} + I32(s.arrayIds[i]) == boughtRef) s.arrays.erase(s.arrays.begin() + std::ptrdiff_t(i));
         },
         [](const PlayerData& d) { EXPECT_EQ(d.boughtLiving[0], d.LivingSeen[0]); }},
        {"ids not in sequence",
         [&](RawStream& s) {
             // Ids may leave gaps and may be negative; what the reader asks is that they are not 0
             // and not used twice. The refusal cases of the next test cover those two.
             s.values[device] = Bytes{kObjectString} + I32(1000) + Lps("far");
             s.values[time] = Bytes{kObjectString} + I32(-5) + Lps("negative");
         },
         [](const PlayerData& d) {
             EXPECT_EQ(d.DeviceID, "far");
             EXPECT_EQ(d.vremeFajla, "negative");
         }},
        {"bytes after the end record", [](RawStream& s) { s.end = {kMessageEnd, 0xDE, 0xAD, 0x00}; },
         [](const PlayerData& d) { EXPECT_TRUE(d.razboleosenekad); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Encoded anew for each case, so no change carries over into the next one.
        RawStream s = Encode(Sample().ToObject());
        c.change(s);
        auto read = ReadRecord(s.Join());
        ASSERT_TRUE(read) << read.error;
        auto d = PlayerData::FromObject(*read.object);
        ASSERT_TRUE(d.has_value());
        c.check(*d);
    }
}

TEST(NrbfStream, RefusesEveryOtherShape) {
    struct Case {
        const char* name;
        std::function<void(RawStream&)> change;
        const char* error;
    };
    const std::size_t device = MemberIndex("DeviceID"), time = MemberIndex("vremeFajla"),
                      sleep = MemberIndex("LeftToSleep"), potions = MemberIndex("kolicinaNamirnicaPotions"),
                      seen0 = MemberIndex("LivingSeen0");
    // Turns an edit of ClassKnobs into an edit of the stream. The class record is rebuilt from the
    // defaults, which match the record Encode made, so only the edited knob differs. f is captured
    // by value because the parameter is gone by the time the case runs.
    auto withClass = [](std::function<void(ClassKnobs&)> f) {
        return [f](RawStream& s) {
            ClassKnobs k;
            f(k);
            s.classRecord = ClassRecord(k);
        };
    };
    // Sample(): ids 3 DeviceID, 4 vremeFajla, 5 jezik, then the arrays from 6 (potions first).
    const std::vector<Case> cases = {
        {"empty", [](RawStream& s) { s = RawStream{}; s.end.clear(); }, "ends inside the header"},
        {"not a header first", [](RawStream& s) { s.header[0] = kLibrary; }, "not a header"},
        {"version 2.0", [](RawStream& s) { s.header = Header(2, 0); }, "version 2.0"},
        {"version 1.1", [](RawStream& s) { s.header = Header(1, 1); }, "version 1.1"},
        {"no library", [](RawStream& s) { s.library.clear(); }, "where the library record belongs"},
        {"a second library in place of the class",
         [](RawStream& s) { s.classRecord = Bytes{kLibrary} + I32(7) + Lps("x") + s.classRecord; },
         "where the class record belongs"},
        {"another class", withClass([](ClassKnobs& k) { k.className = "SaveGame+Settings"; }),
         "the class is 'SaveGame+Settings'"},
        {"the class of another library", withClass([](ClassKnobs& k) { k.libraryId = 7; }), "names library 7"},
        {"the root is another object", [](RawStream& s) { s.header = Header(1, 0, 9); }, "names 9 as the root"},
        {"one member fewer", withClass([](ClassKnobs& k) { k.count = 144; }), "has 144 members"},
        {"one member more", withClass([](ClassKnobs& k) { k.count = 146; }), "has 146 members"},
        {"a negative member count", withClass([](ClassKnobs& k) { k.count = -1; }), "has -1 members"},
        {"a member renamed", withClass([](ClassKnobs& k) { k.members[2].name = "sesiju"; }),
         "'sesiju', not 'sesija'"},
        {"two members swapped", withClass([](ClassKnobs& k) { std::swap(k.members[4], k.members[5]); }),
         "'lvl_igraca', not 'br_xp'"},
        {"an int member stored as a float",
         withClass([](ClassKnobs& k) { k.typeOverride = {{2, {kTypePrimitive, kSingle}}}; }), "primitive type 11"},
        {"a string member stored as an object",
         withClass([](ClassKnobs& k) { k.typeOverride = {{0, {2}}}; }), "binary type 2"},
        {"an int array member stored as a string array",
         withClass([](ClassKnobs& k) { k.typeOverride = {{49, {6}}}; }), "binary type 6"},
        {"a bool array member holding longs",
         withClass([](ClassKnobs& k) { k.typeOverride = {{57, {kTypePrimitiveArray, 9}}}; }), "primitive type 9"},
        {"a string as a run of nulls", [&](RawStream& s) { s.values[device] = {13, 1}; }, "record kind 13"},
        {"an array given inline", [&](RawStream& s) { s.values[potions] = Bytes{8, kInt32} + I32(5); },
         "record kind 8"},
        {"a string longer than the stream", [&](RawStream& s) {
             // DeviceID is the first member, so this drops all values. The new string claims 0xE8
             // 0x07 = 104 + 7 * 128 = 1000 bytes and brings 10; arrays and end are cleared so that
             // no later record can supply the rest.
             s.values.resize(device);
             s.values.push_back(Bytes{kObjectString} + I32(3) + Bytes{0xE8, 0x07} + Bytes(10, 'a'));
             s.arrays.clear();
             s.end.clear();
         }, "ends inside DeviceID"},
        {"a string length of six bytes",
         [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(3) + Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}; },
         "more than 5 bytes"},
        {"a string length beyond 2^31", [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(3) + Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}; },
         "beyond 2^31 - 1"},
        {"a string longer than any caption",
         [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(3) + Lps(std::string(5000, 'a')); },
         "more than the 4096 allowed"},
        {"a string that is not UTF-8",
         [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(3) + Lps("\xC3\x28"); }, "not UTF-8"},
        {"an overlong UTF-8 form",
         [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(3) + Lps("\xC0\xAF"); }, "not UTF-8"},
        {"object id 0", [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(0) + Lps("x"); },
         "object id 0"},
        {"a string id taken by the library",
         [&](RawStream& s) { s.values[device] = Bytes{kObjectString} + I32(2) + Lps("x"); }, "id 2 is defined twice"},
        {"a string reference forward", [&](RawStream& s) { s.values[device] = Bytes{kMemberReference} + I32(4); },
         "no earlier string defines"},
        {"a string reference to the record itself",
         [&](RawStream& s) { s.values[time] = Bytes{kMemberReference} + I32(1); }, "which is not a string"},
        {"a bool of 2", [&](RawStream& s) { s.values[sleep] = {2}; }, "not a bool"},
        {"a bool array element of 7",
         [&](RawStream& s) {
             // Finds the array of LivingSeen0 through the id in its reference. The last byte of a
             // bool array record is an element, so the 7 lands in the data and not in the length
             // or the type.
             for (std::size_t i = 0; i < s.arrays.size(); ++i)
                 if (Bytes{kMemberReference} + I32(s.arrayIds[i]) == s.values[seen0]) s.arrays[i].back() = 7;
         },
         "not a bool"},
        {"a negative array length",
         [](RawStream& s) { s.arrays[0] = Bytes{kArraySinglePrimitive} + I32(s.arrayIds[0]) + I32(-1) + Bytes{kInt32}; },
         "negative length -1"},
        {"an array longer than the stream",
         [](RawStream& s) {
             // The last array is used because only the end record comes after it; behind an
             // earlier one, the following records would count as elements. 1000 stays below the
             // limit of 1024, so the refusal comes from the missing bytes and not from the length.
             s.arrays.back() = Bytes{kArraySinglePrimitive} + I32(s.arrayIds.back()) + I32(1000) + Bytes{kInt32} + I32(1);
         },
         "ends inside an int array"},
        {"an array longer than any catalogue",
         [](RawStream& s) { s.arrays[0] = IntArrayRecord(s.arrayIds[0], std::vector<int32_t>(5000, 1)); },
         "more than the 1024 allowed"},
        {"an array of doubles",
         [](RawStream& s) { s.arrays[0] = Bytes{kArraySinglePrimitive} + I32(s.arrayIds[0]) + I32(1) + Bytes{6} + I32(0) + I32(0); },
         "primitive type 6"},
        {"an array defined twice", [](RawStream& s) { s.arrays.push_back(s.arrays[0]); }, "is defined twice"},
        {"an array never defined", [](RawStream& s) { s.arrays.pop_back(); }, "never defines"},
        {"an array nobody refers to", [](RawStream& s) { s.arrays.push_back(IntArrayRecord(999, {1})); },
         "999 is not referenced"},
        {"an int array member referring to a bool array",
         [&](RawStream& s) { std::swap(s.values[potions], s.values[seen0]); }, "is an int array but refers to bool array"},
        {"an array member referring to a string",
         [&](RawStream& s) {
             // Id 3 is DeviceID's string. The potions array is the first array record and loses
             // its only reference here, so it is removed to leave the wrong kind of target as the
             // single fault.
             s.values[potions] = Bytes{kMemberReference} + I32(3);
             s.arrays.erase(s.arrays.begin());
         },
         "refers to object 3, which is not an array"},
        {"an array as a general array record",
         [](RawStream& s) { s.arrays[0][0] = 7; }, "record kind 7 (BinaryArray)"},
        {"an unknown record kind", [](RawStream& s) { s.end = {0x63}; }, "record kind 99 (unknown)"},
        {"no end record", [](RawStream& s) { s.end.clear(); }, "ends inside the record after the members"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawStream s = Encode(Sample().ToObject());
        c.change(s);
        auto read = ReadRecord(s.Join());
        EXPECT_FALSE(read);
        // Being refused is not enough: the message must contain the expected text, so a stream
        // turned down for some other reason fails the case.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << "error was: " << read.error;
    }
}

// Tries each proper prefix, from no bytes up to all but the end record. Every one must be reported
// as ending too early, whichever record the cut falls in, and never as some other fault or as a
// shorter valid record.
TEST(NrbfStream, RefusesEveryCutStream) {
    const Bytes full = NrbfWriter::Write(Sample().ToObject());
    for (std::size_t n = 0; n < full.size(); ++n) {
        auto read = ReadRecord(Bytes(full.begin(), full.begin() + std::ptrdiff_t(n)));
        ASSERT_FALSE(read) << "a stream cut to " << n << " of " << full.size() << " bytes was read";
        ASSERT_NE(read.error.find("ends inside"), std::string::npos) << n << ": " << read.error;
    }
}

// Tests the step after the reader: FromObject checks class, member count, names and types itself,
// since an NrbfObject can also be built by hand.
TEST(NrbfStream, FromObjectRefusesAnotherRecord) {
    const NrbfObject good = Sample().ToObject();
    struct Case {
        const char* name;
        std::function<void(NrbfObject&)> change;
    };
    const std::vector<Case> cases = {
        {"another class", [](NrbfObject& o) { o.className = "SaveGame+Other"; }},
        {"a member missing", [](NrbfObject& o) { o.members.pop_back(); }},
        {"a member renamed", [](NrbfObject& o) { o.members[7].name = "coins"; }},
        {"a member of another type", [](NrbfObject& o) { o.members[7].value = 1.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that good stays unchanged for the check after the loop. That check shows the
        // refusals come from the changes and not from the sample.
        NrbfObject o = good;
        c.change(o);
        EXPECT_FALSE(PlayerData::FromObject(o).has_value());
    }
    EXPECT_TRUE(PlayerData::FromObject(good).has_value());
}

}  // namespace
