// Any bytes as the player records (30, 68, 92, 545, 263, 445) through the field table into the
// stage's appliers, on a fixture stage whose avatar packs know two bodies. The first input byte
// picks the message and whether the bodies the records name are made ours (so that players are
// really made); the rest is the packet as received. Nothing may read out of a record, a pool or
// a text field, whatever the counts, ids and texts say.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/AvatarPacks.h"
#include "support/PlayerRecordWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr uint16_t kIds[] = {30, 68, 92, 545, 263, 445};
constexpr int32_t kBodies[] = {9000001, 9000002};

struct World {
    fixture::ScopedAvatarPacks packs{{{kBodies[0], 65, 0xFC00}, {kBodies[1], 65, 0x801F}}};
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    World() {
        map.SetBounds(RECT{0, 0, 4000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nCodePage = 1252;
        g_nMyPlayerIndex = 7;
        g_nTheme = 1, g_nStage = 1;
    }
};

// The body id fields of a record of that id, made one of the packs' bodies.
void OwnBodies(uint16_t id, std::vector<uint8_t>& p, uint8_t pick) {
    const auto put = [&](size_t at) {
        if (at + 4 <= p.size()) std::memcpy(p.data() + at, &kBodies[pick & 1], 4);
    };
    if (id == 30) put(132);
    if (id == 92) put(68);
    if (id == 68)
        for (size_t at = 16 + 260; at + 4 <= p.size(); at += 268) put(at);
}

// Whether an equipment record may name -1, the server id every free player slot carries: it
// dresses every slot of its id, in use or not. Any four bytes of 0xFF past the header may be it.
bool NamesFreeSlots(uint16_t id, const std::vector<uint8_t>& p) {
    if (id != 92) return false;
    int run = 0;
    for (size_t i = 12; i < p.size(); ++i)
        if ((run = p[i] == 0xFF ? run + 1 : 0) >= 4) return true;
    return false;
}

// Resets the player slots an input may have changed. A walk over the pool (every lookup by id
// is one) makes its own reset take all 250 slots, more than half of each input's time; but from
// the state of a reset pool a record reaches only the slots it hands out, which come from the
// lowest free one upwards and are in use or carry an id afterwards (one handed out last may be
// left free), and a lookup of the free slots' id finds the lowest free slot. So the slots up to
// the last one in use or with an id, and one past it, are reset; the whole pool when a record
// may dress every free slot.
void ResetPlayers(jProject& project, bool allSlots) {
    if (allSlots) {
        project.m_Players.ResetAll();
        return;
    }
    int last = 0;
    int i = 0;
    for (jObject_Player& p : project.m_Players) {
        if (p.m_bActive || p.m_nServerId != -1 || p.m_nKind != 0) last = i + 1;
        ++i;
    }
    i = 0;
    for (jObject_Player& p : project.m_Players)
        if (i++ <= last) p.Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static World* world = new World;
    const uint16_t id = kIds[(data[0] & 7) % 6];
    std::vector<uint8_t> packet(data + 1, data + size);
    if (packet.size() > 0xFFFF) packet.resize(0xFFFF);
    if (data[0] & 0x40) OwnBodies(id, packet, data[0] >> 7);
    if (packet.size() >= 12) WriteGameHeader(packet.data(), kGameMagic, id, static_cast<uint16_t>(packet.size()), 0);
    g_MyStage.m_bCashShopOpen = (data[0] & 0x08) != 0;
    g_nNextTheme = (data[0] & 0x10) ? 10 : 0;
    g_nNextStage = 63;
    HandleFieldPacket(id, packet.empty() ? nullptr : packet.data(), static_cast<int>(packet.size()));
    // The next input starts with empty pools.
    ResetPlayers(*world->project, NamesFreeSlots(id, packet));
    world->project->m_Pets.ResetAll();
    world->project->m_Kind3Pets.ResetAll();
    world->project->m_Seances.ResetAll();
    g_MyStage.m_pMyPlayer = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto seed = [out](uint8_t first, uint16_t id, const std::vector<uint8_t>& body) {
        std::vector<uint8_t> in = {first};
        std::vector<uint8_t> header(12, 0);
        WriteGameHeader(header.data(), kGameMagic, id, static_cast<uint16_t>(12 + body.size()), 0);
        in.insert(in.end(), header.begin(), header.end());
        in.insert(in.end(), body.begin(), body.end());
        out->push_back(in);
    };
    fixture::PlayerInfoWriter other;
    other.Id(40).Name("Other").Guild("Guild").Pos(299, 100).Gender(2).Body(kBodies[0]);
    other.Pet(9210051, "Pip", 3, {1, 2, 3, 4, 5}).Doll(9232111, "1015322", 2, {1, 2, 3}).Balloon("Hello", 3);
    seed(0x40, 30, other.Bytes());
    fixture::PlayerInfoWriter mine;
    mine.Id(7).Name("Mine").Pos(600, 400).Gender(1).Body(kBodies[1]).Transform(3, 6).Vlm(1, 65, 8699001);
    seed(0xC0, 30, mine.Bytes());
    std::vector<fixture::PlayerSightWriter> entries;
    for (int32_t i = 0; i < 4; ++i) {
        fixture::PlayerSightWriter e;
        e.Id(100 + i).Name("Sight").Pos(static_cast<int16_t>(100 * i), 50).Body(kBodies[0]).ShowAll().Activity(
            static_cast<uint8_t>(i == 0 ? 101 : i == 1 ? 2 : i == 2 ? 110 : 201));
        entries.push_back(e);
    }
    seed(0x41, 68, fixture::PlayerListBody(entries));
    seed(0x41, 68, fixture::PlayerListBody(entries, 300));
    fixture::PlayerEquipWriter eq;
    eq.Id(40).Body(kBodies[1]).Companion(1).Fused(1).Pet(9210011, "Pip", 1, {1, 1, 0, 9220011, 0});
    seed(0x42, 92, eq.Bytes());
    std::vector<uint8_t> states(4 + 2 * 156, 0);
    const int32_t two = 2, sid = 40;
    std::memcpy(states.data(), &two, 4);
    std::memcpy(states.data() + 4, &sid, 4);
    seed(0x03, 545, states);
    seed(0x04, 263, fixture::CompanionValueBody(40, 2));
    seed(0x05, 445, fixture::CompanionValueBody(7, 0));
}
