// The monster dictionary on arbitrary input: a Mon_Data.etb of any rows, then name and piece
// lookups of arbitrary ids into short buffers, a mob.mdd of any bytes with the whole-state
// message, and single registrations of any body.
#include <cstdint>
#include <vector>

#include "FuzzBytes.h"
#include "data/CEtbTable.h"
#include "features/MonsterDictionary.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/MonsterDictionaryTable.h"

namespace {

// The count is cut to what is left, so a length prefix larger than the input yields the remainder
// and an exhausted input yields an empty vector. Both cursor fields move together, which keeps p +
// n at the end of the input.
std::vector<uint8_t> Take(vdfuzz::Bytes& in, size_t n) {
    if (n > in.n) n = in.n;
    std::vector<uint8_t> v(in.p, in.p + n);
    in.p += n, in.n -= n;
    return v;
}

// Writes the length low byte first in two bytes, so a part must stay below 65536 bytes or its
// length loses the upper bits and the parts after it are split in the wrong place.
void Put16(std::vector<uint8_t>& out, const std::vector<uint8_t>& part) {
    out.push_back(static_cast<uint8_t>(part.size()));
    out.push_back(static_cast<uint8_t>(part.size() >> 8));
    out.insert(out.end(), part.begin(), part.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::FixtureDir dir("fuzz_mondic");
    static const std::u16string list = (dir.Path() / "mob.mdd").u16string();
    vdfuzz::Bytes in{data, size};
    const std::vector<uint8_t> etb = Take(in, in.U16());
    const std::vector<uint8_t> mdd = Take(in, in.U16());
    CEtbTable t;
    t.LoadFromMemory(etb.data(), etb.size());
    g_MonsterDictionary.LoadRows(t);
    for (int i = 0; i < 8; ++i) {
        int32_t id = 0;
        in.Take(id);
        char16_t name[24];
        // The capacity runs from 1 to 24: it is not zero and does not exceed the array. A byte of
        // 23 gives the full 24.
        const size_t cap = 1 + in.Byte() % 24;
        g_MonsterDictionary.GetMonsterName(id, name, cap);
        g_MonsterDictionary.GetDisplayName(id, name, cap);
        g_MonsterDictionary.HasPiece(id);
        g_MonsterDictionary.CountPieces(id);
        g_MonsterDictionary.SetFocusFromPiece(id);
    }
    // The list file has to be on disk before the registration call, which is given its path and
    // not its bytes.
    plat::fs::WriteAll(list, mdd);
    const std::vector<uint8_t> state = Take(in, in.U16());
    g_MonsterDictionary.OnRegistrationList(list, state.data(), static_cast<int>(state.size()));
    // One length byte precedes each body and gives 1 to 24 bytes. When the length byte is the last
    // of the input, the body handed over is empty.
    while (in.n) {
        const std::vector<uint8_t> one = Take(in, 1 + in.Byte() % 24);
        g_MonsterDictionary.OnPieceRegistered(one.data(), static_cast<int>(one.size()));
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const std::vector<fixture::MonsterRow> rows = {{1000205, u"Wolf", 2, u"i", u"a", u"b", u"d", 0, u"3"},
                                                   {1004101, u"Fox", 41},
                                                   {1070001, u"Bat", 700}};
    std::vector<uint8_t> state(1212, 0);
    state[13] = 0x25, state[14] = 0x07, state[15] = 0x7F;
    std::vector<uint8_t> one(20, 0);
    const int32_t kind = 1000205;
    // The kind goes in low byte first: 1000205 is 0xF430D, so bytes 12 to 15 become 0D 43 0F 00.
    for (int i = 0; i < 4; ++i) one[12 + i] = static_cast<uint8_t>(kind >> (8 * i));
    one[16] = 0xFF, one[17] = 1;
    for (uint32_t count : {3u, 700u}) {
        std::vector<uint8_t> s;
        Put16(s, fixture::MonDataFile(rows));
        Put16(s, fixture::MobListFile({1000205, 1004101, 1070001}, count));
        // Eight ids match the eight lookups of the target; each is followed by the byte 23, which
        // asks for the full name buffer.
        const int32_t ids[8] = {1100205, 1004111, 1005803, 1099801, 1100215, 1000205, 1104131, 1070001};
        for (int32_t id : ids) {
            for (int i = 0; i < 4; ++i) s.push_back(static_cast<uint8_t>(id >> (8 * i)));
            s.push_back(23);
        }
        Put16(s, state);
        // The target turns 19 into 1 + 19 % 24 = 20, the size of the body that follows.
        s.push_back(19);
        s.insert(s.end(), one.begin(), one.end());
        out->push_back(s);
    }
}
