// The skill use of the local player on arbitrary learned records, skill data rows, levels,
// equipment and player states: the use from a slot (rules, execution, booking) and the
// execution alone, in a world of live monsters and players.
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "FuzzBytes.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/LocalPlayerWorld.h"
#include "support/ScrambledFileWriter.h"
#include "world/jProject.h"

namespace {

// Ids of every case family and their neighbours; the input may also give any id.
constexpr int32_t kIds[] = {1,     3,     4,     6,     7,     8,     9,     10,    91012, 103,   105,   106,
                            108,   111,   112,   113,   115,   1001,  1002,  1003,  31101, 31103, 31104, 31105,
                            31204, 31402, 31606, 32101, 32411, 33107, 33203, 33303, 10408, 91014, 2010,  5,
                            31110, 32111, 31209, 32209, 31501, 31502, 31505, 31508, 31510, 31511, 32504, 32508,
                            32509, 32510, 33111, 33102, 31208};

struct World {
    World() : world(64, 20, fixture::FloorRow(64, 10, 16), {4, 4}, "fz") {
        g_pProject = world.project.get();
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            m->m_bActive = m->m_bShow = true;
            m->m_nServerId = i;
            m->SetPos(400 + 20 * i, 335);
        }
        for (int i = 0; i < 40; ++i) {
            jObject_Player* o = g_pProject->GetPlayer(i);
            o->m_bActive = o->m_bShow = true;
            o->m_nServerId = 1000 + i;
            o->SetPos(300 + 15 * i, 335);
        }
        p = std::make_unique<jObject_MyPlayer>();
        p->m_pMotion = &world.motion;
        p->m_bActive = p->m_bShow = true;
        p->m_byLayer = 1;
        g_pMyPlayer = p.get();
        g_MyStage.m_pMyPlayer = p.get();
    }
    void Sweep() {
        for (int i = 0; i < jProject::kEffects; ++i)
            if (jObject_Effect* e = g_pProject->GetEffect(i); e->m_bActive) e->Reset();
    }
    fixture::LocalPlayerWorld world;
    std::unique_ptr<jObject_MyPlayer> p;
};

World& TheWorld() {
    static World* w = new World();
    return *w;
}

float Value(vdfuzz::Bytes& in) {
    // Small whole values mostly, now and then the raw bits of any float.
    const uint8_t form = in.Byte();
    if (form < 200) return static_cast<float>(static_cast<int8_t>(in.Byte())) * 10.0f;
    float f = 0.0f;
    in.Take(f);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = TheWorld();
    vdfuzz::Bytes in{data, size};
    MyInfoState& st = g_MyInfoState;
    st.~MyInfoState();
    new (&st) MyInfoState();
    st.m_bLoaded = in.Byte() % 8 != 0;
    st.m_cJob1 = static_cast<int8_t>(in.Byte() % 4);
    st.m_cJob2 = static_cast<int8_t>(in.Byte() % 3) - 1;
    st.m_byWeaponReach = in.Byte();
    st.m_cFaction = static_cast<int8_t>(in.Byte() % 4) - 1;
    st.m_nGuildWarState = in.Byte() % 3;
    st.m_bAltSkillSet = in.Byte() & 1;
    st.m_nHP = static_cast<int32_t>(in.U16()) - 100;
    st.m_nMP = static_cast<int32_t>(in.U16()) - 100;
    st.m_nMaxHP = st.m_nMaxMP = 30000;
    st.m_lAttackMin = in.U16(), st.m_lAttackMax = in.U16();
    st.m_nPipCount = in.Byte() % 6;
    for (int slot : {0, 1, 17, 21}) {
        int32_t item = 0;
        const uint8_t pick = in.Byte();
        if (pick < 64) item = 8000000 + static_cast<int32_t>(in.U16()) * 2;
        else if (pick < 128) in.Take(item);
        st.m_aEquip[slot].nItemID = item;
    }
    jObject_MyPlayer& me = *w.p;
    me.m_nMotionState = in.Byte() % 4 == 0 ? in.Byte() : 0;
    me.m_nSpellState = in.Byte() % 4 == 0 ? in.Byte() : 0;
    me.m_nRideState = in.Byte() % 4;
    me.m_nHitState = in.Byte() % 8 == 0;
    me.m_chCondition = in.Byte() % 40;
    me.SetPos(static_cast<double>(in.U16() % 2100), static_cast<double>(in.U16() % 700));
    me.m_nLockState = static_cast<int8_t>(in.Byte() % 8 == 0);
    for (uint8_t& h : me.m_abSkillHold) h = in.Byte() % 16 == 0;

    // The learned skill and its data record.
    int32_t id = kIds[in.Byte() % (sizeof kIds / sizeof kIds[0])];
    if (in.Byte() % 8 == 0) in.Take(id);
    SkillDataRec rec;
    rec.id = id;
    rec.b1 = in.Byte() % 4;
    rec.v2 = in.Byte() % 4;
    rec.v3 = static_cast<int8_t>(in.Byte() % 3) - 1;
    rec.b4 = in.Byte();
    rec.byHitCount = in.Byte();
    rec.f9 = Value(in);
    const int rows = in.Byte() % 8;
    for (int r = 0; r < rows; ++r) {
        SkillEffect fx;
        fx.kind = static_cast<uint16_t>(in.Byte() % 24);
        const float v = Value(in);
        for (float& x : fx.values) x = v;
        fx.values[in.Byte() % kSkillLevels] = Value(in);
        rec.effects.push_back(fx);
    }
    const auto bytes = fixture::SkillDataFile({rec});
    g_M000011Tbl = M000011Tbl();
    g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
    const int list = in.Byte() % 14 - 1;
    const int index = in.Byte() % 24 - 2;
    int capacity = 0;
    if (_SKILL_INFO* l = st.SkillList(list, &capacity); l && index >= 0 && index < capacity) {
        l[index].nSkillID = id;
        l[index].cLevel = static_cast<int8_t>(in.Byte());
        l[index].nCoolTime = in.Byte() % 4 == 0;
        l[index].bValue3 = in.Byte() & 1;
    }
    plat::Srand(in.Byte());
    g_MyStage.UseSkill(list, index, in.Byte() & 1);
    // The execution alone, with a level the use would not pass on.
    _SKILL_INFO loose;
    loose.nSkillID = id;
    loose.cLevel = static_cast<int8_t>(in.Byte());
    if (const SkillDataRec* d = g_M000011Tbl.Find(id)) g_MyStage.ExecuteSkill(&loose, d, list, index, in.Byte() & 1);
    w.Sweep();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // One seed per id of the table, the rest of the input zeros, then the same with a weapon,
    // values and three data rows.
    for (uint8_t pick = 0; pick < sizeof kIds / sizeof kIds[0]; ++pick) {
        std::vector<uint8_t> s(112, 0);
        s[0] = 1, s[1] = 1, s[2] = 1;
        s[7] = 200, s[9] = 200, s[11] = 100, s[13] = 200, s[15] = 3;
        s[16] = 10, s[17] = 5;
        s[40] = pick;
        out->push_back(s);
        for (size_t i = 41; i < s.size(); ++i) s[i] = static_cast<uint8_t>(i * 7);
        out->push_back(s);
    }
}
