// Any 96 bytes as a monster action record (its header included) applied to a stage of 60
// monsters of the kinds the record's paths name, with the effect pool near full: nothing may
// read out of a pool, a table or a motion, or crash, whatever the kind, id, place, speed,
// status or action byte. A longer input is a run of records, one after the other.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSeeds.h"
#include "core/PlayerIndex.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "support/MonsterActionWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::MonsterActionWorld* world = new fixture::MonsterActionWorld();
    g_nMyPlayerIndex = 7;
    for (size_t at = 0; at < size; at += PKT_MONSTER_ACTION::kSize) {
        PKT_MONSTER_ACTION r;
        std::memset(r.Data(), 0, PKT_MONSTER_ACTION::kSize);
        std::memcpy(r.Data(), data + at, std::min<size_t>(PKT_MONSTER_ACTION::kSize, size - at));
        g_MyStage.ApplyMonsterHit(r);
    }
    world->Refill();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // One record of each kind for the slots of the interesting kinds (ids 100-114), with a
    // number place, a damage and the marker set.
    for (int kind = -1; kind <= 23; ++kind) {
        PKT_MONSTER_ACTION r;
        r.Init();
        r.Set<int8_t>(12, static_cast<int8_t>(kind));
        r.Set<int32_t>(16, 100 + (kind + 1) % 15);
        r.Set<float>(28, 4.0f);
        r.Set<int32_t>(48, 7);
        r.Set<int32_t>(52, kind == 8 ? -1 : 120);
        r.Set<uint8_t>(56, static_cast<uint8_t>(kind % 13));
        r.Set<int32_t>(64, 50);
        r.Set<int32_t>(76, kind % 2 ? 1 : 4);
        r.Set<int32_t>(84, 30);
        r.Set<uint16_t>(88, 400);
        r.Set<uint16_t>(90, 500);
        r.Set<uint8_t>(93, 1);
        r.Set<uint8_t>(94, 250);
        out->push_back(std::vector<uint8_t>(r.Data(), r.Data() + PKT_MONSTER_ACTION::kSize));
    }
}
