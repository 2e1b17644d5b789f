// The stage's creators by kind on arbitrary kinds, ids, styles, values, times and levels: the
// input fills monster, pet, Seance and player slots (ids, kinds, levels, actions, places), then
// calls the character, monster, pet and Seance creators, the floating numbers and the table
// effects in any order with the switches (hidden effects, theme, grade, local player) changing
// between them. Nothing may read out of a pool or a table, or crash, whatever the values.
#include <cstdint>
#include <set>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzPools.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/CParticleManager.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/EffectPacks.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/ScrambledFileWriter.h"
#include "ui/ChatLine.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct World {
    jProject project;
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    jObject_Player owners[4];
    packfix::ScopedPacks packs;
    CParticleManager particles;
    fixture::EffectArt art = fixture::UniformEffectArt({3, 2}, 2, 16);
    // The slots this input placed in the pools.
    std::set<const jObject*> placed;
    World() {
        map.SetBounds(RECT{0, 0, 3000, 2000});
        project.m_pMap = &map;
        stage.m_bLoaded = true;
        me.m_nServerId = 7;
        packs.AddEffectRanges();
        packs.AddNumberPieces();
        particles.Start();
        for (int i = 0; i < 4; ++i) owners[i].m_nServerId = 40 + i;
        SkillDataRec a, b;
        a.id = 9001;
        b.id = 9004;
        a.effects.resize(1);
        const auto bytes = fixture::SkillDataFile({a, b});
        g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
        // Every slot starts from a reset, as those an input used leave it.
        ResetPools(true);
    }
    // The creators' lookups walk these pools, so their ResetAll reset every slot: the 250
    // players' resets alone took over half of each input. Only the slots this input placed,
    // and those left in use or with a kind, can have changed.
    void ResetPools(bool all = false) {
        vdfuzz::ResetTouched(project.m_Pets, placed, all);
        vdfuzz::ResetTouched(project.m_Seances, placed, all);
        vdfuzz::ResetTouched(project.m_Monsters, placed, all);
        vdfuzz::ResetTouched(project.m_Players, placed, all);
        placed.clear();
    }
    ~World() { project.m_pMap = nullptr; }
};

// A kind inside one of the creators' ranges most of the time, else any int.
int Kind(vdfuzz::Bytes& in) {
    static constexpr int kBases[] = {178, 2001, 3001, 4001, 5001, 6001, 8000, 400};
    const uint8_t pick = in.Byte();
    if (pick >= 8 * 30) {
        int32_t any = 0;
        in.Take(any);
        return any;
    }
    return kBases[pick % 8] + in.U16() % 1001 - 1;
}

int Coord(vdfuzz::Bytes& in) { return static_cast<int16_t>(in.U16()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    vdfuzz::Bytes in{data, size};
    g_pProject = &w.project;
    g_pParticleManager = &w.particles;
    g_nMyPlayerIndex = 7;
    MyStage& s = w.stage;
    s.m_pMyPlayer = &w.me;
    w.me.SetPos(in.U16() % 3000, in.U16() % 2000);
    w.me.m_chWarSide = static_cast<int8_t>(in.Byte());
    // Monsters, pets, Seances and players: up to eight of each, any id, kind, level and action.
    for (int n = in.Byte() % 9; n > 0; --n) {
        jObject_Monster* m = w.project.GetMonster(in.Byte() % jProject::kMonsters);
        w.placed.insert(m);
        m->m_bActive = in.Byte() & 1;
        m->m_nServerId = static_cast<int16_t>(in.U16());
        m->SetPos(Coord(in), Coord(in));
        m->SetDirection(in.Byte() & 1 ? 1 : -1);
        m->m_byLayer = in.Byte();
    }
    for (int n = in.Byte() % 9; n > 0; --n) {
        jObject_PET* p = w.project.m_Pets.Get(in.Byte() % jProject::kPets);
        w.placed.insert(p);
        fixture::Dress(*p, w.art);
        p->m_bActive = in.Byte() & 1;
        p->m_pOwner = in.Byte() & 1 ? &w.owners[in.Byte() % 4] : nullptr;
        p->m_nKind = 9210000 + in.U16() % 2100;
        p->m_cLevel.Set(in.Byte());
        p->ChangeAction(in.Byte() % 3 + 5);
        p->SetPos(Coord(in), Coord(in));
    }
    for (int n = in.Byte() % 9; n > 0; --n) {
        jObject_Seance* e = w.project.m_Seances.Get(in.Byte() % jProject::kSeances);
        w.placed.insert(e);
        fixture::Dress(*e, w.art);
        e->m_bActive = in.Byte() & 1;
        e->m_pOwner = in.Byte() & 1 ? &w.owners[in.Byte() % 4] : nullptr;
        e->m_nKind = 6810000 + in.U16() % 21000;
        e->ChangeAction(in.Byte() % 3 + 1);
        e->SetPos(Coord(in), Coord(in));
    }
    for (int n = in.Byte() % 9; n > 0; --n) {
        jObject_Player* p = w.project.GetPlayer(in.Byte() % jProject::kPlayers);
        w.placed.insert(p);
        p->m_bActive = in.Byte() & 1;
        p->m_nServerId = 40 + in.Byte() % 6;
        p->m_nSideId = static_cast<int8_t>(in.Byte());
    }
    while (in.n > 0) {
        const uint8_t op = in.Byte();
        const int owner = 38 + in.Byte() % 8;
        const int8_t direction = static_cast<int8_t>(in.Byte());
        const uint8_t layer = in.Byte();
        switch (op % 11) {
        case 0: s.CreateCharEffect(owner == 38 ? -1 : owner, Kind(in), Coord(in), Coord(in), direction, layer, in.Byte(), in.Byte()); break;
        case 1: s.CreateCharEffectEx(owner, Kind(in), Coord(in), Coord(in), in.Byte(), layer); break;
        case 2: s.CreatePlainEffect(owner, Kind(in), Coord(in), Coord(in), direction, layer); break;
        case 3: s.CreateMonsterEffect(static_cast<int16_t>(in.U16()), Kind(in), owner); break;
        case 4: s.CreatePetAttackEffect(owner, Kind(in), layer); break;
        case 5: s.CreateSeanceAttackEffect(owner, Kind(in), layer); break;
        case 6: s.CreatePetOtherEffect(Kind(in)); break;
        case 7: {
            int32_t value = 0;
            in.Take(value);
            const int style = static_cast<int8_t>(in.Byte());
            s.ShowDamageNumber(style, value, Coord(in), Coord(in), layer, static_cast<int8_t>(in.Byte()) * 0.5f,
                               static_cast<int8_t>(in.Byte()) * 0.5f, in.Byte());
            break;
        }
        case 8: {
            static constexpr int kIds[] = {9001, 9004, 9002, 0, -1, 12345};
            jObject* who = owner < 40 ? static_cast<jObject*>(&w.me) : owner < 44 ? &w.owners[owner - 40] : nullptr;
            w.owners[owner % 4].SetPos(Coord(in), Coord(in));
            s.SpawnTableEffect(who, kIds[in.Byte() % 6], static_cast<int8_t>(in.Byte()));
            break;
        }
        case 9:
            g_bEffectHide = in.Byte() & 1;
            g_nTheme = in.Byte() % 3;
            g_nAccountGrade = in.Byte() % 5;
            break;
        default:
            s.m_pMyPlayer = s.m_pMyPlayer ? nullptr : &w.me;
            for (jObject_Effect& e : w.project.m_Effects) e.m_bActive = in.Byte() & 1 ? e.m_bActive : false;
            break;
        }
    }
    w.particles.Clear();
    w.project.m_Effects.ResetAll();
    w.ResetPools();
    g_bEffectHide = false;
    g_nTheme = 0;
    g_nAccountGrade = 0;
    g_pParticleManager = nullptr;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The local player at (300, 300), a monster 12 and an owned pet and Seance near it, then one
    // call of each creator, a number, both table effects and the switches.
    std::vector<uint8_t> seed = {0x2C, 0x01, 0x2C, 0x01, 1};
    seed.insert(seed.end(), {1, 3, 1, 12, 0, 0x40, 0x01, 0x2C, 0x01, 1, 1});
    seed.insert(seed.end(), {1, 0, 1, 1, 1, 0x0B, 0x00, 6, 6, 0x36, 0x01, 0x2C, 0x01});
    seed.insert(seed.end(), {1, 0, 1, 1, 2, 0x01, 0x00, 2, 0x36, 0x01, 0x2C, 0x01});
    seed.insert(seed.end(), {1, 2, 1, 41, 3});
    const std::vector<std::vector<uint8_t>> calls = {
        {0, 2, 1, 1, 1, 0x67, 0x00, 0x2C, 0x01, 0x2C, 0x01, 0, 1},
        {1, 2, 1, 1, 1, 0x0F, 0x02, 0x2C, 0x01, 0x2C, 0x01, 1},
        {3, 2, 1, 1, 2, 0x1D, 0x00, 12, 0},
        {4, 3, 1, 1, 3, 2, 0x00},
        {5, 3, 1, 1, 6, 0x10, 0x00},
        {6, 0, 1, 1, 4, 3, 0x00},
        {7, 0, 1, 1, 0x40, 0xE2, 0x01, 0x00, 5, 0xF4, 0x01, 0x2C, 0x01, 0xF0, 0xEC, 2},
        {8, 3, 1, 1, 0x2C, 0x01, 0x2C, 0x01, 0, 3},
        {8, 0, 1, 1, 0x2C, 0x01, 0x2C, 0x01, 1, 2},
        {9, 0, 1, 1, 1, 0, 1},
        {10, 0, 1, 1, 0},
    };
    for (const auto& c : calls) seed.insert(seed.end(), c.begin(), c.end());
    out->push_back(seed);
}
