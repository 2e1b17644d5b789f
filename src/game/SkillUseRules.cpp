// The one entry of the player's own skill requests: the use rules in their fixed order, the
// cost checks, then the execution, the booking and the state icons of a lasting skill.
#include <algorithm>
#include <initializer_list>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "data/M000011Tbl.h"
#include "features/CKBQuiz.h"
#include "features/CLottery.h"
#include "features/CQuestRuntimePanel.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "features/CItemProperty.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/MyInfoState.h"
#include "game/ReturnAllowedMap.h"
#include "game/SkillExecution.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/InterfaceHelpers.h"
#include "world/jProject.h"


namespace {

// The id groups of the use rules.
constexpr int32_t kP03[] = {21103, 21203, 21303, 21403, 21503, 21603, 22103, 22203, 22303,
                            22403, 22503, 22603, 23103, 23203, 23303, 23403, 23503};
// Each id in kP03 ends in 3, so the tier replaces the last digit: tier 4 of 21103 is 21104.
bool InTier(int32_t id, int tier) {
    for (int32_t p : kP03)
        if (id == p - 3 + tier) return true;
    return false;
}
bool IsP03(int32_t id) { return InTier(id, 3); }
bool IsP04(int32_t id) { return InTier(id, 4); }
bool IsP5(int32_t id) {
    // 51101 ... 53501: the P03 ids with 30000 added and the tier 1.
    for (int32_t p : kP03)
        if (id == p + 30000 - 2) return true;
    return false;
}
bool InList(int32_t id, std::initializer_list<int32_t> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// These ids skip the equipment and quest checks of the normal set. Ids 2, 4 and 7 are here but not
// in IsNoWeaponRule, so they still meet WeaponRefusal.
bool IsFreeGroup(int32_t id) { return (id >= 1 && id <= 4) || id == 7 || IsP03(id) || IsP04(id) || id == 40001 || IsP5(id); }
bool IsNoWeaponRule(int32_t id) { return id == 1 || id == 3 || IsP03(id) || IsP04(id) || id == 40001 || IsP5(id); }
// Waives only the rows of kind 0 and 1, the HP and MP costs; the other rows are still read.
bool IsNoCost(int32_t id) {
    return InList(id, {1, 3, 102, 103, 107, 108, 114, 40001}) || IsP03(id) || IsP04(id) || IsP5(id);
}
// These ids get their state icon even when their effects hold both kind 19 and kind 18.
bool IsKeepIcon(int32_t id) {
    return InList(id, {10110, 10205, 11110, 11207, 11208, 11408, 13208, 13310, 13408, 14208, 14310, 14408, 31102,
                       31202, 33203, 33206});
}
bool IsStageLock(int32_t id) { return InList(id, {115, 10308, 11308, 13309, 14309}); }

void Refuse(int text, int red = 255, int green = 50, int blue = 50, int life = 1600) {
    g_SystemMsg.AddMsg(GetStringText(text), red, green, blue, life);
}
void RefuseRed(int text) { Refuse(text, 255, 0, 0, 1600); }
void SkillUseRulesBox(const char16_t* text) { ShowMessageBox(text, 31102, true, 0, 0, 0, -1); }
void SkillUseRulesBox(int text) { SkillUseRulesBox(GetStringText(text)); }

bool IsTimedQuestMap() { return g_nTheme == 100 && (g_nStage == 41 || g_nStage == 42); }

// The weapon rule of the normal set.
int WeaponRefusal(int32_t w) {
    // Returns the text id of the refusal, or 0 when the weapon is accepted. For example 8090015
    // gives 1120021, while 8090100 falls between the groups and passes.
    if (w >= 8090011 && w <= 8090020) return 1120021;
    if ((w >= 8090111 && w <= 8090141) ||
        InList(w, {8090151, 8090161, 8090171, 8090172, 8090173, 8090181, 8090182, 8090183, 8090191, 8090192}))
        return 1090017;
    if (w >= 9300000 && w <= 9399999) return 1090071;
    return 0;
}

// A level outside the row gives cost 0 instead of reading past the values.
float CostAt(const SkillEffect& row, int level) {
    return level >= 1 && level <= kSkillLevels ? row.values[level - 1] : 0.0f;
}

}  // namespace

// Runs the rules in order and stops at the first that refuses, either silently or with one
// message, so moving a check changes which message the player sees. Costs are only compared here;
// ExecuteSkill must succeed before OnSkillUsed and the icons follow.
void MyStage::UseSkill(int list, int index, int card) {
    // Counted and recorded before any check, so refused requests show up here too.
    ++m_nUseSkillCalls;
    m_anLastUseSkill[0] = list, m_anLastUseSkill[1] = index, m_anLastUseSkill[2] = card;
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    MyInfoState& st = g_MyInfoState;
    _SKILL_INFO* s = st.GetSkillSlot(list, index);
    if (!s) return;
    const int32_t id = s->nSkillID;
    const int level = s->cLevel;
    if (g_pDisuseTbl && g_pDisuseTbl->IsDisused(id)) return;
    if (st.m_byCharState == 71) {
        g_SystemMsg.AddGMMsg(GetStringText(1015434), 255, 0, 0, 1600);
        return;
    }
    // An action that may not be interrupted holds every skill back.
    if (me->m_nActionHold > 0 || me->m_nLockState > 0) return;
    // Ids 1-4 stay usable on these stages.
    if (id > 4 && g_nTheme == 102 && ((g_nStage >= 51 && g_nStage <= 58) || (g_nStage >= 61 && g_nStage <= 64)))
        return RefuseRed(1090073);
    if (list == 7) {
        if (g_VLMSoulPanel.m_nSelected < 0) return RefuseRed(1020024);
        // Results other than 0, 2 and 3 let the use go on to the remaining rules.
        switch (g_VLMSoulPanel.CheckSkillUse(true, index)) {
            case 0: return RefuseRed(1081009);
            case 2: return RefuseRed(1052004);
            case 3: return RefuseRed(1052012);
            default: break;
        }
    }
    // The stage holds every skill back while its own action runs.
    if (m_nActionLock == 1) return;
    // In the halls of a running quiz only skill 1 may be used.
    const bool quizHall = (g_pOXQuiz && COXQuiz::IsQuizMap()) || (g_pKBQuiz && IsKBQuizMap());
    if (quizHall && id != 1) return;
    if (st.m_byCharState == 18 || st.m_byCharState == 26) return;
    // Each flag counts only in its own themes: the first for 1101-1110, the third for 1121-1131.
    if (IsStageLock(id) && ((m_abyEventFlags[0] == 3 && g_nTheme >= 1101 && g_nTheme <= 1110) ||
                            (m_abyEventFlags[2] == 3 && g_nTheme >= 1121 && g_nTheme <= 1131)))
        return SkillUseRulesBox(1090072);
    // A held skill: only the skill itself asks the server to go on; every other skill waits.
    constexpr int32_t kHeld[3] = {10408, 11208, 11408};
    // The first hold that is set decides and ends the request either way. With only the second
    // hold set, id 11208 sends its request and any other id is dropped.
    for (int i = 0; i < 3; ++i)
        if (me->m_abSkillHold[i]) {
            if (id == kHeld[i]) g_FieldServer.SendReq406(list, index);
            return;
        }
    // Tested after the holds, so a held skill can send its request even while its cooldown runs.
    if (s->nCoolTime > 0) return;
    if (me->GetAction() == 19) return;
    if (st.m_bAltSkillSet) {
        // On a Whisper of Monster field all the alternate set's rules below are skipped.
        if (!IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
            // With skill 107 learned below or above level 10, mode 6 blocks every id here; without
            // the skill the rule does not apply.
            const _SKILL_INFO* s107 = st.FindSkill(107);
            if (s107 && s107->cLevel != 10 && me->GetModeValue() == 6) return;
            if (!InList(id, {101, 102, 103, 107, 108})) {
                if (st.m_aEquip[17].nItemID == 0) return Refuse(1074120);
                if (g_pQuestRuntimePanel && g_pQuestRuntimePanel->IsRunning()) return Refuse(1010195);
                if (IsTimedQuestMap()) return Refuse(1010195, 255, 50, 50, 1000);
            }
        }
    } else {
        if (!IsFreeGroup(id)) {
            // The counterpart of the skill 107 rule above, judged by the first learned P03 skill
            // instead.
            const _SKILL_INFO* p03 = st.FindFirstP03Skill();
            if (p03 && p03->cLevel != 10 && me->GetModeValue() == 6) return;
            // Slots 0 and 1 must both be filled, and slot 0 is reported first when both are empty.
            if (st.m_aEquip[0].nItemID == 0) return Refuse(1022035);
            if (st.m_aEquip[1].nItemID == 0) return Refuse(1010080);
            const int32_t w = st.m_aEquip[0].nItemID;
            if (w == 9300011 || w == 9300031) return Refuse(1090045);
            if (g_pQuestRuntimePanel && g_pQuestRuntimePanel->IsRunning()) return Refuse(1010195);
            if (IsTimedQuestMap()) return Refuse(1010195, 255, 50, 50, 1000);
        }
        // Outside the free-group block on purpose of order: ids 2, 4 and 7 skipped that block but
        // are tested here.
        if (!IsNoWeaponRule(id))
            if (const int text = WeaponRefusal(st.m_aEquip[0].nItemID)) return Refuse(text);
        // Special state 3 lets only id 1 and the P03 ids through, without a message for the rest.
        if (me->m_bySpecialState == 3 && id != 1 && !IsP03(id)) return;
    }
    // A nonzero card asks for the player's Seance to be present in the project.
    if (card && !(g_pProject && g_pProject->FindPlayer(g_nMyPlayerIndex))) {
        // The comparison binds before the choice: no card in slot 1, or a nonzero slot time, gives
        // 1034009; a card with time 0 gives 1034006.
        const int text = g_SeanceAlbum.GetSlotCardId(1) == -1 || g_SeanceAlbum.GetSlotTime(1) != 0 ? 1034009 : 1034006;
        return Refuse(text, 233, 0, 0, 1600);
    }
    const SkillDataRec* d = g_M000011Tbl.Find(id);
    if (!d) {
        // Account grades 1-3 see the missing record; for others the use ends silently.
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3) SkillUseRulesBox(u"Not Exist in Table");
        return;
    }
    if (id == 91014) {
        if (!IsReturnAllowedMap()) return SkillUseRulesBox(1100091);
        // PrepareWarp is called before the busy flag is read, so it runs even when that flag then
        // refuses the return.
        if (!PrepareWarp() || st.m_bItemProcessBusy == 1) return SkillUseRulesBox(1010062);
        if (IsDungeonTheme(g_nTheme)) return RefuseRed(1010141);
        // The player's two busy counters (signed bytes) and its busy value hold the return back.
        if (static_cast<int8_t>(me->m_byBusyA) > 0 || static_cast<int8_t>(me->m_byBusyB) > 0 || me->m_nBusyC != 0)
            return RefuseRed(1030058);
        if (g_pItemProperty && g_pItemProperty->m_bCombining) return SkillUseRulesBox(1082015);
        if (g_pItemProperty && g_pItemProperty->m_bExtracting) return SkillUseRulesBox(1080041);
        if (IsGambleShown() || CLottery::IsEventMap()) {
            ShowMessageBox(GetStringText(1010062), 31102, false, GetScreenWidth() / 2 - 85, 300, 0, -1);
            return;
        }
    }
    // One pass collects the icon flags and checks the costs. The flags are set before the skips
    // below, so a skill without costs can still get its icon.
    bool state = false, stateKind18 = false;
    for (const SkillEffect& row : d->effects) {
        if (row.kind == 19) state = true;
        if (row.kind == 18) stateKind18 = true;
        // values[19] belongs to level 20. A kind 0 row with zero there is not treated as an HP
        // cost at any level.
        if (row.kind == 0 && row.values[19] == 0.0f) continue;
        if ((row.kind == 0 || row.kind == 1) && IsNoCost(id)) continue;
        const float cost = CostAt(row, level);
        // MP may be used up entirely but HP may not: a cost of 50 passes with 50 MP, yet is
        // refused with 50 HP, since at least some HP must remain.
        if (row.kind == 1 && cost > static_cast<float>(st.m_nMP)) return Refuse(1062004);
        if (row.kind == 0) {
            // These two ids ignore the row's cost and need at least 2 HP.
            if (id == 31106 || id == 32106) {
                if (st.m_nHP < 2) return Refuse(1022064);
            } else if (cost >= static_cast<float>(st.m_nHP)) {
                return Refuse(1022064);
            }
        }
    }
    // A refused execution ends here, before anything is booked or shown.
    if (!ExecuteSkill(s, d, list, index, card)) return;
    st.OnSkillUsed(s, d, list, index, card != 0);
    // Kind 19 asks for an icon and kind 18 beside it suppresses it, except for the ids of
    // IsKeepIcon.
    if (state && (!stateKind18 || IsKeepIcon(id))) {
        AddSkillStateIcon(id, s->nBuffTime);
        AddBuffIcon(id, s->nBuffTime);
    }
}
