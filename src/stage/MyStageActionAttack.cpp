// The attack key of the stage's keyboard: the fishing rod, the gathering tools and tool 9300021
// with their refusals and guards, else the basic attack with the motion of the equipped weapon.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Turns a press of action 9 into one of four paths, chosen by the item in equipment slot 0, the
// mount and the map. The three tool paths run a chain of refusals in which the first match ends
// the press, and a press that passes the chain leads to a short request to the field server. The
// rod and gathering paths then set a guard that UpdateWorkGuards counts down, so a further press
// meanwhile sends nothing. The basic attack derives damage, motion, action and search kind from
// the weapon, collects targets and starts the action on the player.
constexpr int kAttackDown = 0xD0, kAttackLeftCtrl = 0x1D;

bool AttackIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void AttackRedLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

// The ranges have gaps: 8090173 is a gathering tool, while 8090174 is not and leads to the basic
// attack.
bool AttackIsGatheringTool(int32_t w) {
    return AttackIn(w, 8090111, 8090141) || w == 8090151 || w == 8090161 || AttackIn(w, 8090171, 8090173) ||
           AttackIn(w, 8090181, 8090183) || w == 8090191 || w == 8090192;
}

// Another player doing the same activity within 90 pixels across and 82 up or down.
bool AttackActivityNearby(const jObject_MyPlayer& p, bool fishing) {
    // Without a project there are no players to compare with, so nothing stands in the way of a
    // start.
    if (!g_pProject) return false;
    jObject_MyPlayer& me = const_cast<jObject_MyPlayer&>(p);
    for (jObject_Player& other : g_pProject->m_Players) {
        if (!other.m_bActive) continue;
        // The two activities are tested differently: any fishing state but 0 counts, while a
        // mining mode counts only above 0.
        if (fishing ? other.m_chFishingState == 0 : other.m_chMiningMode <= 0) continue;
        if (std::fabs(other.GetX() - me.GetX()) <= 90 && std::fabs(other.GetY() - me.GetY()) <= 82) return true;
    }
    return false;
}

// Within 180 of a portal's centre across and from 100 above to 200 below it, all strictly.
bool AttackNearPortal(const jObject_MyPlayer& p) {
    if (!g_pProject) return false;
    jObject_MyPlayer& me = const_cast<jObject_MyPlayer&>(p);
    for (int i = 0; i < g_pProject->m_nGateAreaCount; ++i) {
        const GateArea* gate = g_pProject->GetGateArea(i);
        if (!gate) continue;
        const double cx = (gate->rc.left + gate->rc.right) / 2.0, cy = (gate->rc.top + gate->rc.bottom) / 2.0;
        // Positive means the player is below the centre. With a centre at y 500, a player strictly
        // between 400 and 700 counts as near.
        const double dy = me.GetY() - cy;
        if (std::fabs(me.GetX() - cx) < 180 && dy > -100 && dy < 200) return true;
    }
    return false;
}

// A header-only request, or one with an int at 12, with the sequence word 0.
void AttackSendPlain(uint16_t id, int length, int32_t value) {
    // The buffer holds 16 bytes, so a length above that must not be passed. With length 12 the
    // value is ignored.
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, id, static_cast<uint16_t>(length), 0);
    if (length >= 16) std::memcpy(r + 12, &value, sizeof value);
    g_FieldServer.Send(r, length);
}

void AttackHide(int dialog) {
    if (CGUIDialog* d = FindGameDialog(dialog); d && d->IsVisible()) d->SetVisible(false);
}

bool AttackShown(int dialog) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d && d->IsVisible();
}

// The windows a fishing or gathering start closes; the item window stays while one of its
// companion windows is open.
void AttackCloseActivityWindows() {
    AttackHide(30016);
    // The message box serves several kinds, so its kind is tested too and a box shown for another
    // purpose stays open.
    if (g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == 30027) g_MessageBoxDialog.SetVisible(false);
    if (!AttackShown(70891) && !AttackShown(800018)) AttackHide(800000);
}

bool AttackArrowHeld() {
    const cInputLayer* in = g_pInputLayer;
    return in && (in->IsKeyDown(0xCB) || in->IsKeyDown(0xCD) || in->IsKeyDown(0xC8) || in->IsKeyDown(0xD0));
}

// The tool's refusal: its text with the tool's name in the placeholder.
void AttackToolLine(int textId) {
    // The inserted name is fixed to text 1074123 and not looked up from the equipped item, so this
    // helper suits one tool only.
    const std::u16string text = FormatFilled(GetStringText(textId), {std::u16string(GetStringText(1074123))});
    g_SystemMsg.AddMsg(text, 255, 0, 0, 1600);
}

// The gun's bonus by ammunition kind; -1 for a kind that gives no attack damage at all.
int AttackGunBonus(int kind) {
    // The index is the kind minus the first kind of its range: 1105 gives index 4 and bonus 11,
    // 1115 gives index 2 and bonus 47. Kinds 1111 and 1112 have no entry here, as StartBasicAttack
    // handles them before it asks for a bonus.
    static constexpr int kBonus[] = {2, 4, 6, 8, 11, 14, 17, 21, 25, 30};        // 1101-1110
    static constexpr int kBonusHigh[] = {35, 41, 47, 54, 61, 69, 78, 88};        // 1113-1120
    if (kind >= 1101 && kind <= 1110) return kBonus[kind - 1101];
    if (kind >= 1113 && kind <= 1120) return kBonusHigh[kind - 1113];
    return -1;
}

}  // namespace

// The guards run independently, so a fishing start does not hold up gathering. Each stops at 0 and
// never goes negative.
void MyStage::CountDownToolGuards() {
    for (int* guard : {&m_nFishGuard, &m_nGatherGuard, &m_nPlaceGuard, &m_nFusionGuard, &m_nGuard8890214})
        if (*guard > 0) --*guard;
}

// The keyboard's guards count update steps, whether or not the keys act in the step.
void MyStage::UpdateWorkGuards() {
    NoteStep("UpdateWorkGuards");
    CountDownToolGuards();
}

void MyStage::ProcessAttackKey(jObject_MyPlayer& p) {
    const cInputLayer* in = g_pInputLayer;
    // m_bNpcTalkShown is also the flag that ArmAttackSuppress sets, so after that a press ends
    // here until the flag is cleared.
    if (!in || !in->IsActionPressed(9) || m_bNpcTalkShown || in->IsKeyDown(kAttackDown) ||
        in->IsKeyDown(kAttackLeftCtrl))
        return;
    if (p.m_chCondition == 3) return;
    if (g_nTheme == 1 && g_nStage == 90 && m_nEventRoomState == 27) ++m_nGuideCounter;
    // Copied before the path is chosen, because StartBasicAttack reads these values from
    // m_KeyPlayer when it decides whether a costume replaces the motion.
    m_KeyPlayer.anCostumeEffect[0] = m_KeyGame.anWeaponCostume[0];
    m_KeyPlayer.anCostumeEffect[1] = m_KeyGame.anWeaponCostume[1];
    if (TutorialKeysLocked(kTutorialAttackKeys)) return;
    const int32_t weapon = g_MyInfoState.m_aEquip[0].nItemID;
    const bool battle = IsWhisperOfMonsterField(g_nTheme, g_nStage), mounted = m_KeyPlayer.bMounted != 0;
    // While mounted or in a Whisper of Monster field, the rod and the gathering tools fall through
    // to the basic attack. Tool 9300021 is diverted even when mounted, and UseToolKey refuses the
    // mount itself.
    if (AttackIn(weapon, 8090011, 8090020) && !mounted && !battle) return UseFishingRod(p);
    if (AttackIsGatheringTool(weapon) && !mounted && !battle) return UseGatheringTool(p);
    if (weapon == 9300021 && !battle) return UseToolKey(p);
    StartBasicAttack(p);
}

void MyStage::UseFishingRod(jObject_MyPlayer& p) {
    // Runs before the refusals, so the channelled skill is cancelled even when the start is then
    // refused.
    if (IsChannelledSkill(p.m_nSkillID)) CancelToggleSkills(1);
    const int action = p.GetAction();
    // The order of the refusals decides which line is seen: a moving player on stage 50 reads only
    // the stage line.
    if (!AttackIn(g_nStage, 71, 89)) return AttackRedLine(1120029);
    if (m_KeyPlayer.bRope) return AttackRedLine(1090111);
    if (p.m_chCondition == 1 || p.m_chCondition == 3) return AttackRedLine(1020044);
    if (p.m_fSpeed != 0.0f || (action != 0 && action != 9)) return AttackRedLine(1120031);
    if (m_KeyPlayer.byStatus) return AttackRedLine(1120027);
    if (g_MyStage.IsRidingPet()) return AttackRedLine(1120025);
    if (g_MyInfoState.m_nGuildWarState == 1) return g_SystemMsg.AddMsg(GetStringText(1061013), 255, 0, 0, 1000);
    if (g_MyInfoState.m_nGuildWarState == 2) return g_SystemMsg.AddMsg(GetStringText(1061023), 255, 0, 0, 1000);
    if (AttackActivityNearby(p, true)) return AttackRedLine(1120035);
    if (AttackNearPortal(p)) return AttackRedLine(1120029);
    // These three end the press without a line: the activity already runs, a request went out a
    // short time ago, or an ammunition item is set.
    if (p.GetActivity(0) > 0 || m_nFishGuard > 0 || m_KeyGame.nAmmoItem > 0) return;
    AttackCloseActivityWindows();
    AttackSendPlain(224, 12, 0);
    // Set only after the request is sent, so a refused press starts no wait. It is back at 0 after
    // 200 calls of CountDownToolGuards.
    m_nFishGuard = 200;
}

void MyStage::UseGatheringTool(jObject_MyPlayer& p) {
    if (IsChannelledSkill(p.m_nSkillID)) CancelToggleSkills(1);
    // The stage range binds only up to theme 19: stage 70 is refused on theme 19 but passes this
    // test on theme 20.
    if (g_nTheme <= 19 && !AttackIn(g_nStage, 71, 89)) return AttackRedLine(1120030);
    if (m_KeyPlayer.bRope) return AttackRedLine(1090114);
    if (p.m_chCondition == 1 || p.m_chCondition == 3) return AttackRedLine(1020045);
    // Only the speed is tested here; unlike the rod, the current action and byStatus do not refuse
    // a start.
    if (p.m_fSpeed != 0.0f) return AttackRedLine(1120032);
    if (g_MyStage.IsRidingPet()) return AttackRedLine(1120026);
    if (g_MyInfoState.m_nGuildWarState == 1) return AttackRedLine(1061014);
    if (g_MyInfoState.m_nGuildWarState == 2) return AttackRedLine(1061028);
    if (AttackActivityNearby(p, false)) return AttackRedLine(1120034);
    if (AttackNearPortal(p)) return AttackRedLine(1120030);
    if (p.GetActivity(1) > 0 || m_nGatherGuard > 0 || m_KeyGame.nAmmoItem > 0) return;
    AttackCloseActivityWindows();
    AttackSendPlain(305, 12, 0);
    m_nGatherGuard = 200;
}

// Follows the same first-match order as the other tools, but sets no guard and closes no windows,
// so each press that passes all tests sends its request.
void MyStage::UseToolKey(jObject_MyPlayer& p) {
    const int action = p.GetAction();
    if (AttackArrowHeld()) return AttackToolLine(1140108);
    if (!m_KeyGame.bPickUpGate) return AttackToolLine(1074021);
    if (p.m_chCondition == 1 || p.m_chCondition == 3 || m_KeyPlayer.bMounted) return AttackToolLine(1020046);
    if (p.m_fSpeed != 0.0f || (action != 0 && action != 9)) return AttackToolLine(1073066);
    if (m_KeyPlayer.byStatus) return AttackToolLine(1073048);
    if (g_MyStage.IsRidingPet()) return AttackToolLine(1073031);
    if (g_MyInfoState.m_nGuildWarState == 2) return AttackToolLine(1061030);
    if (AttackNearPortal(p)) return AttackToolLine(1073065);
    // With bVehicle set the press ends with neither a request nor a line.
    if (!m_KeyPlayer.bVehicle) AttackSendPlain(382, 16, 1);
}

// The attack-suppress flag for the double-jump skills: set before this press's attack runs.
void MyStage::ArmAttackSuppress(jObject_MyPlayer& p) {
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) return;
    const bool mounted = m_KeyPlayer.bMounted != 0;
    // A mounted player is judged by skills 107 and 114, a player on foot by the double-jump skill
    // and 40001. A skill that is not found simply does not arm the flag.
    const _SKILL_INFO* jump = mounted ? g_MyInfoState.FindSkill(107) : g_MyInfoState.FindDoubleJumpSkill();
    const _SKILL_INFO* stance = g_MyInfoState.FindSkill(mounted ? 114 : 40001);
    // Either half is enough. The flag does not stop the current press, whose test in
    // ProcessAttackKey is already past, but in ride state 6 IsMyPlayerFree refuses the attack
    // anyway.
    if ((jump && jump->cLevel != 10 && p.m_nRideState == 6) || (stance && stance->bValue3 && p.GetAction() == 5))
        m_bNpcTalkShown = 1;
}

void MyStage::StartBasicAttack(jObject_MyPlayer& p) {
    ArmAttackSuppress(p);
    const int32_t weapon = g_MyInfoState.m_aEquip[0].nItemID;
    const bool bow = AttackIn(weapon, 8050000, 8069999) || AttackIn(weapon, 18050000, 18059999);
    // A bow uses the roll already held in m_KeyGame; for other weapons a roll is made here, before
    // it is known whether the player is free.
    int damage = bow ? m_KeyGame.nRollDamage2 : g_MyInfoState.RollAttackDamage(true);
    if (!IsMyPlayerFree(p) || !m_KeyGame.bAttackAllowed) return;
    const bool mounted = m_KeyPlayer.bMounted != 0;
    const int r = plat::Rand();
    // One random number serves both variant counts: r = 7 gives three = 1 and two = 1, so the
    // plain attack becomes motion 1002 with action 2.
    const int three = r % 3, two = r % 2;
    int motion = 1001 + three, action = 1 + three, kind = 0, searchKind = 0;
    const int32_t throwItem = m_KeyGame.nAmmoItem;
    const bool gun = AttackIn(weapon, 8040000, 8049999) || AttackIn(weapon, 18040000, 18049999) ||
                     AttackIn(weapon, 9300011, 9300031);
    const bool thrown = AttackIn(weapon, 7930011, 7939999);
    // The plain variants stay unless the ammunition item is a usable throwing item; then the item
    // id itself becomes the motion.
    if (weapon <= 0 || m_KeyGame.bCashAttackItem || throwItem == 7410002 || throwItem == 7410010) {
        if (AttackIn(throwItem, 7930011, 7939999) && m_KeyGame.bThrowUsable) {
            motion = throwItem, action = 21, searchKind = 4;
        }
    } else if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        if (mounted) motion = 1075 + two, action = 1 + two;
    } else if (g_nTheme == 1 && g_nStage == 96 && m_KeyGame.bySpecialForm == 1) {
        // the plain variants
    } else if (gun) {
        // Either a count or a kind above 0 is enough to fire; the press ends only when both are
        // missing.
        if (m_KeyGame.nAmmoCount <= 0 && m_KeyGame.nAmmoKind <= 0) return;
        const int ammo = m_KeyGame.nAmmoKind;
        searchKind = 1;
        if (ammo == 1111 || ammo == 1112) {
            damage = 0, motion = 1032, kind = ammo, action = 2;
        } else {
            const int bonus = AttackGunBonus(ammo);
            // The -1 stands for no damage and is not added. A roll of 50 becomes 61 with kind 1105
            // and 0 with a kind outside the tables.
            damage = bonus < 0 ? 0 : damage + bonus;
            motion = two ? 1032 : 1031, action = two ? 2 : 1;
        }
    } else if (bow) {
        // The action keeps its value of 1 + three, so motion and action stay paired: three = 2
        // gives motion 1043 with action 3.
        kind = 1463, motion = 1041 + three;
    } else if (mounted) {
        const int32_t mount = m_KeyGame.nMountItem;
        if (AttackIn(mount, 8000001, 8004999)) motion = 1075 + two;
        action = 1 + two;
    } else if (AttackIn(weapon, 8030001, 8039999) || AttackIn(weapon, 18030011, 18039605)) {
        motion = 1021 + three;
    } else if (AttackIn(weapon, 7940011, 7949999) || AttackIn(weapon, 7910000, 7919999) ||
               AttackIn(weapon, 17940000, 17949999) || AttackIn(weapon, 17950000, 17959999)) {
        motion = 1071 + three;
    } else if (thrown) {
        if (throwItem <= 0) return;
        damage += GetKindCounterStep(m_KeyGame.nAmmoKind);
        motion = throwItem, action = 21, searchKind = 4;
    }
    // A costume effect replaces the motion but keeps the variant: effect 5000 with action 3 gives
    // 5002. Action 21 is left out because its motion is the thrown item's id.
    if (m_KeyPlayer.anCostumeEffect[0] || m_KeyPlayer.anCostumeEffect[1])
        if (const int costume = g_MyInfoState.GetCostumeAttackEffect(); costume > 0 && action != 21)
            motion = costume + (action - 1);
    // Emptied before the search, so no target of an earlier attack remains in a slot that the new
    // search leaves unfilled.
    for (int16_t& id : p.m_asSkillTargetId) id = -1;
    m_KeyPlayer.bBasicAttack = 1;
    m_KeyPlayer.byAttackSpeed = m_KeyGame.byAttackSpeed;
    CollectKeyAttackTargets(p, m_KeyGame.byAttackSpeed, searchKind);
    p.SetAttackDamage(damage);
    p.m_sSkillEffectKind = static_cast<int16_t>(motion);
    p.m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
    // From here on IsMyPlayerFree is false, so no further basic attack starts until the phase is 0
    // again.
    p.m_nActionPhase = 1;
    p.ChangeAction(action);
}

void MyStage::CollectKeyAttackTargets(jObject_MyPlayer& p, int reach, int kind) {
    // Where PvP is allowed a single search does the work. Elsewhere monsters come first, and
    // players are searched only when no monster was collected.
    if (IsPvPAllowed(nullptr)) {
        CollectSkillTargets(&p, reach, 1, 50, -70, kind);
        return;
    }
    if (!CollectMonsterTargets(&p, reach, 1, 50, -70, kind)) CollectPlayerTargets(&p, reach, 1, 50, -70, kind);
}
