// The consumables page (tab 3): a right click turns the item under the mouse into a use
// request, a confirmation, or a refusal, in the order the rules below keep.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/CLog.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/MonsterDictionary.h"
#include "core/ItemRef.h"
#include "core/ScreenSize.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "core/TextUtil.h"
#include "objects/jObject_MyPlayer.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/GatheringMessages.h"
#include "protocol/RequestResults.h"
#include "protocol/CGembleSystem.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "stage/MyStagePortalState.h"
#include "stage/MyStageQuickSlotState.h"
#include "tables/StringTbl.h"
#include "ui/events/services/Auction.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/GameLookups.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseRightClick.h"
#include "ui/ItemUseState.h"
#include "ui/handlers/npc/NpcGambleButtons.h"
#include "ui/events/SharedHandlerOps.h"

using namespace itemuse;

namespace {

// The scroll list's target field: only the list's interface is named, never what fills it, so
// it keeps -1 (no target).
constexpr int32_t kScrollListTarget = -1;

bool ShownConsumable(int dialogId) { return inven::Visible(dialogId); }
void NoticeBox(int textId) { inven::Notice(textId); }

void Remember(int kind, int cell) {
    g_ItemUseRemembered.nKind = kind;
    g_ItemUseRemembered.nCell = cell;
}
void AskRemembered(int kind, int textId, int cell) {
    Remember(kind, cell);
    Ask(kind, textId);
}
// A confirmation whose text carries the item's name.
void AskNamed(int kind, int textId, int32_t id, int cell) {
    Remember(kind, cell);
    char16_t text[256];
    FormatText(text, 256, textId, g_ItemManager.GetName(id));
    ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void Use(int cell) {
    // The use page is the tab of the click, 1-5; any other value never goes out.
    if (g_nUsePage < 1 || g_nUsePage > 5) {
        g_Log.Write("item use refused: page %d cell %d", g_nUsePage, cell);
        return;
    }
    SendItemUse(g_nUsePage, cell);
}

bool WarMapKind(int kind) {
    return OneOf(kind, {0, 1, 2, 3, 5, 6, 11, 12, 13, 21, 22, 23, 24, 29, 35, 36, 39, 41});
}

bool TeamMatchField() { return CTeamMatch::IsMatchMap(0) || CTeamMatch::IsMatchMap(1); }
bool DuderField() { return OnServerWarLobbyOrField(); }
bool VadedEzoField() { return CChaosWar::IsWarMap(g_nTheme, g_nStage); }
bool StageIs(int theme, int lo, int hi) { return g_nTheme == theme && In(g_nStage, lo, hi); }

// The ammunition of the weapon in equipment slot 0. True when the click ends.
bool ChooseAmmunition(int32_t id, int cell) {
    if (g_MyInfoState.m_cAmmoPage == 3 && g_MyInfoState.m_cAmmoSlot == cell) return false;
    const int32_t weapon = Rec(0, 0).nItemID;
    const auto send = [cell] {
        PKT_CS_109 r;
        r.Init();
        r.Set<uint8_t>(12, 3);
        r.Set<uint8_t>(13, static_cast<uint8_t>(cell));
        g_FieldServer.SendReq109(r.Data());
    };
    if (In(id, 8880011, 8880181)) {
        if (In(weapon, 8040000, 8049999)) send();
        else if (In(weapon, 18040000, 18049999)) return send(), true;
        return false;
    }
    if ((In(id, 8880311, 8880441) && In(weapon, 7930011, 7939999)) ||
        (In(id, 8880511, 8880551) && (In(weapon, 7940011, 7949999) || In(weapon, 17940000, 17949999))) ||
        (In(id, 8881011, 8881081) && In(weapon, 8090011, 8090020)))
        send();
    if (id == 8880211 || id == 8880221) {
        if ((id == 8880211 && weapon == 9300011) || (id == 8880221 && weapon == 9300031)) send();
        return true;
    }
    return false;
}

// The items of step six, each with a rule of its own. True when the id was one of them.
bool OwnRuleItem(int32_t id, int cell) {
    if (id == 8849034) {
        if (g_bItemMode8849034 || g_nRewardState == 2) Use(cell);
        else NoticeBox(1073103);
        return true;
    }
    if (OneOf(id, {8871705, 8871706, 8874012, 8874015})) {
        if (g_bGroupItemMode) Use(cell);
        else NoticeBox(1050033);
        return true;
    }
    if (id == 8890189 || id == 8890378 || In(id, 8800001, 8809999)) return Use(cell), true;
    if (OneOf(id, {8890204, 8890214, 8890215})) {
        if (TeamMatchField() || g_nTheme == 102) return WhiteNotice(1073063), true;
        if (id == 8890214 && g_MyStage.m_nGuard8890214 > 0) return WhiteNotice(1010145), true;
        Use(cell);
        // The draw follows the request after a short pause, as the peers expect it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int roll = std::rand();
        if (id == 8890204 && roll % 2 == 0) SendItemCondition(5);
        if (id == 8890214 && roll % 10 == 0) SendItemCondition(5);
        if (id == 8890215 && roll % 5 == 0) SendItemCondition(11);
        return true;
    }
    return false;
}

bool GoesOn(int32_t id) {
    return In(id, 8810001, 8880000) || In(id, 8890011, 8899999) || In(id, 1100000, 1199999) ||
           In(id, 8846701, 8846705) || In(id, 1200000, 1299999) || In(id, 8871001, 8871998);
}

bool FirstScrollFamily(int32_t id) { return In(id, 8843801, 8843804) || In(id, 8843812, 8843914); }

// A monster-dictionary piece: a registered one is used, a new one opens the dictionary on its
// page and asks to register it.
void UsePiece(int32_t id, int cell) {
    if (DuderField()) return NoticeBox(1065207);
    if (!g_ItemManager.FindItem1100000(id)) return;
    // The dictionary keeps no piece counts yet: every record counts as holding fewer than nine.
    if (g_MonsterDictionary.HasPiece(id)) return Use(cell);
    if (ShownConsumable(24000)) return;
    if (CGUIDialog* book = FindGameDialog(50201)) {
        if (CGUIDialog* inv = FindGameDialog(11000)) book->SetLocation(inv->m_x + inv->m_width, inv->m_y);
        book->m_nUserValue = (id - 1100000) / 100;
        book->SetVisible(true);
    }
    AskRemembered(37621, 1031002, cell);
}

// Type 20: the shout windows 24301 and 24305 shown or hidden for the item.
void UseShout(int32_t id, int cell) {
    if (g_QuickSlotFeatures.bMessageItemLock) return NoticeBox(1073047);
    g_ItemUseRemembered.nItemID = id;
    const bool first = id == 8842001 || id == 8842002;
    const int dialogId = first ? 24301 : In(id, 8842011, 8842013) ? 24305 : 0;
    CGUIDialog* d = dialogId ? FindGameDialog(dialogId) : nullptr;
    if (!d) return;
    d->SetVisible(!d->m_bVisible);
    if (!d->m_bVisible) return;
    d->CenterOnScreen(0, 0);
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
    d->m_bFocus = true;
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(first ? 24304 : 24308)) d->RequestFocus(edit);
    Remember(0, cell);
    // The window keeps the shout item's cell: its send button puts it in the request.
    d->m_nUserValue = cell;
    g_HoverInfo.Reset();
}

// The saved-warp-point items: refused on some maps and states, else the warp list 50301 opens.
void UseWarpPointItem(int cell) {
    const QuickSlotFeatures& f = g_QuickSlotFeatures;
    if (CInfinityDungeon::IsDungeonMap()) return Line(1010141, 255, 0, 0, 1600);
    if (g_MyStage.m_abyLinkBytes[0] != 255 && g_MyStage.m_abyLinkBytes[1] != 255) return Line(1030058, 255, 0, 0, 1600);
    if (f.bPropertyPanelBusy) return Line(1082015, 255, 0, 0, 1600);
    if (!f.bMapTestA) return NoticeBox(1100091);
    if (!f.bMapTestB) return NoticeBox(1010062);
    if (g_pGembleSystem && g_pGembleSystem->IsShow())
        return ShowMessageBox(GetStringText(1010062), 31102, 0, GetScreenWidth() / 2 - 85, 300, 0, 0, 0.0f, 0.0f, -1);
    CGUIDialog* list = FindGameDialog(50301);
    if (list && !list->m_bVisible) {
        if (CGUIDialog* inv = FindGameDialog(11000)) inv->OnFocusOut();
        list->SetVisible(true);
        list->m_bFocus = true;
    }
    g_MyStage.RebuildDialog50301Choices(g_SavedWarpPoints.nCount);
    Remember(0, cell);
}

// Scrolls on event fields. True when refused.
bool ScrollRefusedOnField(int32_t id) {
    if (TeamMatchField()) return NoticeBox(FirstScrollFamily(id) ? 1063013 : 1065119), true;
    if (VadedEzoField() && (g_ChaosWar.GetState() == 1) && FirstScrollFamily(id)) return NoticeBox(1065197), true;
    if (DuderField() && (g_ChaosServerWar.GetState() == 1)) return NoticeBox(1065207), true;
    return false;
}

struct LevelGate {
    int32_t id;
    int below;
    int text;
};

// Type 25 (scrolls), step twelve.
void UseScroll(int32_t id, int cell, const ItemRec8800000& rec) {
    const int level = g_MyInfoState.m_byLevel;
    const int required = rec.baseValue;
    if (In(id, 8843801, 8843904) || In(id, 8843912, 8843914)) {
        if (level < required) return Line(1022040, 255, 50, 50, 1600);
        // The scroll list lives with its feature; until then it is never full and takes every id.
        return AskRemembered(18045, 1020022, cell);
    }
    const int8_t* cell4 = g_MyInfoState.m_acValueCell;
    const int8_t a = cell4[0], b = cell4[1], c = cell4[2];
    if (In(id, 8846066, 8846070) || In(id, 8846401, 8846408) || id == 8846421) {
        Remember(37616, cell);
        if ((id == 8846067 || id == 8846402) && a < 1) return NoticeBox(1021001);
        if (id == 8846403 && level < 20) return NoticeBox(1140274);
        if ((id == 8846068 || id == 8846404) && level < 30) return NoticeBox(1022001);
        if ((id == 8846069 || id == 8846405) && b < 0) return NoticeBox(1073105);
        if (id == 8846406 && level < 50) return NoticeBox(1140275);
        if ((id == 8846070 || id == 8846407) && c < 0) return NoticeBox(1021004);
        if (id == 8846408 && level < 70) return NoticeBox(1140276);
        if (id == 8846421 && level <= 59) return NoticeBox(1140277);
        return AskRemembered(37616, 1074100, cell);
    }
    if (In(id, 8846071, 8846075)) {
        if (id == 8846072 && a < 1) return NoticeBox(1021001);
        if (id == 8846073 && level < 30) return NoticeBox(1022001);
        if (id == 8846074 && b < 0) return NoticeBox(1073105);
        if (id == 8846075 && c < 0) return NoticeBox(1021004);
        return AskRemembered(37616, 1074100, cell);
    }
    if (In(id, 8846121, 8846124) || OneOf(id, {8846433, 8846437, 8846438, 8846601, 8846602, 8890288, 8890308, 8890314}) ||
        In(id, 8846441, 8846443) || In(id, 8846451, 8846455) || In(id, 8846471, 8846473) || In(id, 8846478, 8846494) ||
        In(id, 8846628, 8846634))
        return AskRemembered(37616, 1074100, cell);
    if (In(id, 8846411, 8846418)) {
        static constexpr LevelGate kGates[] = {{8846412, 10, 1022097}, {8846413, 20, 1022004}, {8846414, 30, 1022001},
                                               {8846415, 40, 1022200}, {8846416, 60, 1022008}};
        for (const LevelGate& g : kGates)
            if (g.id == id && level < g.below) return NoticeBox(g.text);
        if ((id == 8846417 && level < 80) || (id == 8846418 && level < 110)) {
            const int gate = id == 8846417 ? 80 : 110;
            char16_t text[256];
            FormatWithInts(text, 256, GetStringText(1140372), &gate, 1);
            return ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        }
        return AskRemembered(37616, 1074100, cell);
    }
    if (In(id, 8846701, 8846705)) {
        if (level < required) return Line(1022040, 255, 50, 50, 1600);
        return AskRemembered(37747, 1073102, cell);
    }
    if (g_nStage >= 30) return NoticeBox(1073008);
    if (level >= required) return AskRemembered(37574, 1073007, cell);
    NoticeBox(1022010);
}

// Type 17, step thirteen. True when the id had a rule here.
bool UseType17(int32_t id, int cell, int subType) {
    if (OneOf(subType, {3, 5, 6, 7, 8, 125, 126})) {
        if (g_bWarpPending) return true;
        if (g_MyStage.m_nPlaceGuard > 0) return Line(1073029, 255, 50, 50, 1000), true;
        jObject_MyPlayer* player = g_MyStage.m_pMyPlayer;
        if (!player) return true;
        g_MyStage.m_nPlaceGuard = 200;
        SendItemPlaceRequest(*player, 3, cell);
        return true;
    }
    if (subType == 9) {
        if (In(id, 8892001, 8892003)) return AskRemembered(70516, 1073020, cell), true;
        if (In(id, 8893000, 8895999)) return AskRemembered(70511, 1073020, cell), true;
        // The warp item's world action comes with the world's item choice.
        return true;
    }
    if (subType == 4) return NoticeBox(1140079), true;
    if (subType == 10) return AskRemembered(37724, 1073022, cell), true;
    if (id == 8849037 || id == 8890236) {
        g_ItemUseRemembered.nItemID = id;
        if (g_nItem8849037Count < 12) AskRemembered(37937, 1074415, cell);
        else NoticeBox(1074414);
        return true;
    }
    return false;
}

// The ids with a confirmation of their own, the cell remembered.
struct BoxRow {
    int32_t lo, hi;
    int kind, text;
};
constexpr BoxRow kBoxRows[] = {
    {8844108, 8844108, 38062, 1074417}, {8844024, 8844027, 70565, 1080102}, {8849014, 8849014, 70569, 1072009},
    {8863801, 8863804, 70569, 1072009}, {8844107, 8844107, 70571, 1072010}, {8844105, 8844105, 70567, 1073054},
    {8844102, 8844102, 70441, 1080141}, {8890161, 8890161, 37616, 1140149}, {8890168, 8890170, 37616, 1140336},
    {8846706, 8846706, 37616, 1073021}, {8846709, 8846709, 37616, 1073021}, {8846707, 8846708, 37616, 1073090},
    {8890076, 8890079, 37616, 1073010}, {8890044, 8890044, 37619, 1074063}, {8849026, 8849026, 70771, 1074578},
    {8854008, 8854008, 19040, 1074425}, {8851006, 8851008, 19040, 1074425}, {8851016, 8851016, 19040, 1074425},
    {8851018, 8851018, 19040, 1074425}, {8846104, 8846104, 19040, 1073090}, {8851021, 8851025, 19040, 1073021},
    {8855001, 8855005, 38060, 1074428}, {8871011, 8871071, 37705, 1074298}, {8871081, 8871081, 37705, 1074298},
    {8871091, 8871091, 37705, 1074298}, {8890050, 8890050, 37619, 1074200}, {8890064, 8890064, 37623, 1074206},
    {8844032, 8844032, 37827, 1074088}, {8844033, 8844042, 37830, 1074197}, {8844043, 8844047, 37832, 1074197},
};

struct NamedBoxRow {
    int32_t lo, hi;
    int kind, text;
};
// The ids whose confirmation names the item (1073118 or 1074028).
constexpr NamedBoxRow kNamedRows[] = {
    {8863901, 8863907, 70889, 1073118}, {8890327, 8890327, 70938, 1074028}, {8849048, 8849049, 70899, 1073118},
    {8849057, 8849057, 29308, 1073118}, {8849059, 8849059, 29308, 1073118}, {8849009, 8849012, 29308, 1073118},
    {8849054, 8849055, 29308, 1073118},
};

// The repair-kind family: the item's name in the box and the item pending its second choice.
int RepairKind(int32_t id) {
    if (OneOf(id, {8844011, 8844012, 8844018, 8844019, 8844028, 8844029, 8844103}) || In(id, 8844081, 8844084) ||
        In(id, 8844091, 8844094))
        return 28029;
    if (id == 8844015 || id == 8844030) return 28033;
    if (id == 8844017 || id == 8844031) return 28031;
    if (In(id, 8844111, 8844115)) return 70682;
    return 0;
}

void PendUse(int32_t id, int cell) { g_PendingUseItem.Set(id, 3, static_cast<uint8_t>(cell)); }

// Step nineteen. True when the id was one of them.
bool OwnBoxItem(int32_t id, int cell) {
    for (const BoxRow& r : kBoxRows)
        if (In(id, r.lo, r.hi)) return AskRemembered(r.kind, r.text, cell), true;
    for (const NamedBoxRow& r : kNamedRows)
        if (In(id, r.lo, r.hi)) return AskNamed(r.kind, r.text, id, cell), true;
    if (const int kind = RepairKind(id)) {
        const bool blocked = ShownConsumable(800000) || ShownConsumable(70385) || (kind != 28031 && ShownConsumable(15302));
        if (blocked) return NoticeBox(1010194), true;
        PendUse(id, cell);
        return AskNamed(kind, 1074028, id, cell), true;
    }
    if (id == 8844101 || id == 8844059) {
        if (ShownConsumable(15302)) return NoticeBox(1010194), true;
        if (id == 8844059) PendUse(id, cell);
        return AskRemembered(id == 8844101 ? 70208 : 70217, id == 8844101 ? 1080112 : 1080142, cell), true;
    }
    if (In(id, 8844051, 8844054)) {
        if (ShownConsumable(800000)) return Line(1010062, 255, 50, 50, 1600), true;
        PendUse(id, cell);
        g_ItemUseRemembered.nItemID = id;
        return AskRemembered(70656, 1073028, cell), true;
    }
    if (In(id, 8849019, 8849021) || id == 8849023) {
        if (ShownConsumable(800000)) return Line(1010062, 255, 50, 50, 1600), true;
        g_ItemUseRemembered.nMode500040Slot = cell;
        g_ItemUseRemembered.nMode500040Id = id;
        return AskRemembered(id == 8849023 ? 70658 : 70573, id == 8849023 ? 1074419 : 1073030, cell), true;
    }
    if (id == 8844104) {
        if (g_MyStage.m_KeyPlayer.bMounted) return NoticeBox(1020007), true;
        return AskRemembered(37778, 1074218, cell), true;
    }
    if (id == 8844116) {
        if (ShownConsumable(800000) || ShownConsumable(70385) || ShownConsumable(15302)) return NoticeBox(1010194), true;
        return AskNamed(70879, 1073118, id, cell), true;
    }
    if (id == 8871712) {
        if (g_MyStage.m_KeyPlayer.bMounted) return NoticeBox(1020007), true;
        return AskNamed(70881, 1073118, id, cell), true;
    }
    if (id == 8844119) {
        int free = -1;
        for (int c = 0; c < GetInvenSlotCount(1) && c < 72 && free < 0; ++c)
            if (Rec(1, c).nItemID == 0) free = c;
        if (free < 0) return NoticeBox(110024), true;
        if (Rec(0, 16).nItemID <= 0) return NoticeBox(1073141), true;
        return AskRemembered(71074, 1073140, cell), true;
    }
    if (In(id, 8851001, 8851005)) {
        // Every other piece of the set must lie on the consumables page.
        for (int32_t part = 8851001; part <= 8851005; ++part) {
            if (part == id) continue;
            bool found = false;
            for (int c = 0; c < 72 && !found; ++c) found = Rec(3, c).nItemID == part;
            if (!found) {
                char16_t text[256];
                FormatText(text, 256, 1074427, g_ItemManager.GetName(part));
                return ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1), true;
            }
        }
        return AskRemembered(19040, 1074426, cell), true;
    }
    if (id == 8890155) {
        // The counted box opens where the open-field test holds; a box without its value asks
        // first.
        if (!g_QuickSlotFeatures.bMapTestA) return true;
        if (ItemValue(Rec(3, cell)) == 0) return AskRemembered(16039, 1045010, cell), true;
        PKT_CS_633 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(cell));
        g_FieldServer.SendReq633(r.Data());
        return true;
    }
    if (id == 8890162) {
        const int count = ItemCount(Rec(3, cell));
        Remember(37851, cell);
        char16_t text[256];
        FormatWithInts(text, 256, GetStringText(1140021), &count, 1);
        return ShowMessageBox(text, 37851, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1), true;
    }
    return false;
}

// Step twenty's items that act at once. True when the id was one of them.
bool ActAtOnce(int32_t id, int cell) {
    if (id == 8860111 || id == 8860112) return NoticeBox(1073016), true;
    if (In(id, 8861011, 8861101) || id == 8841018) return true;
    if (id == 8890182) return NoticeBox(1074105), true;
    if (id == 8847020) return g_MyStage.ShowItemAgeNotice2(g_MyStage.GetItemDaysElapsed(cell)), true;
    if (id == 8890150) return g_MyStage.ShowItemAgeNotice(g_MyStage.GetItemDaysElapsed(cell)), true;
    if (OneOf(id, {8844016, 8844110, 8844117})) {
        CGUIDialog* d = FindGameDialog(70385);
        // While the side window is up these items go on to the cooldown rules.
        if (!d || d->m_bVisible) return false;
        d->m_nUserValue = id == 8844016 ? 1 : id == 8844110 ? 2 : 3;
        if (ShownConsumable(800000)) return true;
        for (int k = 70393; k <= 70395; ++k)
            if (CGUISlot* slot = d->GetSlot(k)) slot->SetSlot(-1, -1, -1);
        ShowBesideInventory(d);
        return true;
    }
    if (id == 8890043) {
        CGUIDialog* d = FindGameDialog(70300);
        if (!d) return true;
        if (Rec(3, cell).nItemID != 8890043) return d->SetVisible(false), true;
        if (CGUIButton* b = d->GetButton(70303)) b->SetVisible(true);
        if (CGUISlot* slot = d->GetSlot(70305)) slot->SetSlot(8890043, 3, cell);
        ShowBesideInventory(d);
        return true;
    }
    if (OneOf(id, {8849003, 8849036, 8890201})) return UseWarpPointItem(cell), true;
    if (id == CWedding::kCardItem) {
        // The wedding card is written in the hall's two waiting rooms only.
        if (!StageIs(101, 1, 2)) return Line(1041042, 255, 255, 255, 1000), true;
        if (g_pWedding && !g_pWedding->m_CardDlg.IsVisible()) g_pWedding->m_CardDlg.SetVisible(true);
        else Line(1073068, 255, 255, 255, 1000);
        return true;
    }
    if (id == 8849040) {
        if (StageIs(1, 50, 54)) {
            // The finder's search looks for this item among the pages.
            g_AuctionFinderItemId = id;
            OpenAuctionSearchWindow();
        } else {
            NoticeBox(1074582);
        }
        return true;
    }
    if (id == 8849018 || id == 8849033 || id == 8849058) {
        // The two values the rule reads come with their feature; until then the use goes out.
        return Use(cell), true;
    }
    if (OneOf(id, {8890132, 8890133, 8890340, 8890341, 8890310, 8890144, 8846710, 8890157, 8890158, 8890194, 8890396,
                   8890397, 8890507, 8890537, 8890543, 8890544, 8890548}) ||
        In(id, 8890151, 8890154) || In(id, 8890361, 8890363))
        return Use(cell), true;
    return false;
}

// Type 26, step twenty.
void UseType26(int cell) {
    if (StageIs(23, 16, 17)) return Line(1074346, 255, 0, 0, 1600);
    if (StageIs(35, 2, 3)) return Line(1074418, 255, 0, 0, 1600);
    if (g_MyStage.m_pMyPlayer && g_MyStage.m_pMyPlayer->m_chCondition == 3) return Line(1020037, 255, 0, 0, 1600);
    if (StageIs(10, 41, 46) || StageIs(10, 60, 68) || StageIs(15, 41, 46) || StageIs(64, 81, 99) || StageIs(101, 1, 4) ||
        StageIs(102, 1, 99) || StageIs(105, 1, 99) || (In(g_nTheme, 1000, 1999) && In(g_nStage, 1, 99)) ||
        StageIs(110, 63, 68))
        return Line(1074394, 255, 0, 0, 1600);
    AskRemembered(37607, 1073027, cell);
}

bool CooldownPotion(int32_t id) {
    return OneOf(id, {8850011, 8850021, 8850031, 8850041, 8850051, 8850061, 8850071, 8850081, 8850091, 8850101, 8850111,
                      8850121, 8850141, 8850161});
}

// A potion's refusal text on this map, 0 when it may be drunk.
int PotionRefusal() {
    const QuickSlotFeatures& f = g_QuickSlotFeatures;
    if (StageIs(23, 16, 17)) return 1074346;
    if (StageIs(35, 2, 3)) return 1064043;
    if (g_byFishingStage > 0) return 1120016;
    if (g_byCollectState > 0) return 1120046;
    if (g_MyInfoState.m_nGuildWarState == 2) return 1061051;
    if (StageIs(15, 21, 28)) return 1065118;
    if (DuderField()) return 1065207;
    if (VadedEzoField()) return 1065197;
    if (CInfinityDungeon::IsDungeonMap()) return 1074285;
    if (g_MyStage.IsRidingPet()) return 1073040;
    if (g_MyStage.m_KeyPlayer.bVehicle) return 1074243;
    if (f.bPropertyPanelBusy) return 1082015;
    if (ShownConsumable(70385)) return 1074429;
    return 0;
}

// The entries of dialog 18621's list (its slots from 18622 on): whether one holds the id.
CGUISlot* BuffEntry(int32_t id) {
    CGUIDialog* d = FindGameDialog(18621);
    for (int k = 18622; d; ++k) {
        CGUISlot* s = d->GetSlot(k);
        if (!s) break;
        if (s->m_nShownId == id) return s;
    }
    return nullptr;
}

void RemoveBuffEntry(int32_t id) {
    CGUIDialog* d = FindGameDialog(18621);
    if (CGUISlot* s = BuffEntry(id); s && d) {
        d->RemoveControl(s->m_nID);
        d->UpdateRects();
    }
}

void GreenLine(int text) { Line(text, 0, 255, 0, 1000); }

// 8890011, 8890021, 8840111 and 8840112 against the buffs already running. True when used.
bool BuffAllows(int32_t id) {
    const bool has11 = BuffEntry(8890011), has21 = BuffEntry(8890021);
    const bool has111 = BuffEntry(8840111) || BuffEntry(8840112);
    if (id == 8890011) {
        if (has11) return GreenLine(1074296), false;
        if (has21) return GreenLine(1074360), false;
        if (has111) return GreenLine(1073096), false;
        return true;
    }
    if (has11) return RemoveBuffEntry(8890011), true;
    if (has21) return GreenLine(1074360), false;
    if (id == 8890021) {
        if (has111) return GreenLine(1073096), false;
        return true;
    }
    GreenLine(1073098);
    return true;
}

// Skill books: a type-47 book is refused while an equal or better one is learned, else it asks.
// True when the record marks a book.
bool UseBook(const ItemRec8800000& rec, int cell) {
    if (rec.d3 != kSkillBookMark) return false;
    if (UseKind(rec) == kLearnedBookType && LearnedBookAtLeast(rec.baseValue)) return NoticeBox(1074093), true;
    AskRemembered(37616, 1074100, cell);
    return true;
}

// A selection-box item opens the box that offers its items; while the box is up a second one
// does nothing. No rule fills the box's entries for the item, so they stay as they are.
void OpenSelectBox(int32_t id, int cell) {
    CGUIDialog* box = FindGameDialog(50526);
    if (!box || box->m_bVisible) return;
    box->CenterOnScreen(0, 0);
    box->UpdateRects();
    ShowFocused(box);
    Remember(0, cell);
    g_ItemUseRemembered.nSelectBoxItem = id;
}

// Step twenty-one: the items with the item table's cooldown flag.
void UseCooldownItem(int32_t id, int cell) {
    if (CooldownPotion(id)) {
        const int refusal = PotionRefusal();
        if (refusal) Line(refusal, 255, 0, 0, 1600);
        g_MyStage.CancelToggleSkills(true);
        if (!refusal) Use(cell);
        return;
    }
    if (OneOf(id, {8890011, 8890021, 8840111, 8840112})) {
        if (BuffAllows(id)) Use(cell);
        return;
    }
    if (OneOf(id, {8849008, 8890183, 8890193})) {
        // The stage keeps the cell of its buff item, as the quick slots leave it; no request.
        Remember(0, cell);
        g_MyStage.m_nQuickSlotItemSlot = cell;
        g_MyStage.CancelToggleSkills(true);
        return;
    }
    if (id == 8874017 && StageIs(10, 60, 68)) return Line(1010141, 0, 255, 0, 1000);
    Use(cell);
}

}  // namespace

bool UseConsumableByRightClick(int cell) {
    if (cell < 0 || cell >= 72) return false;
    const int32_t id = Rec(3, cell).nItemID;
    if (CGUIDialog* d = FindGameDialog(24305); d && d->m_bVisible) {
        const CGUISlot* s = d->GetSlot(24309);
        if (s && s->m_nSourceIndex == cell) {
            g_HeldItem.Reset();
            Line(1010195, 255, 0, 0, 1000);
            return false;
        }
    }
    if (StageIs(102, 55, 64)) {
        Line(1010194, 255, 50, 50, 1000);
        g_HeldItem.Reset();
        return false;
    }
    if (StageIs(100, 42, 42) || (StageIs(100, 41, 41) && g_QuickSlotFeatures.bTimedQuest))
        return Line(1010195, 255, 0, 0, 1000), false;
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
    const int type = rec ? UseKind(*rec) : -1;
    if (DuderField() && !WarMapKind(type)) return Line(1065207, 255, 0, 0, 1000), false;
    if (ShownConsumable(800000)) return false;
    if (ChooseAmmunition(id, cell)) return false;
    if (OwnRuleItem(id, cell)) return false;
    if (!GoesOn(id)) return false;
    if (type == 25 && ScrollRefusedOnField(id)) return false;
    if (id == 8890039) return NoticeBox(1051050), false;
    if (In(id, 8810011, 8840101)) inven::Sound(402);
    if (g_MyStage.m_bDuel) return false;
    if (In(id, 1100000, 1199999)) return UsePiece(id, cell), false;
    if (!rec) return false;
    // The duel keeps these out, as the quick slots do.
    if (g_MyStage.m_bDuel && (OneOf(type, {2, 3, 21}) || In(id, 8843021, 8843025)))
        return Line(g_nTheme == 102 ? 1065035 : 1065031, 255, 0, 0, 1600), false;
    if (rec->classValue != 0 && rec->classValue != g_MyInfoState.m_cJob1) return false;
    const int subType = rec->baseValue;
    if (type == 25) return UseScroll(id, cell, *rec), false;
    if (type == 17 && UseType17(id, cell, subType)) return false;
    if (type == 18) {
        if (subType != 0) return NoticeBox(1022054), false;
        if (CGUIDialog* d = FindGameDialog(24321)) {
            ShowFocused(d);
            g_MyInfoState.ResetStatPoints();
            Remember(0, cell);
        }
        return false;
    }
    if ((type == 19 && subType != 0) || id == 8841019) return NoticeBox(1090046), false;
    if (type == 19) {
        static constexpr BoxRow kType19[] = {{8841013, 8841013, 37539, 1131009}, {8841014, 8841014, 37556, 1074066},
                                             {8841015, 8841015, 37557, 1074069}, {8841017, 8841017, 37563, 1074416},
                                             {8841020, 8841020, 37967, 1074621}};
        for (const BoxRow& r : kType19)
            if (r.lo == id) return AskRemembered(r.kind, r.text, cell), false;
        Remember(0, cell);
        return false;
    }
    if (type == 20) return UseShout(id, cell), false;
    if (id == 8890276) return NoticeBox(1140000), false;
    if (OneOf(id, {8890266, 8890309, 8890296})) {
        OnNpcGambleChargeStart(id == 8890296 ? id : 49190);
        g_ItemUseRemembered.nItemID = id;
        g_ItemUseRemembered.nValue = g_nUsePage;
        Remember(0, cell);
        return false;
    }
    if (OneOf(id, {8864001, 8864002, 8864003})) {
        if (kScrollListTarget == -1) return NoticeBox(1020063), false;
        return Use(cell), false;
    }
    if (type == 23 || type == 24) return Use(cell), false;
    if (type == 59) {
        if (g_MyInfoState.m_byLevel == 194) return NoticeBox(1073137), false;
        return AskNamed(71068, 1073118, id, cell), false;
    }
    if (OwnBoxItem(id, cell)) return false;
    if (type == 26) return UseType26(cell), false;
    if (ActAtOnce(id, cell)) return false;
    if (UseBook(*rec, cell)) return false;
    if (In(id, 8856000, 8856999)) return OpenSelectBox(id, cell), false;
    if (rec->b4) UseCooldownItem(id, cell);
    return false;
}
