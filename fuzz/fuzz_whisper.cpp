// The WhisperOfMonster event's message bodies 1016-1026 of any bytes through their handlers on
// a battle map, with the local player and a few remote players of the event's sides, then a
// few update steps: the phase and sub-state are the message's bytes, the own rank stays within
// the list, the own name ends inside its field and the punished id is -1 or the message's.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzSeeds.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CWhisperOfMonster.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace {

// One input plays a chain of records into the single g_WhisperOfMonster. Its first byte sets the
// local player's side. After that, a selector byte picks a message and the following bytes fill
// that message's body, until the input runs out. Three Update calls follow each handler, so a
// later message meets the state earlier ones left behind. The world, the local player and the
// event object outlive the input, which is why the run ends by undoing what it set.
fixture::MapWorld* NewWorld() {
    auto* w = new fixture::MapWorld(40, 20, fixture::FloorRow(30, 5, 16));
    w->project->ResetWorld();
    return w;
}

constexpr uint16_t kIds[8] = {1016, 1017, 1018, 1019, 1020, 1023, 1025, 1026};
// Whole record sizes, matched to kIds by index and counting the 12 header bytes, so 1020 with 748
// bytes takes a body of 736.
constexpr int kSizes[8] = {20, 20, 20, 140, 748, 20, 24, 20};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::MapWorld* w = NewWorld();
    static jObject_MyPlayer* me = new jObject_MyPlayer();
    g_pProject = w->project.get();
    g_nTheme = 103, g_nStage = 12;
    vdfuzz::Bytes in{data, size};
    me->m_bActive = true;
    // The local player is 500 and the remote ones are 501-503, so the ids never clash and a seed
    // can name a player by number.
    me->m_nServerId = g_nMyPlayerIndex = 500;
    me->m_WomForm.Set(6);
    me->m_byWomSide = static_cast<uint8_t>(in.Byte() % 5);
    g_pMyPlayer = me;
    for (int i = 0; i < 3; ++i) {
        jObject_Player* p = w->project->GetPlayer(i);
        p->m_bActive = true;
        p->m_nServerId = 501 + i;
        p->m_byWomForm = 6;
        p->m_byWomSide = static_cast<uint8_t>(1 + i);
    }
    CWhisperOfMonster& wom = g_WhisperOfMonster;
    while (in.n > 0) {
        const int k = in.Byte() % 8;
        // The buffer is exactly as long as the n given to the handler, so a read past n leaves the
        // heap block instead of hitting spare bytes.
        std::vector<uint8_t> record(static_cast<size_t>(kSizes[k]), 0);
        InitRecord(kIds[k], record.data(), record.size());
        // Input that runs short fills only the front of the body; the rest stays zero.
        const size_t body = std::min<size_t>(in.n, record.size() - 12);
        std::memcpy(record.data() + 12, in.p, body);
        in.p += body, in.n -= body;
        const int n = kSizes[k];
        switch (kIds[k]) {
        case 1016:
            wom.OnStateMsg(record.data(), n);
            // Only the low byte of each field is compared: offset 12 for the phase, 16 for the
            // sub-state.
            if (wom.m_nPhase != record[12] || wom.m_nSubState != record[16]) std::abort();
            break;
        case 1017: wom.OnFinalScoreMsg(record.data(), n); break;
        case 1018: wom.OnBonusScoreMsg(record.data(), n); break;
        case 1019: wom.OnRankingMsg(record.data(), n); break;
        case 1020:
            wom.OnResultMsg(record.data(), n);
            if (wom.m_nOwnRank < 0 || wom.m_nOwnRank > CWhisperOfMonster::kResultEntries) std::abort();
            if (wom.m_szOwnName[CWhisperOfMonster::kNameBytes] != 0) std::abort();
            break;
        case 1023: wom.OnJoinAnswerMsg(record.data(), n); break;
        case 1025: wom.OnGuardianMsg(record.data(), n); break;
        case 1026: {
            wom.OnPunishTargetMsg(record.data(), n);
            int32_t id = 0;
            std::memcpy(&id, record.data() + 12, 4);
            // The id is read again from the record, because -1 or exactly this value are the two
            // accepted results.
            if (wom.m_nPunishedId != -1 && wom.m_nPunishedId != id) std::abort();
            break;
        }
        }
        for (int s = 0; s < 3; ++s) wom.Update();
    }
    for (int i = 0; i < 3; ++i) {
        jObject_Player* p = w->project->GetPlayer(i);
        p->m_bActive = false;
        // Effects attached during the run are deleted here and the list is cleared at once. The
        // players are reused, so the next input would otherwise find dangling pointers.
        for (jObject_Effect* e : p->m_AttachedEffects) delete e;
        p->m_AttachedEffects.clear();
    }
    for (jObject_Effect* e : me->m_AttachedEffects) delete e;
    me->m_AttachedEffects.clear();
    wom.m_nPhase = wom.m_nSubState = 0;
    wom.ResetPlay();
    wom.m_bGuideRunning = 0;
    g_pMyPlayer = nullptr;
    g_pProject = nullptr;
    g_nTheme = g_nStage = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto rec = [](int kind, std::vector<uint8_t> body) {
        body.insert(body.begin(), static_cast<uint8_t>(kind));
        return body;
    };
    // The leading 3 is the local side. Each body fills its record exactly, so the next byte is
    // read as a selector; 0xF4, 1 is 500 and 0xF5, 1 is 501.
    std::vector<uint8_t> s1 = {3};
    for (const auto& part : {rec(0, {2, 0, 0, 0, 2, 0, 0, 0}), rec(0, {3, 0, 0, 0, 3, 0, 0, 0}),
                             rec(6, {0xF4, 1, 0, 0, 0xF5, 1, 0, 0, 1, 0, 0, 0}),
                             rec(7, {0xF5, 1, 0, 0, 1, 0, 0, 0})})
        s1.insert(s1.end(), part.begin(), part.end());
    out->push_back(s1);
    std::vector<uint8_t> result(736, 0);
    result[0] = 2;
    // Twenty-four letters with no terminating zero, at record offset 12 + 88 = 100, to try the
    // name copy on a full field.
    std::memcpy(result.data() + 16 + 24 * 3, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);
    std::vector<uint8_t> s2 = {1};
    const auto r = rec(4, result);
    s2.insert(s2.end(), r.begin(), r.end());
    const auto j = rec(5, {16, 0, 0, 0, 9, 0, 0, 0});
    s2.insert(s2.end(), j.begin(), j.end());
    out->push_back(s2);
}
