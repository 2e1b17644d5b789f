// Riding the local pet: the checks, in their fixed order, before a ride starts, and the
// switch that keeps the pet, the player object and this record in step.
#include "game/MyInfoState.h"

#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/fatewar/CFateWar.h"
#include "features/CTeamMatch.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Decides whether the local pet may be ridden and flips the ride state. ToggleRidePet asks
// CanRidePet both for getting on and for getting off, then gives the same new value to the pet and
// the player object. CanRidePet stops at the first check that fails and in most cases tells the
// player why. Getting off sets m_nRideCooldown to this value, and CanRidePet refuses while it is
// above 0.
constexpr int kRideCooldown = 200;
constexpr float kGetOffSpeed = -10.0f;
constexpr int kGetOffLanding = 3;

// The result is always false, so a check can show its reason and refuse in one return statement.
// LineRiding and Line1000 do the same with a system message.
bool BoxRiding(int textId) {
    ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    return false;
}
bool LineRiding(int textId) {
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600);
    return false;
}
bool Line1000(int textId) {
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 50, 50, 1000);
    return false;
}
bool StageIn(int lo, int hi) { return g_nStage >= lo && g_nStage <= hi; }

jObject_PET* LocalPet() { return g_pProject ? g_pProject->GetPet(0) : nullptr; }

}  // namespace

// When several checks fail, their order decides which reason the player sees, so a new check
// belongs where its message should win.
bool MyInfoState::CanRidePet() {
    jObject_MyPlayer* me = g_pMyPlayer;
    jObject_PET* pet = LocalPet();
    // The checks below use me and pet without testing them, so this must come first. It refuses
    // without a message.
    if (!me || !pet || !g_MyStage.m_bLoaded) return false;
    const bool channel5 = g_MyCharSelect.GetChannelIndex() == 5;
    // A flying pet (move class 2) carries no one.
    if (pet->m_cMoveClass == 2) return BoxRiding(1113042);
    if (pet->GetLevel() < 6) return BoxRiding(1113028);
    if ((g_nTheme == 10 || g_nTheme == 110) && StageIn(63, 68)) return BoxRiding(1100061);
    if (m_nGuildWarState == 2) return BoxRiding(1061058);
    if (m_Rec3502.nValue >= 2 && me->m_byCastleWarFlag == 0) return BoxRiding(1060054);
    if (me->m_bRideBlocked) return BoxRiding(1065056);
    if (m_nRideCooldown > 0) return Line1000(1113136);
    if (pet->m_nRideCondition != 0 && pet->m_nRideCondition != 1) return Line1000(1113104);
    if (me->m_bySpecialState == 1) return BoxRiding(1020048);
    if (me->m_bySpecialState == 3) return BoxRiding(1020037);
    if (g_nTheme == 23 && StageIn(16, 17)) return LineRiding(1090120);
    if (g_MyStage.HasBuffIcon(10408) || g_MyStage.HasBuffIcon(11208) || g_MyStage.HasBuffIcon(11408) ||
        CTeamMatch::IsMatchMap(1))
        return false;
    if (g_FateWar.GetState() == 1 && channel5 && g_nTheme == 10 && StageIn(21, 28)) return LineRiding(1063023);
    if (g_nTheme == 15 && StageIn(21, 28)) return LineRiding(1063023);
    if (g_pTraGrEvent && IsTraGrMap()) return LineRiding(1065264);
    if (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) return LineRiding(1065197);
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage)) return LineRiding(1065207);
    if (CInfinityDungeon::IsDungeonMap(g_nTheme, g_nStage)) return LineRiding(1074285);
    if (g_nTheme == 35 && StageIn(2, 3)) return LineRiding(1113061);
    const int action = me->m_nAction;
    // m_bRideAllowed overrides the action list alone; it cannot undo a refusal from the checks
    // above.
    if (action == 0 || action == 1 || action == 2 || action == 9 || action == 14 || pet->m_bRideAllowed) return true;
    return LineRiding(1113041);
}

bool MyInfoState::ToggleRidePet(bool offOnly) {
    jObject_MyPlayer* me = g_pMyPlayer;
    jObject_PET* pet = LocalPet();
    // Leaves before the request at the end is sent as well.
    if (me && me->m_bRideToggle) return false;
    const bool blocked = !me || !me->IsHittable(false);
    // CanRidePet stands last because it shows messages: an inactive pet, or an offOnly call while
    // the pet carries no one, is settled before it runs and stays silent.
    if (!blocked && pet && pet->m_bActive && (!offOnly || pet->m_bCarry.Get()) && CanRidePet()) {
        pet->SetMode(1);
        g_MyStage.WritePetStateDebug(8);
        // The new state is the opposite of m_bCarry, so it has to be read before Set changes the
        // flag.
        const bool riding = !pet->m_bCarry.Get();
        pet->m_bCarry.Set(riding);
        pet->SetRide(riding);
        me->m_bRideToggle = riding ? 1 : 0;
        me->SetRiding(riding);
        me->m_fSpeed = 0.0f;
        if (!riding) {
            me->SetSpeed(kGetOffSpeed);
            me->m_nLandingState = kGetOffLanding;
            m_nRideCooldown = kRideCooldown;
        }
    }
    // Sent whether or not the ride state was flipped above. The method returns false on both of
    // its paths, so a caller cannot tell from the result whether a ride began.
    g_FieldServer.SendRideReq(0);
    return false;
}
