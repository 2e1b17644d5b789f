// Whether an element's extra effect takes hold: the rate of the element and level from the
// property data, scaled by the relation record's success percent, and for a weapon the
// defender's resistance; an element hit on the local player then leaves its condition.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/AccountGrade.h"
#include "core/TextUtil.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "game/SkillElementRules.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "tables/TblRecords.h"
#include "ui/ChatLine.h"

namespace {

constexpr int kRateScale = 10000;

int Roll10000() { return plat::Rand() % kRateScale + 1; }

// Values from the data shown in a developer line, held in the int range.
int ShownInt(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

void DeveloperLine(const char16_t* format, int a, int b, int c, int d, int red, int green, int blue) {
    const int args[4] = {a, b, c, d};
    char16_t line[96];
    FormatWithInts(line, 96, format, args, 4);
    g_SystemMsg.AddMsg(line, red, green, blue, 1600);
}

struct Roll {
    bool success = false;
    int r = 0, ec = 100, rate = 0, m = 0;
};

// Steps 3 and 4 of both rolls: the success percent of the record (100 without one) times the
// element's rate, against a roll of 1-10000.
Roll RollRate(uint32_t rate, const ElementLookup& found, int percentField) {
    Roll out;
    const uint32_t ec = found.record ? static_cast<uint32_t>(ElementRelationField(*found.record, percentField)) : 100u;
    out.r = Roll10000();
    const float m = static_cast<float>(ec) / 100.0f * static_cast<float>(rate);
    out.success = static_cast<float>(out.r) <= m;
    out.ec = ShownInt(ec), out.rate = ShownInt(rate), out.m = ShownInt(m);
    return out;
}

}  // namespace

bool CItemProperty::WeaponPropertyRoll(int element, int level, int defenderElement, int defenderLevel) {
    // Only the weapon rows 1-5 at a level the file holds have a rate.
    if (element < 1 || element > 5 || !m_Rates.Has(element, level)) return false;
    m_nActiveKind = element, m_nActiveLevel = level;
    const ElementLookup found = FindElementRelation(element, level, defenderElement, defenderLevel);
    int64_t resist = 0;
    if (found.record && found.relation == ElementPairRelation::Disadvantage)
        resist = int64_t{ElementRelationField(*found.record, 6)} * 100;
    Roll roll = RollRate(m_Rates.Rate(element, level), found, 3);
    bool resisted = false;
    int r2 = 0;
    if (roll.success && resist != 0) {
        r2 = Roll10000();
        resisted = r2 <= resist;
        if (resisted) roll.success = false;
    }
    if (IsGameMaster()) {
        DeveloperLine(u"W R[%d/10000]<=EqER[%d]*EC[%d]/100=%d", roll.r, roll.rate, roll.ec, roll.m, 0, 255, 0);
        if (resisted) {
            g_SystemMsg.AddMsg(u"상대방 속성공격 저항", 0, 255, 0, 1600);
            const int shownResist = ShownInt(static_cast<double>(resist));
            DeveloperLine(u"AR Reg[%d/10000] < RegR[%d]*100 = %d", shownResist, r2, shownResist / 100, 0, 0, 255, 255);
        }
        if (g_bWeaponPropertySuccess) return true;
    }
    return roll.success;
}

bool CItemProperty::ArmorPropertyRoll(int element, int level, int attackerElement, int attackerLevel) {
    if (element < 1 || element > 5 || !m_Rates.Has(element + 5, level)) return false;
    m_nActiveKind = element + 5, m_nActiveLevel = level;
    const ElementLookup found = FindElementRelation(element, level, attackerElement, attackerLevel, true);
    const Roll roll = RollRate(m_Rates.Rate(element + 5, level), found, 4);
    if (IsGameMaster()) {
        DeveloperLine(u"A R[%d/10000]<=EqER[%d]*EC[%d]/100=%d", roll.r, roll.rate, roll.ec, roll.m, 0, 255, 0);
        if (g_bArmorPropertySuccess) return true;
    }
    return roll.success;
}

void CItemProperty::ApplyElementHitCondition(const jObject_Effect* hit) {
    if (!hit || hit->m_byAttribute == 0 || hit->m_byAttributeLevel == 0) return;
    const bool took = WeaponPropertyRoll(hit->m_byAttribute, hit->m_byAttributeLevel, g_MyInfoState.m_Combat.byAttrKind,
                                         g_MyInfoState.m_Combat.byAttrLevel);
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    if (!took) {
        me->m_sHitAttrCode = 0;
        return;
    }
    if (me->m_chCondition != 0) return;
    constexpr int kConditionOfElement[6] = {0, 11, 5, 4, 16, 17};
    const int condition = hit->m_byAttribute <= 5 ? kConditionOfElement[hit->m_byAttribute] : 0;
    me->SetPendingCondition(condition);
    if (condition == 16 || condition == 17) me->SetHitSkill(condition == 16 ? -978 : -979, 0);
    // Bit 7: the element's alternative effect.
    me->m_sHitAttrCode = 128;
}
