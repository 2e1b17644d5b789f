// Message 30 for the local player: the map change ends and the stage runs on the new map.
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "features/CWedding.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CPvpLeague.h"
#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUICheckBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/FileSystem.h"
#include "protocol/CBossGauge.h"
#include "protocol/CMessengerServer.h"
#include "protocol/EntryDialogs.h"
#include "protocol/FieldStates.h"
#include "protocol/PlayerEntry.h"
#include "protocol/WarpAnswer.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"
#include "stage/PlayerRecordLayouts.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "world/jProject.h"

namespace {
namespace pi = player_info;
constexpr size_t kLookB = 100, kLookA = 108, kFaction = 316;
constexpr uint32_t kEntryTutorial = 0x1, kEntryNoticeShown = 0x10, kEntryStartMap = 0x100;

bool OnCombatMap(int t, int s) { return (t == 10 || t == 15) && s >= 21 && s <= 26; }
bool OnBattleMap(int t, int s) {
    return ((t == 10 || t == 11) && s >= 31 && s <= 38) || (t == 11 && s >= 41 && s <= 48);
}

void SendCashShopList() {
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, 587, sizeof r, 0);
    g_FieldServer.SendReq587(r);
}

void SendTutorialMark() {
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, 1010, sizeof r, 0);
    r[12] = 1;
    g_FieldServer.SendReq1010(r);
}

// The game message box loses the focus, hides and drops what it added.
void CloseGameMessageBox() {
    CGUIDialog* box = FindGameDialog(31000);
    if (!box || !box->IsVisible()) return;
    box->OnFocusOut();
    box->SetVisible(false);
    box->RemoveTempControls();
}

// The shop opens (with the last tab of "cl.dat") and takes the lists received so far.
void OpenCashShop() {
    CashShop* shop = GetCashShop();
    if (!shop) return;
    shop->Open();
    shop->LoadLists(&g_CashShopIncoming);
}

// The cash-shop map (theme 77) opens the shop and reports option 6 as on; leaving it reports
// the option's own box again.
void ApplyCashShopMap(MyStage& st, int theme) {
    if (theme == 77) {
        st.m_bCashShopMap = 1;
        g_bOnTheme77 = true;
        g_bInCashShopMap = 1;
        st.m_bCashShopOpen = 1;
        OpenCashShop();
        SendCashShopList();
        ShowEntryDialog(71327, false);
        SendOptionState(6, true);
    } else if (st.m_bCashShopMap) {
        st.m_bCashShopMap = 0;
        g_bOnTheme77 = false;
        g_bInCashShopMap = 0;
        st.m_bCashShopOpen = 0;
        if (CashShop* shop = GetCashShop(); shop && shop->m_bActive) shop->Close();
        const CGUICheckBox* box = g_OptionDialog.GetCheckBox(11034);
        SendOptionState(6, box && box->GetChecked());
    }
}

void ShowTutorialNotice(MyStage& st, int theme, int stage) {
    if (theme == 1 && stage == 90) st.m_dwEntryBits |= kEntryStartMap;
    const uint32_t bits = st.m_dwEntryBits;
    if ((bits & kEntryTutorial) && (bits & kEntryStartMap) && !(bits & kEntryNoticeShown)) {
        const char16_t* text = GetStringText(1074121);
        ShowMessageBox(std::u16string(text ? text : u""), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        st.m_dwEntryBits |= kEntryNoticeShown;
    }
}

}  // namespace

void EnterLocalPlayer(const PKT_PLAYER_INFO& record) {
    MyStage& st = g_MyStage;
    const int theme = record.Get<int16_t>(pi::kTheme), stage = record.Get<int16_t>(pi::kStage);
    if (OnCombatMap(g_nTheme, g_nStage) && !OnCombatMap(theme, stage)) st.RestoreHudPanel(0);
    if (g_nTheme == 1941 && g_nStage >= 1 && g_nStage <= 3 && !(theme == 1941 && stage >= 1 && stage <= 3))
        st.RestoreHudPanel(0);

    g_bFieldFlag = theme >= 1100 && theme <= 2000;
    if (!IsDungeonTheme(theme) && st.m_bBossGaugeShown) {
        st.m_bBossGaugeShown = 0;
        g_BossGauge.Reset();
        g_BossGauge.Free();
    }
    CloseGameMessageBox();
    st.m_bShopFlag = 0;
    st.m_bBattleMap = OnBattleMap(theme, stage) ? 1 : 0;
    // A change while the project holds one of the shop map's two stages makes the menu bar's
    // shop button wait ten seconds before it takes a click again.
    if (g_pProject && g_pProject->m_nTheme == 77 && (g_pProject->m_nStage == 1 || g_pProject->m_nStage == 2))
        st.m_nQuickButtonCountdown = 400;

    if (g_nTheme == 0) {
        st.m_anEntryLooks[0] = record.Get<int32_t>(kLookB);
        st.m_anEntryLooks[1] = record.Get<int32_t>(kLookA);
    }
    st.StartMapBanner(theme, stage, st.m_bForcedBanner != 0);

    if (g_nTheme == 1 && g_nStage == 95 && theme == 1 && stage == 1) {
        SendTutorialMark();
        ShowClickMarker();
        // The first step out of the tutorial opens the map-entry scene.
        g_EventCeremonyPanel.m_nKind = CEventCeremonyPanel::kKindMapEntry;
        g_EventCeremonyPanel.Layout();
        g_EventCeremonyPanel.m_Dialog.SetVisible(true);
    }
    if ((g_nTheme == 1 && g_nStage == 97) || (g_nTheme == 64 && g_nStage == 91) ||
        (g_nTheme == 102 && g_nStage >= 55 && g_nStage <= 59))
        ShowClickMarker();

    CWedding::OnStageChange(theme);
    g_nTheme = theme;
    g_nStage = stage;
    // Back on a league wait map after a match: the league takes down its score list.
    if (g_PvpLeague.IsActive() && IsLeagueWaitMap(theme, stage)) g_PvpLeague.OnReturnToWaitMap();
    // A new map of the way: the direction line is written again.
    st.m_nRouteSearchRow = -1;
    if (st.m_bRouteGuide) st.FindRoute();
    {
        PKT_PLAYER_INFO copy = record;
        st.ApplyPlayerInfo(copy);
    }
    // The player just made is the local player every lookup and the UDP layer read from now on.
    if (st.m_pMyPlayer) g_pMyPlayer = st.m_pMyPlayer;
    if (st.m_bPendingCountdown && g_pMyPlayer) {
        g_pMyPlayer->SetCountdown(120);
        st.m_bPendingCountdown = 0;
    }
    ApplyCashShopMap(st, theme);

    RegisterPlayerInfoPeer(record);
    g_MessengerServer.SendLogin();

    st.m_bChangingStage = 0;
    ShowHudDialogs(theme != 0);
    SwitchScene(kSceneStage, kPhaseFadeIn);
    g_nLoadFade = 254;
    g_nLoadFadeTick = 0;
    st.BroadcastPlayerSync(record.Get<int32_t>(pi::kPlayerId));

    st.m_abBannerOptions[0] = st.m_abBannerOptions[1] = 0;
    // The theme a countdown notice announced (1100106) is told again on entering it.
    if (st.m_nCountdownTheme == theme) {
        g_SystemMsg.AddMsg(GetStringText(1100106), 100, 255, 100, 2000);
        st.m_bCountdownTold = 1;
    } else {
        st.m_nCountdownTheme = -1;
        st.m_bCountdownTold = 0;
    }
    if (g_MyCharSelect.GetChannelIndex() == 5 && g_FateWar.GetState() == 1)
        g_MyInfoState.m_cFaction = static_cast<int8_t>(record.Get<int32_t>(kFaction));
    ShowTutorialNotice(st, theme, stage);

    if (theme == 100 && stage == 41 && g_pProject)
        if (jObject_PET* pet = g_pProject->GetPet(0); pet && pet->m_bActive && pet->GetMode() != 1) {
            pet->SetMode(1);
            st.WritePetStateDebug(18);
        }
    ShowEntryDialog(15302, false);
}
