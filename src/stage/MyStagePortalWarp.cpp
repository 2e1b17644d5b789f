// Taking a portal: the scan for the first portal the player stands in with its refusals, and
// the general warp that tells the peers and asks the field server for the target map.
#include <cstdint>

#include "core/CLog.h"

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "protocol/CGembleSystem.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "stage/MyStagePortalState.h"
#include "tables/StringTbl.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/ReturnWarp.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kWarpSoundSlotPortal = 17;
constexpr const char16_t* kWarpSoundPortal = u"sound/Cha_Effect/Cha_warp.wav";
constexpr int kPetWarpTheme = 1101, kPetWarpStage = 1;
constexpr int kHighLevelWarpTheme = 1121, kHighLevelWarp = 120;
constexpr int kShopMapTheme = 77;

void PortalBox(int text, int kind) {
    ShowMessageBox(GetStringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}
void PortalRedLine(int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 0, 0, 1600); }
// The item action a locked item left waiting is dropped: the warp takes the player away from it.
void PortalClearPendingItem() { g_nPendingItemKind = g_nPendingItemSlot = 0; }

// The map file's target goes into the 16-bit warp cells and the request: a theme or stage below
// 0 or a value past 16 bits names no map and is refused.
bool PortalTargetFits(const GateArea& portal, int index) {
    const auto fits = [](int32_t v, int32_t low) { return v >= low && v <= INT16_MAX; };
    if (fits(portal.anValue[0], 0) && fits(portal.anValue[1], 0) && fits(portal.anValue[2], INT16_MIN) &&
        fits(portal.anValue[3], INT16_MIN))
        return true;
    g_Log.Write("portal %d: target %d/%d at %d, %d names no map; skipped", index, portal.anValue[0], portal.anValue[1],
                portal.anValue[2], portal.anValue[3]);
    return false;
}

// A portal's box holds the point with its edges.
bool PortalHolds(const RECT& box, double x, double y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

}  // namespace

MyStage::PortalResult MyStage::TryPortal(jObject_MyPlayer& player, const GateArea& portal) {
    const int theme = portal.anValue[0], stage = portal.anValue[1];
    const int x = portal.anValue[2], y = portal.anValue[3];
    if (m_bDuel) {
        PortalRedLine(1065008);
        return PortalResult::Passed;
    }
    if (g_MyInfoState.IsBusy()) {
        g_SystemMsg.AddMsg(GetStringText(1100109), 255, 50, 50, 1600);
        return PortalResult::Refused;
    }
    if (IsDialogShown(25000)) {
        PortalBox(1010181, 31102);
        return PortalResult::Refused;
    }
    if (IsGambleShown()) {
        g_SystemMsg.AddMsg(u"Gemble", 255, 0, 0, 1600);
        return PortalResult::Passed;
    }
    if (m_KeyGame.byForm == 72) {
        g_SystemMsg.AddGMMsg(GetStringText(1074483), 255, 50, 50, 1600);
        return PortalResult::Refused;
    }
    if (theme == g_pProject->m_nTheme && stage == g_pProject->m_nStage) {
        player.SetPos(x, y);
        return PortalResult::Taken;
    }
    if (g_nTheme == 0) {
        g_nNextTheme = theme, g_nNextStage = stage, g_nNextX = x, g_nNextY = y;
        g_nScenePhase = 6;
        return PortalResult::Taken;
    }
    if (m_nCastleWarState >= 2) {
        if (g_bGroupItemMode) {
            PortalRedLine(1060027);
            return PortalResult::Refused;
        }
        if (player.m_bRiding) {
            PortalRedLine(1060031);
            return PortalResult::Refused;
        }
    }
    if (!CanUsePortal(theme, stage) || ApplyPortalMapRules(theme, stage)) return PortalResult::Refused;
    WarpThroughPortal(player, theme, stage, x, y);
    return PortalResult::Taken;
}

bool MyStage::ScanPortals(jObject_MyPlayer& player) {
    jProject& pj = *g_pProject;
    // On the theme-1961 lobby the portals stay shut while its first instant item stands.
    if (g_nTheme == 1961 && g_nStage == 1) {
        const jObject_Instantly_Item* gate = pj.m_InstantlyItems.Get(0);
        if (gate && gate->m_bActive) return false;
    }
    const double px = player.GetX(), py = player.GetY();
    for (int i = 0; i < pj.m_nGateAreaCount; ++i) {
        const GateArea* portal = pj.GetGateArea(i);
        if (!portal || !PortalHolds(portal->rc, px, py) || !PortalTargetFits(*portal, i)) continue;
        if (pj.m_pMap && player.IsInView(pj.m_pMap->GetViewRect())) PlayEffectSound(kWarpSoundSlotPortal, kWarpSoundPortal);
        switch (TryPortal(player, *portal)) {
        case PortalResult::Passed: continue;
        case PortalResult::Refused: return false;
        case PortalResult::Taken: return true;
        }
    }
    return false;
}

void MyStage::WarpThroughPortal(jObject_MyPlayer& player, int theme, int stage, int x, int y) {
    PortalClearPendingItem();
    g_WarpTheme = theme, g_WarpStage = stage, g_WarpX = x, g_WarpY = y;
    PKT_WARP_REQ request;
    request.Init();
    request.Set<int16_t>(12, static_cast<int16_t>(g_WarpTheme));
    request.Set<int16_t>(14, static_cast<int16_t>(g_WarpStage));
    request.Set<int16_t>(16, static_cast<int16_t>(g_WarpX));
    request.Set<int16_t>(18, static_cast<int16_t>(g_WarpY));

    // The peers learn the player's guard and stance before it leaves, also when the warp is
    // held back below.
    auto defence = myplayer::Datagram<PKT_UDP_PLAYER_DEFENCE>();
    defence.Set<int32_t>(12, g_nMyPlayerIndex);
    defence.Set<uint8_t>(16, static_cast<uint8_t>(m_KeyPlayer.nDefence));
    defence.Set<int32_t>(20, m_NpcKeyPlayer.nStance);
    defence.Set<uint8_t>(24, player.m_chHitKind);
    defence.Set<uint8_t>(48, IsWhisperOfMonsterField(g_nTheme, g_nStage) ? 1 : 0);
    defence.Set<uint8_t>(49, player.m_chDefenceMarkA);
    defence.Set<uint8_t>(50, player.m_chDefenceMarkB);
    g_UdpClient.SendPlayerDefence(&defence);
    myplayer::ToServer(defence);

    if (theme == kPetWarpTheme && stage == kPetWarpStage) {
        jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
        if (pet && pet->m_bActive && pet->GetMode() == 2) {
            PortalBox(1113035, 31102);
            pet->SetMode(1);
            return;
        }
        if (g_MyInfoState.m_byLevel >= kHighLevelWarp) request.Set<int16_t>(12, kHighLevelWarpTheme);
    }
    // A portal into the shop map is a trip there like the shop question's: the shop's exit
    // leads back to where it was taken.
    if (theme == kShopMapTheme && g_nTheme != kShopMapTheme) KeepReturnPoint(player);
    g_FieldServer.SendWarpReq(request.Data());
    g_bWarpPending = true;
    m_bWarpRequested = 1;
    PortalClearPendingItem();
}
