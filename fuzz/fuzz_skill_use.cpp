// The skill use of the local player on arbitrary learned records, skill data rows, levels,
// equipment and player states: the use from a slot (rules, execution, booking) and the
// execution alone, in a world of live monsters and players; then once more with the player's
// Seance in the world, its level, order and card step, the bonus skill, the player's level and
// maximum attack, the selected soul and the map's element.
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "FuzzBytes.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CVLMSoulPanel.h"
#include "features/CTeamMatch.h"
#include "game/SkillExecution.h"
#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "platform/Crt.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "stage/MyStageChoiceWindow.h"
#include "support/LocalPlayerWorld.h"
#include "support/ScrambledFileWriter.h"
#include "world/jProject.h"
#include "protocol/MessengerGuild.h"

namespace {

// Ids of every case family and their neighbours; the input may also give any id.
constexpr int32_t kIds[] = {1,     3,     4,     6,     7,     8,     9,     10,    91012, 103,   105,   106,
                            108,   111,   112,   113,   115,   1001,  1002,  1003,  31101, 31103, 31104, 31105,
                            31204, 31402, 31606, 32101, 32411, 33107, 33203, 33303, 10408, 91014, 2010,  5,
                            31110, 32111, 31209, 32209, 31501, 31502, 31505, 31508, 31510, 31511, 32504, 32508,
                            32509, 32510, 33111, 33102, 31208, 114,   31102, 31202, 31206, 32102, 32202, 32206,
                            31304, 32304, 31306, 32306, 31401, 32406, 31506, 32506, 31312, 32312, 33310, 33401,
                            21102, 21103, 21104, 21105, 22602, 22605, 23402, 23405, 23503, 23504, 21106, 23602,
                            10103, 10105, 10106, 10108, 10111, 10112, 10203, 10204, 10206, 10209, 10211, 10212,
                            10303, 10304, 10305, 10306, 10307, 10312, 10403, 10404, 10405, 10406, 10411, 10412,
                            10503, 10504, 10505, 10506, 10507, 10509, 10511, 10512, 10603, 10604, 10606, 10607,
                            10609, 10610, 11103, 11104, 11105, 11106, 11111, 11112, 11203, 11204, 11206, 11211,
                            11212, 11303, 11304, 11305, 11306, 11307, 11312, 11403, 11404, 11405, 11406, 11411,
                            11412, 11503, 11504, 11505, 11506, 11507, 11509, 11511, 11512, 13102, 13103, 13106,
                            13107, 13108, 13109, 13110, 13202, 13203, 13207, 13209, 13210, 13302, 13303, 13306,
                            13307, 13308, 13311, 13402, 13403, 13406, 13407, 13408, 13409, 13410, 13502, 13503,
                            13506, 13507, 13509, 13510, 13511, 13601, 13602, 13605, 13606, 13608, 13609, 14102,
                            14103, 14106, 14107, 14108, 14109, 14110, 14202, 14203, 14207, 14208, 14209, 14210,
                            14302, 14303, 14306, 14307, 14308, 14311, 14402, 14403, 14406, 14407, 14408, 14409,
                            14410, 14502, 14503, 14506, 14507, 14509, 14510, 14511, 40001, 92001,
                            // Ranges of ids, the next input byte picking one within.
                            -1, -2, -3, -4, -5, -6, -7};
// An input byte picks the id, and the seeds count their picks in a byte.
static_assert(sizeof kIds / sizeof kIds[0] < 256, "every id is within a byte's pick");

// The ranges the negative entries of kIds stand for: the soul skills with their group ids and
// the x8-x0 gaps, the Seance's skills and the ids around them, the last groups of job line 3
// with the gap before 33501, and the places 1-5 of the six groups of the three branches of job
// lines 4, 5 and 6.
int32_t IdInRange(int range, uint8_t b) {
    switch (range) {
    case -1: return 2010 + b % 38;
    case -2: return 3010 + b % 38;
    case -3: return 91000 + b % 20;
    case -4: return 33400 + b % 113;
    default: {
        const int line = 4 + (-range - 5);  // -5: 4, -6: 5, -7: 6
        const int v = b % 90;
        return (line * 10 + 1 + v / 30) * 1000 + (1 + v / 5 % 6) * 100 + 1 + v % 5;
    }
    }
}
// The soul items the panel may hold, and the bonus skills.
constexpr int32_t kSouls[] = {0, 8843801, 8843802, 8843903, 8843914, 7};
constexpr int32_t kBonusSkills[] = {0, 92001, 92004, 92006, 6920003};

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

// The active-skill bar (dialog 18609): its check box and slots 18610-18617, in the GUI
// manager's list for the whole run.
constexpr int kBarFirstSlot = 18610, kBarSlots = 8;
CGUIDialog& TheBar() {
    static CGUIDialog* bar = [] {
        auto* d = new CGUIDialog(18609);
        d->SetVisible(true);
        for (int i = 0; i < kBarSlots; ++i) d->AddSlot(kBarFirstSlot + i, 0, 0, 0, 24, 24, false);
        g_GUIManager.m_Dialogs.Add(d);
        return d;
    }();
    return *bar;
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
    if (id < 0) id = IdInRange(id, in.Byte());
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
    // The bonus skills' records beside it, so that a Seance skill finds its bonus row.
    std::vector<SkillDataRec> recs{rec};
    for (int32_t bonus : {92001, 92004})
        if (bonus != id) {
            SkillDataRec b = rec;
            b.id = bonus;
            recs.push_back(b);
        }
    const auto bytes = fixture::SkillDataFile(recs);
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
    // The map, the stage's action lock, the player's busy states, the gamble dialog, the team
    // match and the warp block that the use rules read; the active-skill bar's slots.
    static constexpr int kThemes[] = {2, 1, 10, 35, 100, 102, 110, 1500};
    g_nTheme = kThemes[in.Byte() % (sizeof kThemes / sizeof kThemes[0])];
    g_nStage = in.Byte() % 72;
    g_MyStage.m_nActionLock = in.Byte() % 4;
    me.m_byBusyA = in.Byte() % 4 == 0 ? in.Byte() : 0;
    me.m_byBusyB = in.Byte() % 4 == 0 ? in.Byte() : 0;
    me.m_nBusyC = in.Byte() % 4 == 0 ? static_cast<int8_t>(in.Byte()) : 0;
    // One wheel for the whole run, never freed: the GUI manager's list holds its dialog.
    if (!g_pGembleSystem) g_pGembleSystem = new CGembleSystem;
    g_pGembleSystem->Dialog().SetVisible(in.Byte() % 4 == 0);
    if (in.Byte() % 8 == 0) g_nTheme = 10, g_nStage = 21 + in.Byte() % 8;
    g_bWarpBlocked = in.Byte() % 4 == 0;
    CGUIDialog& bar = TheBar();
    for (int slot = 0; slot < kBarSlots; ++slot)
        if (CGUISlot* c = bar.GetSlot(kBarFirstSlot + slot)) c->m_nShownId = in.Byte() % 4 == 0 ? id : in.Byte();
    // The places and states job line 3's own rules read.
    g_MyStage.m_bPlayerCombat = in.Byte() % 4 == 0;
    g_nPetState = in.Byte() % 8 == 0 ? 1 : -1;
    g_nCastleWarState = in.Byte() % 4;
    g_nStateValueA = in.Byte() % 4;
    if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(in.Byte() & 1);
    me.m_fVerticalSpeed = in.Byte() % 4 == 0 ? 1.5f : 0.0f;
    plat::Srand(in.Byte());
    g_MyStage.UseSkill(list, index, in.Byte() & 1);
    // The execution alone, with a level the use would not pass on.
    _SKILL_INFO loose;
    loose.nSkillID = id;
    loose.cLevel = static_cast<int8_t>(in.Byte());
    if (const SkillDataRec* d = g_M000011Tbl.Find(id)) g_MyStage.ExecuteSkill(&loose, d, list, index, in.Byte() & 1);
    // The Seance beside the player, and the soul of soul mode.
    jObject_Seance* seance = g_pProject->m_Seances.Get(0);
    seance->Reset();
    const int savedIndex = g_nMyPlayerIndex, savedServerId = me.m_nServerId;
    g_nMyPlayerIndex = me.m_nServerId = 7;
    if (in.Byte() & 1) {
        seance->m_bActive = seance->m_bShow = true;
        seance->SetOwner(&me);
        seance->SetPos(me.GetX(), me.GetY());
        seance->SetDirection(in.Byte() & 1 ? 1 : -1);
    }
    seance->m_nOrder.Set(in.Byte() % 4 == 0 ? in.Byte() : 0);
    seance->m_cEffectAttr = in.Byte();
    me.m_byLevel = in.Byte();
    g_SeanceAlbum.m_aSlots[1].nStep = static_cast<int8_t>(in.Byte()) % 12;
    g_nSeanceBonusSkill = kBonusSkills[in.Byte() % (sizeof kBonusSkills / sizeof kBonusSkills[0])];
    int32_t attackMax = 0;
    if (in.Byte() % 4 == 0) in.Take(attackMax);
    else attackMax = in.U16();
    st.m_lAttackMax = attackMax;
    static const bool panelFilled = (g_VLMSoulPanel.Init(), true);
    (void)panelFilled;
    g_VLMSoulPanel.m_aSlot[0].nItemId = kSouls[in.Byte() % (sizeof kSouls / sizeof kSouls[0])];
    g_VLMSoulPanel.m_nSelected = in.Byte() % 15 - 1;
    g_VLMSoulPanel.m_bResonance = in.Byte() & 1;
    g_anThemeElement[g_nTheme] = static_cast<int8_t>(in.Byte()) % 8;
    const int bySeance = in.Byte() & 1;
    plat::Srand(in.Byte());
    if (const SkillDataRec* d = g_M000011Tbl.Find(id)) g_MyStage.ExecuteSkill(&loose, d, list, index, bySeance);
    g_MyStage.UseSkill(list, index, bySeance);
    seance->Reset();
    // The choice window of 91014 goes with the input, while the GUI manager that lists it lives.
    delete g_MyStage.m_pChoiceWindow;
    g_MyStage.m_pChoiceWindow = nullptr;
    g_anThemeElement[g_nTheme] = 0;
    g_nMyPlayerIndex = savedIndex;
    me.m_nServerId = savedServerId;
    w.Sweep();
    return 0;
}

namespace {

// The bytes of one input in the order the target reads them.
struct SeedWriter {
    std::vector<uint8_t> b;
    SeedWriter& Byte(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    SeedWriter& U16(int v) { return Byte(v & 0xFF).Byte(v >> 8 & 0xFF); }
    SeedWriter& I32(int32_t v) { return U16(v & 0xFFFF).U16(v >> 16 & 0xFFFF); }
};

// What the Seance and soul pass of a seed sets: the Seance out (facing right, no order), its
// level, the player's level and maximum attack, the card step, the bonus skill, the soul, the
// map's element, and whether the Seance is asked.
struct SeanceSeed {
    bool out = true;
    int seanceLevel = 40, level = 30, step = 0, bonus = 0, attackMax = 100;
    int soul = 2, selected = 0, resonance = 0, element = 0;
    bool bySeance = true;
};

// What a use-rule seed may change from a use that every rule lets through.
struct UseSeed {
    int32_t id;
    int theme = 0, stage = 1, actionLock = 0;
    int busyA = 0, busyC = 0;
    bool gamble = false, teamMatch = false, warpBlocked = false;
    int barSlot = -1;  // the slot of the active-skill bar that shows the id
    bool alt = false;  // soul mode
    SeanceSeed seance = {};
};

// The pick of kIds that gives the id, and the byte that picks it within its range (-1: none).
void PickOf(int32_t id, int* pick, int* within) {
    for (int p = 0; p < static_cast<int>(sizeof kIds / sizeof kIds[0]); ++p) {
        if (kIds[p] == id) {
            *pick = p, *within = -1;
            return;
        }
        if (kIds[p] < 0)
            for (int b = 0; b < 256; ++b)
                if (IdInRange(kIds[p], static_cast<uint8_t>(b)) == id) {
                    *pick = p, *within = b;
                    return;
                }
    }
    *pick = 0, *within = -1;
}

std::vector<uint8_t> UseRuleSeed(const UseSeed& u) {
    int pick = 0, within = -1;
    PickOf(u.id, &pick, &within);
    SeedWriter w;
    // Loaded, job 1, second job 0, no reach, faction 0, no guild war, the normal set (or soul
    // mode); HP and MP 100; attack 100-200; three charges.
    w.Byte(1).Byte(1).Byte(1).Byte(0).Byte(1).Byte(0).Byte(u.alt ? 1 : 0).U16(200).U16(200).U16(100).U16(200).Byte(3);
    // A sword, a dress, nothing in slots 17 and 21.
    w.Byte(100).I32(8010001).Byte(100).I32(8110001).Byte(200).Byte(200);
    // Free, standing inside the map, no lock state, no hold flags.
    w.Byte(1).Byte(1).Byte(0).Byte(1).Byte(0).U16(1000).U16(600).Byte(1).Byte(1).Byte(1).Byte(1);
    // The id and its record: job 1, weapon kind 0, three targets, no cooldown, a free row 0,
    // damage 150 % and no reach.
    w.Byte(pick);
    if (within >= 0) w.Byte(within);
    w.Byte(1).Byte(1).Byte(0).Byte(1).Byte(0).Byte(3).Byte(0).Byte(0);
    w.Byte(3);
    for (int v : {0, 15, 0}) w.Byte(5).Byte(0).Byte(v).Byte(0).Byte(0).Byte(v);
    // List 1, index 0, level 1, no cooldown, off.
    w.Byte(2).Byte(2).Byte(1).Byte(1).Byte(0);
    w.Byte(u.theme).Byte(u.stage).Byte(u.actionLock);
    w.Byte(u.busyA ? 0 : 1);
    if (u.busyA) w.Byte(u.busyA);
    w.Byte(1);
    w.Byte(u.busyC ? 0 : 1);
    if (u.busyC) w.Byte(u.busyC);
    w.Byte(u.gamble ? 0 : 1).Byte(u.teamMatch ? 0 : 1).Byte(u.warpBlocked ? 0 : 1);
    for (int slot = 0; slot < kBarSlots; ++slot) {
        if (slot == u.barSlot) {
            w.Byte(0);
        } else {
            w.Byte(1).Byte(0);
        }
    }
    // No player combat, pet state, castle war, state value or stance; standing on the ground.
    w.Byte(1).Byte(1).Byte(0).Byte(0).Byte(0).Byte(1);
    // The random seed, no card, the loose execution at level 1 without a card.
    w.Byte(7).Byte(0).Byte(1).Byte(0);
    const SeanceSeed& s = u.seance;
    w.Byte(s.out ? 1 : 0);
    if (s.out) w.Byte(1);
    w.Byte(1).Byte(s.seanceLevel).Byte(s.level).Byte(s.step).Byte(s.bonus).Byte(1).U16(s.attackMax);
    w.Byte(s.soul).Byte(s.selected + 1).Byte(s.resonance).Byte(s.element).Byte(s.bySeance ? 1 : 0).Byte(9);
    return w.b;
}

}  // namespace

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Uses that every rule lets through, then each rule of the stage and the return skill in
    // turn, and the active-skill bar's switches.
    const UseSeed uses[] = {
        {1002},
        {1002, 0, 1, 1},
        {1002, 0, 1, 2},
        {91014},
        {91014, 3, 0},                          // theme 35: a held map
        {91014, 1, 52},                         // theme 1, stage 52
        {91014, 0, 1, 0, 0, 0, false, true},    // a team match
        {91014, 0, 1, 0, 0, 0, false, false, true},
        {91014, 7, 1},                          // a dungeon theme
        {91014, 0, 1, 0, 1},                    // a busy counter
        {91014, 0, 1, 0, 0, -1},                // a busy value
        {91014, 0, 1, 0, 0, 0, true},           // the gamble dialog
        {1, 0, 1, 0, 0, 0, false, false, false, 2},
        {114, 0, 1, 0, 0, 0, false, false, false, 6},
        {1, 0, 1, 0, 0, 0, false, false, false, 0},  // only on the check box
        {114},
    };
    for (const UseSeed& u : uses) out->push_back(UseRuleSeed(u));
    // Every Seance skill with the card below and at step 5, each bonus, the level above and
    // below the Seance's, a running order and a maximum attack past the int range.
    for (int32_t id = 91000; id <= 91019; ++id) {
        UseSeed u{id};
        out->push_back(UseRuleSeed(u));
        u.seance.step = 5, u.seance.bonus = 1, u.seance.level = 50;
        out->push_back(UseRuleSeed(u));
        u.seance.step = 0, u.seance.bonus = 2, u.seance.attackMax = 5;
        out->push_back(UseRuleSeed(u));
    }
    // Every soul skill and its neighbours, in soul mode with the soul selected, on maps of no
    // element, of another and of a negative one, with and without the resonance.
    for (int32_t group : {2010, 3010})
        for (int32_t id = group; id < group + 38; ++id) {
            UseSeed u{id};
            u.alt = true;
            u.seance.bySeance = false;
            u.seance.element = id % 3 == 0 ? 0 : id % 3 == 1 ? 3 : 255;  // 255: -1
            u.seance.resonance = id & 1;
            out->push_back(UseRuleSeed(u));
        }
    // The last groups of job line 3 and the places of job lines 4, 5 and 6.
    for (int32_t id = 33400; id <= 33512; ++id) out->push_back(UseRuleSeed(UseSeed{id}));
    out->push_back(UseRuleSeed(UseSeed{40001}));
    for (int line = 4; line <= 6; ++line)
        for (int branch = 1; branch <= 3; ++branch)
            for (int group = 1; group <= 6; ++group)
                for (int place = 1; place <= 5; ++place)
                    out->push_back(UseRuleSeed(UseSeed{(line * 10 + branch) * 1000 + group * 100 + place}));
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
