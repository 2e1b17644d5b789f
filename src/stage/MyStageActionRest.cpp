// The rest, mount, seance and buff-bar keys of the stage's keyboard, each with its refusals in
// their order.
#include <cstdint>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldSenders.h"
#include "protocol/GatheringMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStagePortalState.h"
#include "stage/PlayerRecordGlobals.h"
#include "tables/StringTbl.h"
#include "ui/InterfaceHelpers.h"
#include "ui/QuickSlotEntry.h"

namespace {

// Runs the rest, mount, seance and buff-bar keys, the first three as ordered refusals in which the
// first match ends the press. The line helpers return true, so a refusal can show its text and
// report the press as used in one statement. Rest and mount finish alike: a request goes to the
// field server, the attack values are cleared and the player is put into action 0. The mount key
// first switches off running toggle skills, and the buff bars change only local windows.
bool RestPressed(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }
// The pad's substitute for a key: both buttons have to be pressed together.
bool RestPadPair(int a, int b) {
    return g_pInputLayer && g_pInputLayer->IsJoyButtonPressed(a) && g_pInputLayer->IsJoyButtonPressed(b);
}

bool RestLine(int textId, int r, int g, int b, int life) {
    g_SystemMsg.AddMsg(GetStringText(textId), r, g, b, life);
    return true;
}
bool RestRedLine(int textId) { return RestLine(textId, 255, 0, 0, 1600); }
bool RestRoseLine(int textId) { return RestLine(textId, 255, 50, 50, 1600); }

bool RestMessageBoxKind(int kind) { return g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == kind; }

bool RestInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The maps on which the mount may not be switched.
bool RestMountBarredMap() {
    if (g_nTheme == 1 && RestInRange(g_nStage, 90, 95)) return true;
    if (g_nTheme == 101) return true;
    if (g_nTheme != 100) return false;
    const int s = g_nStage;
    // The ranges leave gaps: on theme 100 stages 29 and 31 are barred, but 30 is not.
    return RestInRange(s, 1, 4) || RestInRange(s, 10, 29) || RestInRange(s, 31, 33) || RestInRange(s, 40, 42);
}

// The six target slots emptied and the attack's motion values cleared.
void RestClearAttack(jObject_MyPlayer& p) {
    // The value -1 marks an empty slot, as 0 could be taken for an id.
    for (int16_t& id : p.m_asSkillTargetId) id = -1;
    p.m_sSkillEffectKind = 0;
    p.m_sSkillTargetEffectKind = 0;
}

}  // namespace

bool MyStage::ProcessRestKey(jObject_MyPlayer& p) {
    const bool key = RestPressed(10);
    if (!key && !RestPadPair(4, 7)) return false;
    if (p.m_chCondition == 3) return RestRedLine(1022089);
    if (IsTraGrMap()) return RestRedLine(1065264);
    if (!m_KeyGame.bRestAllowed) {
        RestLine(1081008, 255, 50, 50, 1800);
        // The one refusal that returns false: the line is shown, yet the press is not reported as
        // used.
        return false;
    }
    const int32_t weapon = g_MyInfoState.m_aEquip[0].nItemID;
    if (RestInRange(weapon, 8090011, 8090020)) return RestRoseLine(1120021);
    if (RestInRange(weapon, 9300000, 9399999)) return RestRoseLine(1090071);
    if (g_MyInfoState.m_cJob1 <= 0) return RestLine(1021023, 255, 50, 50, 1800);
    if (g_MyStage.IsRidingPet()) return RestLine(1090065, 255, 50, 50, 1800);
    // A player who is busy gets no line, but the press still counts as used.
    if (!IsMyPlayerFree(p)) return true;
    PKT_REST_REQ r;
    r.Init();
    // Tells the server which input asked: 1 for the key, 0 for the pad pair. If both are pressed,
    // the key decides.
    r.Set<uint8_t>(12, key ? 1 : 0);
    g_FieldServer.Send(r.Data(), PKT_REST_REQ::kSize);
    // Phase 2 makes IsMyPlayerFree false, so further presses send no second request until the
    // phase returns to 0.
    p.m_nActionPhase = 2;
    RestClearAttack(p);
    p.ChangeAction(0);
    return true;
}

// All five values have to be 0; a single one that is not blocks both resting and the basic attack.
bool MyStage::IsMyPlayerFree(const jObject_MyPlayer& p) const {
    return p.m_nBusyValue == 0 && p.m_nActionPhase == 0 && p.m_nRideState == 0 && m_KeyPlayer.nDefence == 0 &&
           p.GetKnockBack() == 0;
}

void MyStage::SwitchOffToggleSkill(jObject_MyPlayer& p, _SKILL_INFO& s) {
    s.bValue3 = false;
    s.nCoolTime = s.nBuffTime = 0;
    RemoveSkillStateIcon(s.nSkillID);
    RemoveBuffIcon(s.nSkillID);
    // Only phase 3 is ended together with the skill. In another phase the running action and its
    // damage are left alone.
    if (p.m_nActionPhase == 3) {
        p.m_nActionPhase = 0;
        p.SetAttackDamage(0);
        p.ChangeAction(0);
    }
}

void MyStage::SwitchOffToggleSkills(jObject_MyPlayer& p) {
    // The skills of the quick slots that are switched on, then the entries of list 10.
    for (auto& bar : g_QuickSlots)
        for (const QuickSlotEntry& e : bar) {
            if (e.nID < 1 || e.nID > 90000) continue;
            int capacity = 0;
            _SKILL_INFO* list = g_MyInfoState.SkillList(e.nPage, &capacity);
            // A slot can name a list that does not exist or an index outside it, so both are
            // tested before the entry is touched.
            if (!list || e.nIndex < 0 || e.nIndex >= capacity) continue;
            _SKILL_INFO& s = list[e.nIndex];
            // A skill placed in two quick slots is switched off once, because the first pass
            // clears bValue3.
            if (s.nSkillID > 0 && s.bValue3) SwitchOffToggleSkill(p, s);
        }
    int capacity = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(10, &capacity);
    // At most the first eight entries are handled, and unlike the quick slots they are switched
    // off without a look at bValue3.
    for (int i = 0; list && i < 8 && i < capacity; ++i)
        if (list[i].nSkillID > 0) SwitchOffToggleSkill(p, list[i]);
}

bool MyStage::ProcessMountKey(jObject_MyPlayer& p) {
    if (!RestPressed(12) && !RestPadPair(4, 5)) return false;
    if ((g_nTheme == 1 && g_nStage == 96) || IsLeagueWaitMap() || IsLeagueArenaMap() || IsLeagueArenaMap2() ||
        g_PvpLeague.m_nState == 1 || m_bChangingStage)
        return true;
    const bool mounted = m_KeyPlayer.bMounted != 0;
    // On theme 100 mounting is possible only on stages 0 and 6. A mounted player passes this test,
    // but the barred-map test below still applies.
    if (g_nTheme == 100 && g_nStage != 0 && g_nStage != 6 && !mounted) return RestRedLine(1020091);
    if (RestMessageBoxKind(37523)) g_MessageBoxDialog.SetVisible(false);
    if (m_KeyGame.nMountBlock > 0 || RestMessageBoxKind(37607)) return true;
    const bool partner = g_pVLKeeper && g_pVLKeeper->m_nOpponentId >= 0;
    // Dialog 15000 blocks the switch only while nShopValue is 0; the other two dialogs block it
    // whenever they are shown.
    if (partner || g_bWarpPending || IsDialogShown(29206) || (IsDialogShown(15000) && m_KeyGame.nShopValue == 0) ||
        IsDialogShown(71605))
        return RestRedLine(1010179);
    if (g_nTheme == 101) return RestRedLine(1041015);
    if (p.m_chCondition == 3) return RestRedLine(1022089);
    if (g_bMyPetFused) return RestRedLine(1020054);
    // Cleared ahead of the remaining refusals, so the pending item is gone even if one of them
    // ends the press.
    g_nPendingItemKind = g_nPendingItemSlot = 0;
    if (m_bCashShopOpen) return true;
    if (m_KeyPlayer.nMountTimer > 0) return RestRedLine(1020033);
    if (m_KeyGame.nMountValue <= 0) return RestRedLine(1020028);
    if (g_MyStage.IsRidingPet()) return RestLine(1010179, 255, 50, 50, 1800);
    if (RestMountBarredMap()) return RestLine(1020061, 255, 50, 50, 1800);
    // The item window with one of its item panels open holds items that the switch would drop.
    const bool itemPanels = IsDialogShown(800000) && (IsDialogShown(70891) || IsDialogShown(800018));
    if (g_byFishingStage > 0 || g_byCollectState > 0 || m_KeyGame.nShopState == 2 ||
        g_MyInfoState.GetTradeState() > 0 || m_KeyGame.bBusyWindow || itemPanels)
        return RestRoseLine(1010179);
    if ((p.m_nControlState >= 3 && p.m_nControlState <= 6) || p.m_nBusyValue != 0 ||
        (g_nTheme == 1961 && RestInRange(g_nStage, 1, 3)))
        return true;
    // No refusal follows this point, so the skills are lost only for a press that really sends the
    // request.
    SwitchOffToggleSkills(p);
    for (int16_t& id : p.m_asSkillTargetId) id = -1;
    g_VLMSoulPanel.m_bRefresh = true;
    // The mode is 1 when not mounted, 0 when mounted, and 4 when mounted with bSecondMount set.
    uint8_t mode = 1;
    if (mounted) {
        // State 6 lies in the range of 3 to 6 refused above, so another press is used up silently
        // until the state changes.
        p.m_nControlState = 6;
        mode = m_KeyPlayer.bSecondMount ? 4 : 0;
    }
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, 608, sizeof r, g_PacketSeq);
    r[12] = mode;
    g_FieldServer.Send(r, sizeof r);
    g_bMountRequestPending = 1;
    RestClearAttack(p);
    p.ChangeAction(0);
    return true;
}

void MyStage::ProcessSeanceKeys(jObject_MyPlayer&) {
    // The three actions share the refusals below, so these are checked once and show a single
    // line.
    if (!RestPressed(63) && !RestPressed(64) && !RestPressed(13)) return;
    if (g_ChaosWar.m_nState > 0 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) {
        RestRoseLine(1065198);
        return;
    }
    if (IsTraGrMap()) {
        RestRedLine(1065264);
        return;
    }
    if (g_ChaosServerWar.m_nState > 0 && CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) {
        RestRoseLine(1065208);
        return;
    }
    // These tests are independent, so two actions pressed in the same step both take effect.
    if (RestPressed(63)) g_SeanceAlbum.UsePrevCard();
    if (RestPressed(64)) g_SeanceAlbum.UseNextCard();
    // The call key shares the automatic summon's steps and the album's state.
    if (RestPressed(13)) SummonSeanceByKey();
}

void MyStage::ToggleBuffBars() {
    bool firstShown = false, seenFirst = false;
    if (CGUIDialog* bar = FindGameDialog(18609)) {
        int icons = 0;
        bool shown = false;
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            CGUIControl* c = bar->GetControlAt(i);
            // Icons have ids from 18611 up. Lower controls, such as the check box 18610, are
            // neither switched nor counted.
            if (!c || c->m_nID < 18611) continue;
            c->SetVisible(!c->GetVisible());
            shown = c->GetVisible();
            // The first icon's new state is kept, because dialog 32100 follows it at the end.
            if (!seenFirst) firstShown = shown, seenFirst = true;
            ++icons;
        }
        // The width is 32 per icon while they show and 32 in all when hidden, so five icons give
        // 160 or 32. The last icon's state decides.
        bar->SetSize(shown ? 32 * icons : 32, bar->m_height);
        if (CGUICheckBox* box = bar->GetCheckBox(18610)) box->SetChecked(!box->GetChecked());
    }
    if (CGUIDialog* bar = FindGameDialog(18621)) {
        // Here one new state is set on the bar and all its controls, whereas the icons above are
        // each flipped from their own state.
        const bool show = !bar->IsVisible();
        bar->SetVisible(show);
        for (int i = 0; i < bar->GetControlCount(); ++i)
            if (CGUIControl* c = bar->GetControlAt(i)) c->SetVisible(show);
    }
    // Without any icon in the first bar there is no state to follow, and dialog 32100 stays as it
    // is.
    if (seenFirst)
        if (CGUIDialog* d = FindGameDialog(32100)) d->SetVisible(firstShown);
}
