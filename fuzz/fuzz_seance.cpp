// A Seance of arbitrary kind, card values, order (kind, number, targets, effects, reach, attack
// type, level, value, parameter), action, fade state, alpha and trail beside an owner that is
// the local player or another player; its motion's frames carry arbitrary delays and effect
// ids. Stepped through Process (actions, frame effects, following, the order broadcast, the
// fade, mark and aura) and drawn, with changes of action and order between the steps.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzBytes.h"
#include "platform/ByteReader.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kKinds[] = {6810001, 6810004, 6810005, 6820002, 6820005, 6820007, 6830001, 6830002, 6899999};

fixture::MapWorld* NewWorld() {
    auto* w = new fixture::MapWorld(40, 20, fixture::FloorRow(30, 5, 16));
    w->project->ResetWorld();
    return w;
}

std::unique_ptr<jMotion> ReadMotion(vdfuzz::Bytes& in) {
    fixture::MotionRecord rec;
    rec.name = "fuzz";
    const int actions = in.Byte() % 6;
    for (int a = 0; a < actions; ++a) {
        fixture::MotionActionRecord act{0, "a", {}, -1};
        const int frames = in.Byte() % 6;
        for (int f = 0; f < frames; ++f) {
            jMotionFrame fr = fixture::Frame(static_cast<int16_t>(in.Byte() % 5), 0);
            fr.sEffect = static_cast<int16_t>(in.U16());
            act.frames.push_back(fr);
        }
        rec.actions.push_back(std::move(act));
    }
    return fixture::ReadMotion(rec);
}

void ReadOrder(jObject_Seance& s, vdfuzz::Bytes& in) {
    s.m_cOrderKind = in.Byte() % 4;
    s.m_nOrder.Set(static_cast<int8_t>(in.Byte()));
    s.m_cTargetKind = in.Byte() % 6;
    for (int16_t& t : s.m_asTarget) t = static_cast<int16_t>(in.U16());
    s.m_sSkillEffect = static_cast<int16_t>(in.U16());
    s.m_sSkillEffect2 = static_cast<int16_t>(in.U16());
    s.m_cSkillAttr = in.Byte();
    s.m_nSkillID = 91000 + in.Byte();
    s.m_cSkillLevel = in.Byte();
    s.m_cAttackType = in.Byte() % 4;
    s.m_cReach = in.Byte();
    s.m_nSkillParam = in.Byte() & 1 ? 92004 : 92001;
    uint32_t bits = 0;
    in.Take(bits);
    s.m_fSkillValue = static_cast<float>(static_cast<int32_t>(bits)) / 7.0f;
    s.m_nEffectValue.Set(static_cast<int32_t>(bits));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::MapWorld* w = NewWorld();
    static jObject_MyPlayer* me = new jObject_MyPlayer();
    g_pProject = w->project.get();
    vdfuzz::Bytes in{data, size};
    std::unique_ptr<jMotion> motion = ReadMotion(in);

    // The owner: the local player (slot 0) or another player.
    const bool mine = in.Byte() & 1;
    g_nMyPlayerIndex = 7;
    me->m_nServerId = 7;
    me->m_bActive = true;
    me->m_pMotion = motion.get();
    me->m_bSeanceOut = in.Byte() & 1;
    me->m_bBlocked = in.Byte() & 1;
    me->m_nActionHold = in.Byte() & 1;
    me->SetPos(static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()));
    me->SetDirection(in.Byte() & 1 ? 1 : -1);
    me->ChangeAction(in.Byte() % 4);
    g_pMyPlayer = me;
    jObject_Player* other = w->project->GetPlayer(3);
    other->m_bActive = true;
    other->m_nServerId = static_cast<int8_t>(in.Byte());
    other->m_pMotion = motion.get();
    other->m_bSeanceOut = in.Byte() & 1;
    other->SetPos(static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()));
    other->ChangeAction(in.Byte() % 4);

    jObject_Seance* s = w->project->m_Seances.Get(mine ? 0 : 5);
    s->Reset();
    s->m_pMotion = motion.get();
    s->m_bActive = s->m_bShow = true;
    const uint8_t pick = in.Byte();
    s->m_nKind = kKinds[pick % (sizeof(kKinds) / sizeof(kKinds[0]))];
    s->m_cSummonEffectType = in.Byte();
    s->SetCardValues(in.Byte(), static_cast<int16_t>(in.U16()), in.Byte(), 0, 0);
    s->SetOwner(mine ? static_cast<jObject*>(me) : other);
    s->m_bTrail = in.Byte() & 1;
    s->m_cFadeState = in.Byte() % 4;
    s->SetAlpha(static_cast<float>(in.U16()) / 100.0f);
    s->SetDirection(in.Byte() & 1 ? 1 : -1);
    s->SetQuestMark(static_cast<int8_t>(in.Byte()) % 4);
    ReadOrder(*s, in);
    s->ChangeAction(in.Byte() % 5);

    const RECT view{0, 0, 1024, 768};
    const int steps = 1 + in.Byte() % 48;
    for (int i = 0; i < steps && s->GetOwner(); ++i) {
        const uint8_t change = in.Byte();
        if (change & 0x80) s->ChangeAction(change % 5);
        if (change & 0x40) ReadOrder(*s, in);
        if (change & 0x20) me->ChangeAction(in.Byte() % 4);
        s->Process(view);
        s->DrawSeance(view);
    }
    s->Reset();
    s->ReleaseAura();
    other->m_bActive = false;
    for (jObject_Effect& e : w->project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    g_pMyPlayer = nullptr;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Four actions of two frames (delay 1, effect ids 8040 and 8001); a local owner walking; an
    // order of kind 1 in attack set-up A, then B.
    std::vector<uint8_t> s;
    s.push_back(4);
    for (int a = 0; a < 4; ++a) {
        s.push_back(2);
        s.insert(s.end(), {1, 0x68, 0x1F, 1, 0x41, 0x1F});
    }
    s.insert(s.end(), {1, 1, 0, 0, 0xF4, 0x01, 0x40, 0x01, 1, 2, 3, 1, 0x2C, 0x01, 0x40, 0x01, 0});
    s.insert(s.end(), {0, 2, 7, 0, 0, 1, 1, 0x10, 0x27, 1, 1, 0});
    s.insert(s.end(), {1, 5, 4, 0x13, 0x27, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                       0x68, 0x1F, 0x72, 0x1F, 2, 3, 4, 0, 3, 1, 100, 0, 0, 0, 2, 30});
    for (int i = 0; i < 30; ++i) s.push_back(static_cast<uint8_t>(i * 37));
    out->push_back(s);
    std::vector<uint8_t> t = s;
    t[t.size() - 33] = 3;  // another action to start in
    out->push_back(t);
}
