// The stage's small per-step rules: the castle gates that hold the player back while a castle
// war is fought, the automatic Seance summon, and the escape countdown.
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/MapMath.h"
#include "world/jProject.h"

namespace {

constexpr int kGateOuterKind = 1060009, kGateInnerKind = 1060010;
constexpr int kEscapeSteps = 200;
constexpr int kEscapeBoxKind = 19042;

struct CastleGateMaps {
    int outerTheme, innerTheme;
};
constexpr int kGateStage = 3;

// The x beyond which a gate of that kind and number stops the player, and where it puts the
// player back; limit 0 for a monster that is no gate.
struct CastleGateLine {
    int limit = 0, back = 0;
};

CastleGateLine CastleGateLineOf(bool outer, int kind, int number) {
    if (outer) return kind == kGateOuterKind && number == 0 ? CastleGateLine{1400, 1380} : CastleGateLine{};
    if (kind != kGateInnerKind) return {};
    switch (number) {
        case 1: return {300, 250};
        case 2: return {1250, 1150};
        case 3: return {1900, 1880};
        case 4: return {2500, 2485};
        case 5: return {3600, 3550};
        default: return {};
    }
}

void CheckGatesOf(jObject_MyPlayer* me, uint8_t warState, CastleGateMaps maps) {
    if (warState != 3 || !me || !g_pProject || g_nStage != kGateStage) return;
    const bool outer = g_nTheme == maps.outerTheme;
    if (!outer && g_nTheme != maps.innerTheme) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nAction == 4 || m->m_nAction == 10) continue;
        const CastleGateLine line = CastleGateLineOf(outer, m->m_nKind, static_cast<int16_t>(m->m_nServerId & 0xFFFF));
        if (line.limit == 0 || me->GetX() <= line.limit) continue;
        const double y = me->GetY();
        me->SetPos(line.back, y);
        // The second position pair follows, or the next step would walk the player back through.
        me->SetPrevPos(line.back, y);
        return;
    }
}

int EscapeTenths(double v) { return static_cast<int>(mapmath::SnapTenths(static_cast<float>(v))); }

}  // namespace

// Each war's state is the first byte of its (state, flag) pair in the castle states.
void MyStage::CheckCastleGates1() { CheckGatesOf(m_pMyPlayer, m_aCastleState[0], {1103, 1107}); }

void MyStage::CheckCastleGates2() { CheckGatesOf(m_pMyPlayer, m_aCastleState[2], {1123, 1127}); }

namespace {

// The summon's steps after its switch: an empty card slot and an open trade refuse with a
// line; a summoned Seance is not called again (the key says so); otherwise the summon skill is
// used once.
void SummonSeanceSteps(MyStage& stage, bool byKey) {
    if (g_SeanceAlbum.GetSlotCardId(1) < 0) {
        g_SystemMsg.AddMsg(GetStringText(1034026), 255, 255, 255, 1600);
        return;
    }
    if (g_MyInfoState.GetTradeState() > 0) {
        MyStage::AddTradeNotice(1042022);
        return;
    }
    if (g_SeanceAlbum.m_bSummonPending) {
        if (byKey) g_SystemMsg.AddMsg(GetStringText(1034031), 255, 255, 255, 1600);
        return;
    }
    if (!byKey && g_nTheme == 0) return;
    if (g_MyStage.IsRidingPet()) return;
    // The summon skill's index comes from the skill list's loading: outside list 0 it is refused.
    const int index = g_MyInfoState.m_nSeanceSummonIndex;
    if (index < 0 || index >= 10) {
        g_Log.Write("seance summon refused: skill index %d outside list 0", index);
        return;
    }
    stage.UseSkill(0, index, 1);
    g_SeanceAlbum.m_bSummonPending = 1;
    PlayEffectSound(534, u"sound/Ui_Effect/GI_UI_ETC.wav");
    g_SeanceAlbum.CloseQuickList();
}

}  // namespace

void MyStage::AutoSummonSeance() {
    if (!m_bAutoSeance || g_SeanceAlbum.m_bSummonPending || g_nTheme == 101 || !g_SeanceAlbum.m_bUseReady) return;
    SummonSeanceSteps(*this, false);
}

void MyStage::SummonSeanceByKey() {
    if (g_nTheme == 101 || !g_SeanceAlbum.m_bUseReady) return;
    SummonSeanceSteps(*this, true);
}

void MyStage::StartEscape() {
    jObject_MyPlayer* me = m_pMyPlayer;
    if (!me) return;
    m_bEscape = true;
    m_nEscapeCount = kEscapeSteps;
    m_nEscapeX = EscapeTenths(me->GetX());
    m_nEscapeY = EscapeTenths(me->GetY());
    ShowMessageBox(GetStringText(1015459), kEscapeBoxKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    // The player stands still while the count runs.
    me->SetSpeed(0.0f);
    me->m_fVerticalSpeed = 0.0f;
    me->m_bAirborne = 0;
    me->m_nMotionState = 0;
    me->m_nSpellState = 0;
    me->m_dwStartTime = plat::clock::Ms();
    me->ChangeAction(9);
    me->SetCountdown(0);
}

void MyStage::StepEscape() {
    if (!m_bEscape) return;
    if (--m_nEscapeCount <= 0) FinishEscape();
}

void MyStage::FinishEscape() {
    if (jObject_MyPlayer* me = m_pMyPlayer) {
        me->SetPos(mapmath::SnapTenths(static_cast<float>(me->GetX())), mapmath::SnapTenths(static_cast<float>(me->GetY() - 10.0)));
        me->ChangeAction(0);
        me->SetSpeed(0.0f);
        me->m_fVerticalSpeed = 0.0f;
        me->m_nMotionState = 0;
        me->m_nSpellState = 0;
    }
    m_bEscape = false;
    m_nEscapeCount = 0;
    m_nEscapeX = m_nEscapeY = 0;
    if (g_nMessageBoxKind == kEscapeBoxKind && g_MessageBoxDialog.IsVisible()) {
        g_MessageBoxDialog.SetVisible(false);
        CGUIDialog::ClearFocus();
        g_MessageBoxDialog.RemoveTempControls();
        g_nMessageBoxKind = -1;
    }
}
