// The jump key of the stage's keyboard: the plain jump, the high jump of the jump skill with its
// mana cost, and the double jump from the first jump with its cost and request.
#include <cstdint>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "features/CTutorial.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kJumpActionHigh = 11;  // held with the jump key: the high jump

// The entry of a learned-skill list (its storage, whichever skill set is active); null outside it.
_SKILL_INFO* JumpSkillAt(int list, int index) {
    int capacity = 0;
    _SKILL_INFO* entries = g_MyInfoState.SkillList(list, &capacity);
    return entries && index >= 0 && index < capacity ? &entries[index] : nullptr;
}

// The index of the skill id among the first `count` entries of a list; -1 for none.
int JumpSkillIndex(int list, int skillId, int count) {
    for (int i = 0; i < count; ++i) {
        const _SKILL_INFO* s = JumpSkillAt(list, i);
        if (s && s->nSkillID == skillId) return i;
    }
    return -1;
}

// The index of a learned skill record among the ten entries of a list; -1 when it is not there.
int JumpIndexOf(int list, const _SKILL_INFO* skill) {
    for (int i = 0; skill && i < 10; ++i)
        if (JumpSkillAt(list, i) == skill) return i;
    return -1;
}

// The kind of the first unexpired decoration on page 4 (1-16), 0 for none.
int JumpWornDecorationKind() {
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[3]) {
        if (it.byFlag != 0) continue;
        if (const int32_t kind = MyInfoState::GetDecorationOfItem(it.nItemID); kind > 0) return kind;
    }
    return 0;
}

bool JumpSkillOn(int32_t skillId) {
    const _SKILL_INFO* s = g_MyInfoState.FindSkill(skillId);
    return s && s->bValue3;
}

// Mana never goes below 0.
void JumpSpendMana(int32_t remaining) { g_MyInfoState.m_nMP = remaining < 0 ? 0 : remaining; }

bool JumpPressed(bool reversed) {
    const cInputLayer* in = g_pInputLayer;
    if (!in) return false;
    return reversed ? in->IsKeyPressed(0xD0) || in->IsJoyDirectionPressed(1)
                    : in->IsKeyPressed(0xC8) || in->IsJoyDirectionPressed(0);
}

bool JumpRedLine(int textId) {
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600);
    return true;
}

}  // namespace

void MyStage::ProcessJumpKey(jObject_MyPlayer& p) {
    if (m_KeyGame.byForm == 70) {
        g_SystemMsg.AddGMMsg(GetStringText(1073109), 255, 255, 255, 1000);
        return;
    }
    if (p.m_nBusyValue != 0 || p.m_nActionPhase != 0 || m_KeyPlayer.nDefence != 0) return;
    const int state = p.m_nRideState;
    if (state == 0 && p.m_fSpeed == 0.0f && g_pInputLayer && g_pInputLayer->IsActionDown(kJumpActionHigh)) {
        StartHighJump(p);
        return;
    }
    if (state == 0) {
        p.SetSpeed(-g_MyInfoState.GetJumpPower());
        p.SetJumpState(1);
        return;
    }
    if (state == 1) StartDoubleJump(p);
}

void MyStage::StartHighJump(jObject_MyPlayer& p) {
    const bool battle = IsWhisperOfMonsterField(g_nTheme, g_nStage);
    if (g_nTheme == 0 || battle || m_bCashShopOpen) {
        p.SetSpeed(g_nTheme != 0 && battle ? -38.0f : -36.0f);
        p.SetJumpState(2);
        return;
    }
    const bool mounted = m_KeyPlayer.bMounted != 0;
    const int list = mounted ? 5 : 0;
    const int index = mounted ? JumpSkillIndex(5, 102, 10) : JumpSkillIndex(0, 2, 10);
    const _SKILL_INFO* skill = JumpSkillAt(list, index);
    if (!skill || skill->nSkillID <= 0) return;
    int level = skill->cLevel;
    if (g_MyInfoState.HasDecorationItem()) level += 2;
    const SkillDataRec* record = g_M000011Tbl.Find(skill->nSkillID);
    if (!record) return;
    const float cost = SkillRowValue(skill->nSkillID, 0, level);
    const int decoration = JumpWornDecorationKind();
    const bool special = g_nTheme == 1 && g_nStage == 96;
    // The cost of the plain high jump: on list 0 with the skill's own level.
    auto charge = [&]() {
        JumpSpendMana(g_MyInfoState.m_nMP - static_cast<int32_t>(cost));
        g_FieldServer.SendReq118(0, static_cast<uint8_t>(index),
                                 static_cast<uint8_t>(g_MyInfoState.GetSkillLevelAt(0, index)),
                                 record->byHitCount, 0, 0);
    };
    bool unmountedOnly = false;
    if (static_cast<float>(g_MyInfoState.m_nMP) >= cost || decoration > 0) {
        if (!mounted && decoration <= 0 && g_byMyPcBangType != 2 && !special) charge();
    } else if (!mounted) {
        const int portal = m_KeyGame.nLoginPortalKind;
        if (portal == 0 || (portal == 1 && m_KeyGame.bGmSkillUse)) {
            g_SystemMsg.AddMsg(GetStringText(1062004), 255, 50, 50, 1600);
            return;
        }
        if (portal != 1) return;
        if (decoration == 0 && g_byMyPcBangType != 2 && !special) charge();
        unmountedOnly = true;
    }
    if (mounted) {
        p.SetJumpState(JumpSkillOn(114) ? 7 : 2);
        p.SetSpeed(-static_cast<float>(level - 1 + 36));
        return;
    }
    p.SetJumpState(!unmountedOnly && JumpSkillOn(40001) ? 7 : 2);
    int rise = (level - 1) * 2 + 27;
    if (level == 5) ++rise;
    if (level == 7) --rise;
    p.SetSpeed(-static_cast<float>(rise));
}

void MyStage::StartDoubleJump(jObject_MyPlayer& p) {
    const bool mounted = m_KeyPlayer.bMounted != 0;
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        p.SetSpeed(mounted ? -24.0f : -20.0f);
        p.SetJumpState(6);
        return;
    }
    _SKILL_INFO* skill = mounted ? g_MyInfoState.FindSkill(107) : g_MyInfoState.FindDoubleJumpSkill();
    if (!skill || m_KeyPlayer.bDoubleJumpLock) return;
    if (!mounted && !skill->bValue3) return;
    const SkillDataRec* record = g_M000011Tbl.Find(skill->nSkillID);
    if (!record) return;
    if (!mounted) {
        if (m_KeyGame.nJobNext != record->b1 - 1) return;
        if (g_nTheme == 102 && ((g_nStage >= 51 && g_nStage <= 58) || (g_nStage >= 61 && g_nStage <= 64))) {
            JumpRedLine(1090073);
            return;
        }
    }
    const int list = mounted ? 5 : 2;
    const int level = skill->cLevel;
    const float cost = SkillRowValue(skill->nSkillID, 0, level);
    const bool free = m_KeyPlayer.byFreeCast > 0 || g_byMyPcBangType == 2;
    if (static_cast<float>(g_MyInfoState.m_nMP) < cost && !free) return;
    // The request names the skill by its entry of the list: a skill kept elsewhere is refused.
    const int index = JumpIndexOf(list, skill);
    if (index < 0) {
        g_Log.Write("double jump refused: skill %d is not in list %d", skill->nSkillID, list);
        return;
    }
    if (!free) {
        JumpSpendMana(static_cast<int32_t>(static_cast<float>(g_MyInfoState.m_nMP) - cost));
        g_FieldServer.SendReq118(static_cast<uint8_t>(list), static_cast<uint8_t>(index),
                                 static_cast<uint8_t>(level), record->byHitCount, skill->bValue3 ? 1 : 0, 0);
    }
    p.SetSpeed(SkillRowValue(skill->nSkillID, 1, level));
    p.SetJumpState(6);
}

// The jump and walking part of section 16: a step with the jump key does no walking.
bool MyStage::ProcessJumpAndWalkKeys(jObject_MyPlayer* player) {
    if (!player) return true;
    jObject_MyPlayer& p = *player;
    // The tutorial's lock on the moving keys stops both jumping and walking.
    if (TutorialKeysLocked(kTutorialMoveKeys)) return false;
    const uint8_t form = m_KeyGame.byForm;
    if (JumpPressed(form == 4 || form == 12)) {
        ProcessJumpKey(p);
        return false;
    }
    return ProcessWalkKeys(p);
}
