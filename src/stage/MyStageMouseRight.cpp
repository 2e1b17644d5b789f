// The stage's right release: the map panels switch, then the windows, and on the game view the
// actions on another player (inspection, the GM's chat command), the shout and wedding
// displays' whispers, the key configuration's pending edit and the GM's NPC-kind copy.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "features/CCoupleUI.h"
#include "features/CashShop.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "features/CWorldMap.h"
#include "features/fatewar/CFateWar.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "protocol/CGembleSystem.h"
#include "protocol/CMessengerServer.h"
#include "protocol/NoticeResults.h"
#include "protocol/ShoutBanner.h"
#include "media/PackLookup.h"
#include "ui/StaticRenderStatus.h"
#include "stage/MyStage.h"
#include "stage/PickedPlayer.h"
#include "stage/PlayerRecordCompanions.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderFigure.h"
#include "world/NpcRegistry.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

using namespace stagemouse;

ShoutBanner g_ShoutItem;

namespace {

void RightRedLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

void SendPlayerRequest(uint16_t id, int32_t player) {
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, id, 16, 0);
    std::memcpy(r + 12, &player, 4);
    g_FieldServer.Send(r, 16);
}

// The inspection doll takes the player's body, name, looks and worn items, posed still.
void DressInspectDollMouseRight(MyStage& stage, jObject_Player& doll, const jObject_Player& player) {
    doll.Reset();
    doll.SetSprite(GetAvatarSprite(player.m_nBody));
    doll.m_pMotion = GetAvatarMotion(player.m_nBody);
    doll.m_szName = player.m_szName.c_str();
    doll.m_nKind = 1001;
    // In use and shown: the pieces it puts on follow only a shown owner, so the window that
    // draws the doll finds its hair and clothes on it.
    doll.m_bActive = true;
    doll.m_bShow = true;
    doll.m_bFlag2 = true;
    doll.m_byGender = player.m_byGender;
    doll.m_byAttribute66 = player.m_byAttribute66;
    doll.m_byAttribute67 = player.m_byAttribute67;
    doll.m_byJob = player.m_byJob;
    doll.m_byAttribute69 = player.m_byAttribute69;
    doll.m_byAttribute71 = player.m_byAttribute71;
    doll.m_byAttribute72 = player.m_byAttribute72;
    doll.SetLoop(true);
    doll.SetAction(0);
    doll.SetFrame(0);
    doll.SetPos(100.0, 100.0);
    int32_t worn[12] = {};
    std::copy(std::begin(player.m_anWorn), std::end(player.m_anWorn), worn);
    record_companions::DressPlayer(stage, &doll, worn);
}

}  // namespace

void MyStage::InspectPlayer() {
    jProject* project = g_pProject;
    m_nPickedPlayerId = m_nHoverPlayerId;
    m_pPickedPlayer = nullptr;
    int slot = -1;
    for (int i = 0; project && i < 250; ++i)
        if (jObject_Player* p = project->GetPlayer(i); p && p->m_bActive && p->m_nServerId == m_nPickedPlayerId) {
            m_pPickedPlayer = p, slot = i;
            break;
        }
    g_PickedPlayer.Set(m_pPickedPlayer);
    if (!m_pPickedPlayer) {
        m_nPickedPlayerId = -1;
        return;
    }
    // The inspected player's information starts empty until the answer to 533 fills it.
    g_OtherSheet = StatusSheetValues();
    std::fill(std::begin(g_anOtherEquipGreyed), std::end(g_anOtherEquipGreyed), 0);
    std::fill(std::begin(g_anOtherEquipOverlay), std::end(g_anOtherEquipOverlay), 0);
    for (int id : {36000, 70508})
        if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
    if (g_pPreviewOther) DressInspectDollMouseRight(*this, *g_pPreviewOther, *m_pPickedPlayer);
    const PlayerRecordValues& me = m_MyPlayerRecord;
    const PlayerRecordValues& target = m_aPlayerRecords[slot];
    const bool leagueArena = (IsLeagueArenaMap() && g_PvpLeague.IsCreated()) ||
                             (IsLeagueArenaMap2() && g_GtEvent.IsEnabled());
    if (me.abSignPair[0] > 0 || me.abSignPair[1] > 0 || me.nBoothSign) {
        RightRedLine(1030058);
    } else if (target.nBoothSign || target.abSignPair[0] > 0 || target.abSignPair[1] > 0 || leagueArena) {
        // A player at a sign or booth, or on an arena, is not asked about.
    } else if (g_nTheme == 102) {
        RightRedLine(1010141);
    } else if (IsGameMaster() && g_pInputLayer && g_pInputLayer->IsKeyDown(29)) {
        // The GM's question about the player; the name goes into the server's command only.
        const std::u16string text = u"//보여줘 " + std::u16string(m_pPickedPlayer->m_szName.c_str());
        PKT_CHAT_COMMAND r;
        r.Init();
        char narrow[60] = {};
        plat::text::ToMb(plat::text::kCpAnsi, text.c_str(), static_cast<int>(text.size()), narrow, 59);
        std::memcpy(r.Data() + 12, narrow, 59);
        g_FieldServer.SendReq16(r.Data());
    } else {
        SendPlayerRequest(533, m_nPickedPlayerId);
        g_CoupleUI.CopyPlayerToPreview(m_pPickedPlayer);
        SendPlayerRequest(566, m_nPickedPlayerId);
    }
    g_MessengerServer.SendReq3933(1);
    g_MessengerServer.SendReq3933(2);
}

void MyStage::ShowShoutItemWindow() {
    CGUIDialog* d = FindGameDialog(70513);
    if (!d) return;
    d->SetVisible(true);
    d->m_bFocus = false;
    d->SetLocation(GetScreenWidth() / 2, 200);
    d->UpdateBoundingBox();
    if (!d->IsVisible()) return;
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
    d->m_bFocus = true;
    d->RemoveAllControls();
    CGUISlot* slot = nullptr;
    d->AddSlot(70514, 53, 23, 0, 32, 32, false, &slot);
    // The window shows the shout as it was when it opened; a later shout changes only the banner.
    g_ShoutItem = g_ShoutBanner;
    const int32_t alternative = g_ShoutItem.anLook12[ShoutBanner::kAlternativeItem];
    if (slot) slot->SetSlot(alternative > 0 ? alternative : g_ShoutItem.nLook1, -1, -1);
    d->AddButton(37036, 52, 98, nullptr, 0, false);
    const std::u16string speaker = u"- " + g_ShoutItem.szSender + u" -";
    CGUIStatic* line = nullptr;
    d->AddStatic(70515, 30, 39, nullptr, 0, false, &line);
    if (line) line->SetText(speaker.c_str());
    d->UpdateRects();
}

void MyStage::OnRButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    const bool warStages = g_nStage >= 21 && g_nStage <= 28;
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || m_nLeaveKind > 0 || g_nSelectionValue > 0 ||
        (g_FateWar.GetState() == 1 && g_nTheme == 10 && warStages) || (g_nTheme == 15 && warStages) ||
        IsGambleRunning())
        return;
    // The right button switches between the world map and the total map.
    if (m_pSprWorldMap && m_nWorldMapState == 2) {
        m_nWorldMapState = 3;
        m_nMapButtonA = 0;
        g_WorldMap.ResetSelection();
        m_nTotalMapState = 5;
        return;
    }
    if (m_pSprWorldMapTotal && m_nTotalMapState == 2) {
        if (g_WorldMap.FindMap(g_nTheme, g_nStage, -1, -1)) m_nTotalMapState = 3, m_nWorldMapState = 5;
        return;
    }
    if (IsTraGrMap()) return RightRedLine(1065264);
    m_bRButtonHeld = 0;
    if (GiveMouse(31000, wnd, msg, wp, lp) || GiveMouse(33000, wnd, msg, wp, lp)) return;
    bool passed = true;
    if (GiveMouse(50501, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(15100, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(49218, wnd, msg, wp, lp) || GiveMouseToAlbum(wnd, msg, wp, lp) || !passed) return;
    RouteButtonUp(wnd, msg, wp, lp, x, y);
    if (m_bCashShopOpen) {
        NoteMouse(kToCashShop);
        if (m_pCashShop) m_pCashShop->OnRButtonUp(wnd, msg, wp, lp, x, y);
    }
    if (m_nHoverPlayerId >= 0) InspectPlayer();
    // 7-9. The shout item, the shout speaker and the wedding dolls.
    if (g_pShoutItemObj && !m_bCashShopOpen) {
        if (IsGambleRunning()) return;
        if (HitsObject(g_pShoutItemObj, x, y)) ShowShoutItemWindow();
    }
    // 8. The shout's speaker doll starts a whisper to the speaker.
    if (g_pShoutPreviewPlayer && !m_bCashShopOpen && HitsObject(g_pShoutPreviewPlayer, x, y))
        StartWhisper(g_ShoutBanner.szSender.c_str(), false);
    if (!m_bCashShopOpen) {
        if (g_pWeddingDollA && g_pWeddingButtonA &&
            (HitsObject(g_pWeddingDollA, x, y) || HitsObject(g_pWeddingButtonA, x, y)))
            StartWhisper(g_pWeddingDollA->m_szName, false);
        if (g_pWeddingDollB && g_pWeddingButtonB &&
            (HitsObject(g_pWeddingDollB, x, y) || HitsObject(g_pWeddingButtonB, x, y)))
            StartWhisper(g_pWeddingDollB->m_szName, false);
    }
    if (PassMouseToMatchEvents(msg)) NoteMouse(kToFeature);
    // 11. A right release confirms the key configuration's pending edit.
    // The edit in progress is the value held on the mouse: it goes back to the free lists of
    // the tab (the pad's on tab 2).
    if (m_bModalUi && g_KeyConfig.m_Picked.nAction >= 0) {
        g_KeyConfig.DropPicked();
        g_KeyConfig.m_Picked.nIndex = -1;
    }
    // 12. The GM copies the NPC's kind to the clipboard.
    if (IsGameMaster() && m_nHoverNpcKind > 0 && g_mapNpcByKind.count(m_nHoverNpcKind) && !DialogShown(40000) &&
        !DialogShown(37780) && !DialogShown(37792) && !DialogShown(37801) && !DialogShown(800000) && !DialogShown(70385))
    {
        const std::string digits = std::to_string(m_nHoverNpcKind);
        plat::sys::ClipboardSetText(std::u16string(digits.begin(), digits.end()));
    }
}
