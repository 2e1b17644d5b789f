// The stage's icon bars, attach operations, player effect lists and skill clock driven by a
// structured input: each operation byte picks an add or remove on a bar, a skill record
// written into any list (id, level, active flag, timer, cooldown), the mana, the form, the
// movement, the map, a clock step, an attach to any carrier or an effect added to a list. The
// ids come from the rule tables or straight from the input. After every operation no bar
// holds more icons than its time arrays, and every slot carries the id of its place.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Ids the rules name, so that inputs reach them often; an input may give any other.
constexpr int32_t kIds[] = {0,     1,     3,     4,     7,     1001,  10101, 10103, 10311, 13504, 13505, 10508,
                            11508, 21102, 21103, 21104, 31001, 33001, 41103, 51101, 51201, 53402, 61101, 61102,
                            62104, 63401, 103,   105,   108,   109,   3012,  40001, 777,   2011,  91018, 14310};

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    jObject_Player other;
    jObject_Monster monster;
    jObject_Seance seance;
    jObject_NPC npc;
    jObject_Effect host;
    CGUIDialog buffs{18621}, states{32100}, toggle{18609};
    World() {
        map.SetBounds(RECT{0, 0, 3000, 2000});
        project->m_pMap = &map;
        stage.m_bLoaded = true;
        for (CGUIDialog* d : {&buffs, &states, &toggle}) {
            d->SetVisible(true);
            g_GUIManager.m_Dialogs.Add(d);
        }
        std::vector<SkillDataRec> recs;
        for (int32_t id : kIds) {
            SkillDataRec r;
            r.id = id;
            for (int row = 0; row < 3; ++row) {
                SkillEffect fx;
                for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = static_cast<float>((row + 1) * (l + 1)) * 0.37f;
                r.effects.push_back(fx);
            }
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
    }
    ~World() {
        for (CGUIDialog* d : {&buffs, &states, &toggle}) {
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        project->m_pMap = nullptr;
    }
};

int32_t Id(vdfuzz::Bytes& in) {
    const uint8_t b = in.Byte();
    if (b & 0x80) {
        int32_t raw = 0;
        in.Take(raw);
        return raw;
    }
    return kIds[b % std::size(kIds)];
}

// A bar may never hold more icons than its time arrays, and after each operation every slot
// carries the id of its place.
void Check(CGUIDialog& d, int base, int capacity) {
    if (d.GetControlCount() > capacity) __builtin_trap();
    for (int i = 0; i < d.GetControlCount(); ++i)
        if (d.GetControlAt(i)->m_nID != base + i) __builtin_trap();
}

void Attach(World& w, vdfuzz::Bytes& in) {
    const int kind = Id(in), action = in.Byte() % 4;
    MyStage& s = w.stage;
    switch (in.Byte() % 14) {
        case 0: s.AttachMyPlayerEffect(&w.me, nullptr, nullptr, kind, action, true); break;
        case 1: s.AttachMyPlayerEffect(&w.me, nullptr, nullptr, kind, action, false); break;
        case 2: s.AttachPlayerEffect(&w.other, nullptr, nullptr, kind, action, in.Byte() & 1); break;
        case 3: s.AttachMyPlayerExtraEffect(&w.me, nullptr, nullptr, kind, action); break;
        case 4: s.AttachPlayerExtraEffect(&w.other, nullptr, nullptr, kind, action); break;
        case 5: s.AttachMyPlayerEmoticon(&w.me, nullptr, nullptr, kind, action); break;
        case 6: s.AttachMyPlayerMapObject(&w.me, kind, action); break;
        case 7: s.AttachMonsterStatusEffect(&w.monster, nullptr, nullptr, kind, action); break;
        case 8: s.AttachMonsterOverlayEffect(&w.monster, nullptr, nullptr, kind, action, in.Byte()); break;
        case 9: AttachCharacterEffect(&w.host, nullptr, nullptr, kind, action); break;
        case 10: s.AttachSeanceEffect(&w.seance, nullptr, nullptr, kind, action); break;
        case 11: s.AttachSeanceMark(&w.seance, nullptr, nullptr, kind, action); break;
        case 12: s.AttachNpcMark(&w.npc, nullptr, nullptr, kind, action); break;
        default:
            if (in.Byte() & 1)
                s.AddPlayerEffect(&w.other, nullptr, nullptr, kind, action);
            else
                AddMyPlayerEffect(&w.me, nullptr, nullptr, kind, action);
            break;
    }
}

void WriteSkill(vdfuzz::Bytes& in) {
    const int k = in.Byte() % MyInfoState::kSkillLists;
    const MyInfoState::SkillListRow& row = MyInfoState::kSkillListRows[k];
    _SKILL_INFO& s = g_MyInfoState.m_aSkillList[row.nOffset + in.Byte() % row.nCapacity];
    s.nSkillID = Id(in);
    s.cLevel = static_cast<int8_t>(in.Byte());
    s.bValue3 = in.Byte() & 1;
    s.nBuffTime = static_cast<int16_t>(in.U16());
    s.nCoolTime = static_cast<int16_t>(in.U16());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    vdfuzz::Bytes in{data, size};
    g_pProject = w.project.get();
    g_MyInfoState.~MyInfoState();
    new (&g_MyInfoState) MyInfoState();
    g_MyInfoState.m_bLoaded = true;
    MyStage& s = w.stage;
    s.m_pMyPlayer = &w.me;

    for (int op = 0; op < 256 && in.n; ++op) {
        const uint8_t code = in.Byte();
        switch (code % 16) {
            case 0: s.AddBuffIcon(Id(in), static_cast<int16_t>(in.U16())); break;
            case 1: s.RemoveBuffIcon(Id(in)); break;
            case 2: s.AddSkillStateIcon(Id(in), static_cast<int16_t>(in.U16())); break;
            case 3: s.RemoveSkillStateIcon(Id(in)); break;
            case 4: s.AddIconBar2Icon(Id(in)); break;
            case 5: s.RemoveIconBar2Icon(Id(in)); break;
            case 6: (void)s.HasBuffIcon(Id(in)); break;
            case 7: WriteSkill(in); break;
            case 8: g_MyInfoState.m_nMP = static_cast<int16_t>(in.U16()); break;
            case 9: w.me.m_bMusaForm = in.Byte() & 1; break;
            case 10: w.me.m_fSpeed = static_cast<float>(in.Byte() % 8); break;
            case 11:
                g_nTheme = in.Byte();
                g_nStage = in.Byte();
                break;
            case 12: g_MyInfoState.m_nCurrentSkillID = Id(in); break;
            case 13: s.m_pMyPlayer = (in.Byte() & 1) ? &w.me : nullptr; break;
            case 14: Attach(w, in); break;
            default:
                for (int n = in.Byte() % 8; n >= 0; --n) s.UpdateBuffTimers();
                break;
        }
        Check(w.buffs, 18622, MyStage::kBuffIcons);
        Check(w.states, 32101, MyStage::kSkillStateIcons);
        Check(w.toggle, 18610, kToggleBarControls);
    }

    for (CGUIDialog* d : {&w.buffs, &w.states, &w.toggle}) d->RemoveAllControls();
    w.me.ClearAttachedEffects();
    for (jObject_Effect* e : w.other.m_AttachedEffects) delete e;
    w.other.m_AttachedEffects.clear();
    delete w.me.m_pTimedEffect;
    w.me.m_pTimedEffect = nullptr;
    s.m_pMyPlayer = nullptr;
    g_nTheme = g_nStage = 0;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Skill 1 on in list 0 with a short timer, the player moving, mana 25, three buffs and a
    // skill state, then a few clock steps and attaches.
    std::vector<uint8_t> seed = {7, 0, 0, 1, 3, 1, 2, 0, 0, 0, 8, 25, 0, 10, 3};
    seed.insert(seed.end(), {0, 8, 5, 0, 0, 32, 0, 0, 0, 34, 0, 0, 2, 22, 3, 0, 4, 1, 4, 31});
    seed.insert(seed.end(), {15, 5, 15, 3, 14, 10, 0, 0, 14, 10, 0, 8, 14, 3, 1, 13, 14, 3, 0, 13});
    out->push_back(seed);
    // Twenty-eight distinct buffs (raw ids) and eleven skill states, then a removal.
    std::vector<uint8_t> full;
    for (int i = 0; i < 28; ++i) full.insert(full.end(), {0, 0x80, static_cast<uint8_t>(i), 0x10, 0, 0, 5, 0});
    for (int i = 0; i < 11; ++i) full.insert(full.end(), {2, 0x80, static_cast<uint8_t>(i), 0x20, 0, 0, 0, 0});
    full.insert(full.end(), {1, 0x80, 0, 0x10, 0, 0, 15, 7});
    out->push_back(full);
}
