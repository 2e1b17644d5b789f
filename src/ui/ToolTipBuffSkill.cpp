// The buff-bar icon's tooltip (an item buff's name, description and minutes left, or a skill's
// tooltip for a skill buff) and the skill tooltip (name, kind, weapon, counters, condition,
// description and the per-level values beside the next level's).
#include <bitset>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/TimedEffectMessages.h"
#include "stage/StageKeyLocks.h"
#include "tables/TblClasses.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipBox.h"
#include "ui/events/minigames/EventChoiceWindows.h"

using namespace tipbox;

namespace {

bool InBuffSkill(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The skill record's cells the tooltip reads: the kind flag (set: the second kind), the
// required weapon class (a signed byte) and the highest level.
bool SkillIsSecondKind(const SkillDataRec& r) { return r.t1; }
int SkillWeaponClass(const SkillDataRec& r) { return r.b4; }
int SkillMaxLevel(const SkillDataRec& r) { return r.t6; }

bool ShownBuffSkill(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

bool MouseOver(int id, bool visibleOnly) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && (!visibleOnly || d->IsVisible()) && d->ContainsPoint(MouseX(), MouseY());
}

// Buff items whose countdown is not a time the player can read.
bool ShowsNoMinutes(int32_t id) {
    return id == 8871713 || id == 8871714 || id == 8871717 || id == 8871718 || id == 8871723 || id == 8871724 ||
           InBuffSkill(id, 8871735, 8871739);
}

// The name of 647 that two buff items show, kept to its first two characters: the rest of an
// account name is nobody's business on a screen that may be shared.
const FixedText& MaskedName(FixedText& out, std::u16string_view name) {
    Untrusted(out, name.substr(0, name.size() < 2 ? name.size() : 2));
    for (size_t i = 2; i < name.size(); ++i) out.Append(u"*");
    return out;
}

struct WeaponClass {
    int32_t first, last;
};
// Classes 1-33 by the item ids of the weapons that carry them (inclusive).
constexpr WeaponClass kWeaponClasses[34] = {
    {7930000, 8089999},   {8010001, 8029999},   {8010001, 8019999},   {8020001, 8029999},   {8030001, 8049999},
    {8030001, 8039999},   {8040000, 8049999},   {8050000, 8069999},   {8050000, 8059999},   {8060000, 8069999},
    {8070001, 8089999},   {8070001, 8079999},   {8080001, 8089999},   {7930000, 7949999},   {7930000, 7939999},
    {7940000, 7949999},   {18020000, 18049999}, {18020000, 18029999}, {18040000, 18049999}, {18010000, 18089999},
    {18030011, 18039605}, {18080101, 18089605}, {18050000, 18069999}, {18050000, 18059999}, {18060000, 18069999},
    {17950000, 18079999}, {18070000, 18079999}, {17950000, 17959999}, {17940000, 18019999}, {18010000, 18019999},
    {17940000, 17949999}, {7910000, 7929999},   {7910000, 7919999},   {7920000, 7929999},
};
// The name texts of classes 1-33 follow this id (class 0's text is 101000).
constexpr int kWeaponClassNames = 101100;

bool WieldsClass(int cls) {
    const WeaponClass& c = kWeaponClasses[cls];
    for (int slot : {0, 21}) {
        const int32_t id = g_MyInfoState.m_aEquip[slot].nItemID;
        if (InBuffSkill(id, c.first, c.last)) return true;
    }
    return false;
}

// The attribute ids a skill's levels may carry that the attribute table lacks: each is logged
// once and skipped, never a message box in the middle of a frame.
std::bitset<65536> g_MissingAttrLogged;

const TB_SKILLATTRIBUTE* Attribute(uint16_t id) {
    const TB_SKILLATTRIBUTE* rec = g_pSkillAttrTbl ? g_pSkillAttrTbl->Find(id) : nullptr;
    if (!rec && !g_MissingAttrLogged.test(id)) {
        g_MissingAttrLogged.set(id);
        g_Log.Write("skill attribute %u is not in the attribute table; its line is skipped", unsigned{id});
    }
    return rec;
}

bool ShownForJob(const TB_SKILLATTRIBUTE& a, int job) {
    return a.byShow != 0 && ((static_cast<uint32_t>(a.wJobMask) >> (static_cast<unsigned>(job) & 31u)) & 1u) != 0;
}

// The value of one level; levels outside 1-40 have none.
bool LevelValue(const SkillEffect& e, int level, float& out) {
    if (level < 1 || level > kSkillLevels) return false;
    out = e.values[level - 1];
    return true;
}

int32_t Whole(float v) {
    // A value from the data file: NaN and out-of-range values are held, never a trapping cast.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

void AttributeLine(const SkillEffect& e, const char16_t* name, int valueLevel, int level, int maxLevel) {
    FixedText label, value, next;
    Fill(label, u"%s : ", {name});
    float v = 0;
    const bool have = LevelValue(e, valueLevel, v);
    if (have && e.kind == 73) Fill(value, u"  %0.1f", {static_cast<double>(v)});
    else if (have) Fill(value, u"%4d", {Whole(v)});
    Label(label.c_str(), kLabel);
    float nv = 0;
    // No next-level column past the levels the data holds.
    if (level < maxLevel && LevelValue(e, level + 1, nv)) {
        Label(value.c_str(), kWhite, kPlain);
        SetPenX(128);
        Label(label.c_str(), kLabel);
        Line(Fill(next, u"%d", {Whole(nv)}).c_str(), kRed);
    } else {
        Line(value.c_str(), kWhite);
    }
}

}  // namespace

void CToolTip::ShowBuffTip() {
    if (!ShownBuffSkill(18621)) return;
    for (int id : {11000, 12000, 10000, 71300, 800000})
        if (MouseOver(id, true)) return;
    if (MouseOver(15335, false)) return;
    const int mx = MouseX(), my = MouseY();
    const RECT& r = m_rcBuffIcon;
    if (mx < r.left || mx >= r.right || my < r.top || my >= r.bottom) {
        m_nBuffIconId = 0;
        m_nBuffSlotId = 0;
        return;
    }
    const int32_t id = m_nBuffIconId;
    const bool group7810 = InBuffSkill(id, 7810511, 7810525);
    const ItemRec8800000* rec = group7810 ? g_ItemManager.FindItem7810000(id) : g_ItemManager.FindItem8800000(id);
    if (rec && (group7810 || InBuffSkill(id, 8800000, 8909999))) {
        FixedText name, text, more;
        Font(5);
        Title(Untrusted(name, rec->name.s).c_str(), kName);
        Font(6);
        if (!group7810 && (id == 8871611 || id == 8871621)) {
            FixedText masked;
            FillText(text, id == 8871611 ? 1074038 : 1015492, {MaskedName(masked, g_szTimed647Name).c_str()});
            Line(text.c_str(), kBody);
            Line(Text(id == 8871611 ? 1074156 : 1015493), kBody);
        } else {
            Line(rec->description.s, kBody);
        }
        const int32_t minutes = GetBuffTime(id) / 40 / 60;
        if (group7810 || (minutes >= 0 && !ShowsNoMinutes(id)))
            Line(FillText(more, 1090088, {minutes + 1}).c_str(), kMinutes);
        if (!group7810) DeveloperSkillLine(id);
        Font(0);
        Draw(mx, my);
    }
    if (g_M000011Tbl.Find(id)) ShowSkillTip(id);
}

bool CToolTip::IsCountedSkill(int32_t skillId) const {
    const SkillDataRec* rec = g_M000011Tbl.Find(skillId);
    if (!rec) return false;
    for (const SkillEffect& e : rec->effects)
        if (e.kind == 12 || e.kind == 13 || e.kind == 31 || e.kind == 32) return true;
    return false;
}

void CToolTip::ShowSkillTip(int32_t skillId) {
    if (g_MyInfoState.m_nPlayerDisplayMode >= 1 || g_nEventChoiceRow >= 0 || g_bGmHideInterface || skillId < 1) return;
    if ((ShownBuffSkill(70692) || ShownBuffSkill(70712) || ShownBuffSkill(70773)) && (MouseOver(19000, false) || MouseOver(18609, false)))
        return;
    const SkillDataRec* rec = g_M000011Tbl.Find(skillId);
    if (!rec || !g_pMyPlayer) return;
    const bool soul = g_pMyPlayer->m_bSoul;
    const int mx = MouseX(), my = MouseY();
    FixedText t, label;
    SetWidth(250);
    Font(5);
    Title(Fill(t, u"%s ", {rec->name}).c_str(), kName);
    Font(6);
    if (soul) Line(Fill(t, u"%s ", {Text(1015344)}).c_str(), kNote);

    Label(Fill(label, u"%s ", {Text(220000)}).c_str(), kLabel);
    Line(Text(SkillIsSecondKind(*rec) ? 1090067 : 1090028), kRed);

    if (!soul) {
        Label(Fill(label, u"%s ", {Text(220003)}).c_str(), kLabel);
        const int cls = static_cast<int8_t>(SkillWeaponClass(*rec));
        if (cls <= 0) Line(Fill(t, u"%s ", {Text(101000)}).c_str(), kWhite);
        else if (cls <= 33) Line(Text(kWeaponClassNames + cls), WieldsClass(cls) ? kWhite : kRed);
        else Line(u"", kWhite);
    }

    const SkillCountPair* count = g_SkillCountTable.Find(skillId);
    if (count && count->count > 0 && SkillIsSecondKind(*rec) && IsCountedSkill(skillId)) {
        Label(Fill(label, u"%s ", {Text(220004)}).c_str(), kLabel);
        Line(Fill(t, u"%d", {count->count}).c_str(), kWhite);
    }

    const _SKILL_INFO* learned = g_MyInfoState.FindSkill(skillId);
    const int maxLevel = SkillMaxLevel(*rec);
    if (soul) {
        const CGUIDialog* skills = FindGameDialog(12000);
        if ((IsRadioChecked(skills, 12015) || IsRadioChecked(skills, 12016)) && learned) {
            Label(Fill(label, u"%s ", {Text(1015353)}).c_str(), kLabel);
            Line(Fill(t, u"%d / %d", {int{learned->cLevel}, maxLevel}).c_str(), kWhite);
        }
    } else if (rec->byHitExtra > 0) {
        Label(Fill(label, u"%s ", {Text(220005)}).c_str(), kLabel);
        const char16_t* name = g_pConditionTbl ? g_pConditionTbl->GetName(rec->byHitExtra) : u"NonData";
        Line(name ? name : u"", kWhite);
    }

    MovePen(2);
    Line(Fill(t, u"%s", {rec->description}).c_str(), kBody, kPlain);
    MovePen(2);

    if (!soul) {
        const int level = learned ? learned->cLevel : 0;
        FillText(t, 220007, {level});
        if (level < maxLevel && level < kSkillLevels) {
            Label(t.c_str(), kWhite, kPlain);
            SetPenX(128);
            Line(FillText(label, 220008, {level + 1}).c_str(), kRed);
        } else {
            Line(t.c_str(), kWhite);
        }
        // A buff-bar skill shows the values at the buff's own level.
        const int valueLevel = m_nBuffSlotId != 0 ? (learned ? learned->cValue2 : 0) : level;
        const int job = static_cast<int8_t>(g_MyInfoState.m_cJob1);
        for (const SkillEffect& e : rec->effects) {
            // An attribute line queues at most four pieces; the developer line needs one more.
            if (!HasRoom(5)) break;
            const TB_SKILLATTRIBUTE* a = Attribute(e.kind);
            if (!a || !ShownForJob(*a, job)) continue;
            const char16_t* name = g_pSkillAttrTbl->GetName(e.kind);
            AttributeLine(e, name ? name : u"", valueLevel, level, maxLevel);
        }
    }
    DeveloperSkillLine(skillId);
    Font(0);
    Draw(mx, my + 30);
}
