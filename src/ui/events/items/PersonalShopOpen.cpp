// Starting and opening the personal shop: the refusals of the start button, the place and
// title checks of the open buttons, and the set-up (207) and reopen (427) requests.
#include <algorithm>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/Truncate.h"
#include "core/WordFilter.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/items/PersonalShopKit.h"
#include "world/jProject.h"

// The shop NPC's stall goes before a player's stall in the buy functions: an id of 0 or more here
// sends request 433, and g_nPShopViewedOwner is looked at only when this is negative.
int32_t g_nPShopNpcId = -1;
// From step 2 on, OpenPShop skips its place and movement checks unless the shop state is 1. Any
// step above 0 also stops AskPShopQuantity, and ClosePShop sets it back to 0 when it closes an
// open shop.
int32_t g_nPShopStep = 0;

// Reads the mode from the window itself, so a window that is not there gives 0, the same answer as
// setting up. Callers that need the window must look for it themselves.
int32_t PShopMode() {
    CGUIDialog* shop = FindGameDialog(pshop::kWindow);
    return shop ? shop->m_nUserValue : 0;
}

// No byte is kept for a terminator: a text that fills the field exactly leaves no zero at its end.
// With 40 bytes, 39 single-byte characters and then a two-byte one, the last character would end
// at 41, so 39 bytes are copied and the last stays 0.
void CopyCodePageField(uint8_t* field, size_t bytes, const std::u16string& text) {
    if (!field || bytes == 0) return;
    std::memset(field, 0, bytes);
    const std::string mb = plat::text::ToMbString(plat::text::kCpAnsi, text);
    // Whole characters only: the last one that does not fit is left out with what follows.
    const char* begin = mb.c_str();
    const char* p = begin;
    while (*p) {
        const char* next = plat::text::CharNext(plat::text::kCpAnsi, p);
        // A CharNext that does not move forward ends the walk, which would otherwise never finish.
        if (next <= p || static_cast<size_t>(next - begin) > bytes) break;
        p = next;
    }
    std::memcpy(field, begin, static_cast<size_t>(p - begin));
}

namespace {

using namespace pshop;

constexpr int kTitleChars = 256;
constexpr int kTitleBytes = 40, kEntryBytes = 20;
// Both sizes follow from the layouts below: 12 header bytes + 40 title + 15 rows of 20 = 352, and
// two 16-bit coordinates make 356. The reopen record is 12 + 4 booth + 2 + 2 + 40 title = 60.
constexpr int kOpenSize = 356, kReopenSize = 60;
constexpr int32_t kBoothFirst = 8996001, kBoothLast = 8996999;
constexpr int64_t kPriceBelowFifteen = 999999999;

bool Refuse(int textId) {
    NoticeLine(textId, 255, 0, 0, 1600);
    return false;
}

// The area is uneven and its edges are outside it. For an NPC at (1000, 500), x must lie between
// 800 and 1200 and y between 400 and 800 for the place to be refused.
bool NearAnNpc(double x, double y) {
    if (!g_pProject) return false;
    for (int i = 0; i < jProject::kNPCs; ++i) {
        jObject_NPC* npc = g_pProject->m_NPCs.Get(i);
        if (!npc || !npc->m_bActive) continue;
        const double cx = npc->GetX(), cy = npc->GetY();
        if (x > cx - 200 && x < cx + 200 && y > cy - 100 && y < cy + 300) return true;
    }
    return false;
}

// The edges count as near here, unlike in NearAnNpc. A stall at (300, 400) blocks x from 250 to
// 350 and y from 240 to 560. Players' stalls and shop NPCs are measured alike.
bool NearAnotherStall(const jObject_MyPlayer& me, double x, double y) {
    if (!g_pProject) return false;
    auto close = [x, y](double ox, double oy) { return x >= ox - 50 && x <= ox + 50 && y >= oy - 160 && y <= oy + 160; };
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The own player is left out by address; at distance 0 it would otherwise block itself
        // whenever its own shop bytes are set.
        if (!p || !p->m_bActive || static_cast<const void*>(p) == static_cast<const void*>(&me)) continue;
        // Only a player with both bytes at -1 is passed over; one byte with another value is
        // enough to count as a stall.
        if (p->m_achShop[0] == -1 && p->m_achShop[1] == -1) continue;
        if (close(p->GetX(), p->GetY())) return true;
    }
    for (int i = 0; i < jProject::kShopNPCs; ++i) {
        jObject_SHOPNPC* s = g_pProject->m_ShopNPCs.Get(i);
        if (s && s->m_bActive && close(s->GetX(), s->GetY())) return true;
    }
    return false;
}

// The buffer starts zeroed, so a missing window or edit box gives an empty title.
std::u16string TypedTitle() {
    CGUIDialog* shop = FindGameDialog(kWindow);
    CGUIIMEEditBox* edit = shop ? shop->GetIMEEditBox(kTitleEdit) : nullptr;
    char16_t text[kTitleChars + 1] = {};
    if (edit) edit->GetText(text);
    return text;
}

bool TitleAllowed(const std::u16string& title) {
    const char16_t* prompt = GetStringText(1040028);
    // A title equal to the prompt, ignoring case, counts as none typed, and the prompt's own text
    // is then shown as the refusal.
    if (plat::WcsIcmp(title.c_str(), prompt ? prompt : u"") == 0) {
        RefuseBox(1040028);
        return false;
    }
    if (ContainsChatFilterWordW(title.c_str())) {
        RefuseBox(1040029);
        return false;
    }
    return true;
}


// Request 207 carries the whole stall at once: title, all 15 rows and the place. Unfilled rows are
// sent too, with -1 for page, slot and item, so a row's position in the record is its row in the
// list.
void SendSetUp(const jObject_MyPlayer& me, const std::u16string& title) {
    uint8_t r[kOpenSize];
    if (!InitRecord(207, r, sizeof r)) return;
    CopyCodePageField(r + 12, kTitleBytes, title);
    CGUIListBoxPShop* list = ShopList(kOwnList);
    for (int i = 0; i < kRows; ++i) {
        // Row 0 starts at byte 52 and row 14 at 332, ending at 352 where the coordinates begin.
        uint8_t* e = r + 12 + kTitleBytes + kEntryBytes * i;
        const PShopItem* row = list ? list->GetItem(i) : nullptr;
        const bool filled = row && row->sPage >= 0 && row->sSlot >= 0;
        Put16(e, 0, filled ? row->sPage : -1);
        Put16(e, 2, filled ? row->sSlot : -1);
        Put32(e, 4, filled ? row->nCount : 0);
        Put64(e, 8, filled ? row->nPrice : 0);
        Put32(e, 16, filled ? row->Item.nItemID : -1);
    }
    // Whole pixels: the fraction is dropped.
    Put16(r, 352, TruncToInt16(me.GetX()));
    Put16(r, 354, TruncToInt16(me.GetY()));
    g_FieldServer.Send(r, sizeof r);
}

// Carries no goods, unlike SendSetUp: only the booth item, the place and the title. Rows of a shop
// in mode 1 go to the server one by one through request 423.
void SendReopen(const jObject_MyPlayer& me, int32_t booth, const std::u16string& title) {
    uint8_t r[kReopenSize];
    if (!InitRecord(427, r, sizeof r)) return;
    Put32(r, 12, booth);
    Put16(r, 16, TruncToInt16(me.GetX()));
    Put16(r, 18, TruncToInt16(me.GetY()));
    CopyCodePageField(r + 20, kTitleBytes, title);
    g_FieldServer.Send(r, sizeof r);
}

// The first booth item of page 4, 0 without one.
int32_t BoothItem() {
    // Inventory pages count from 1 and the array from 0, so index 3 is page 4.
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[3])
        if (it.nItemID >= kBoothFirst && it.nItemID <= kBoothLast) return it.nItemID;
    return 0;
}

bool Page4Holds(int32_t first, int32_t last) {
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[3])
        if (it.nItemID >= first && it.nItemID <= last) return true;
    return false;
}

// The set-up path for window mode 0. Busy state and lock are tested before the list, and the
// window is left showing after the request.
void OpenSetUp(const jObject_MyPlayer& me, const std::u16string& title) {
    if (me.m_nBusyValue != 0) return void(Refuse(1020030));
    if (g_nPShopLock > 0) return void(Refuse(1010186));
    CGUIListBoxPShop* list = ShopList(kOwnList);
    // The record has room for 15 rows, so a longer list is not sent.
    if (list && list->GetSize() > kRows) return;
    bool any = false;
    for (int i = 0; list && i < list->GetSize(); ++i)
        if (const PShopItem* row = list->GetItem(i); row && row->sPage >= 0 && row->sSlot >= 0) any = true;
    if (!any) return RefuseBox(1074313);
    SendSetUp(me, title);
    // Until the lock is back at 0, another set-up and ClosePShop are both refused with text
    // 1010186.
    g_nPShopLock = kPShopLockSteps;
}

// The path for window mode 1. It needs a booth item on page 4, and what else lies on that page
// decides how many rows may be used and how high a price may be.
void OpenReopen(const jObject_MyPlayer& me, const std::u16string& title) {
    const int32_t booth = BoothItem();
    if (booth == 0) return void(NoticeLine(1040022, 200, 0, 0, 1600));
    // The first range lies inside the second, so it must be tested first. Holding 8950232 gives 15
    // rows, 8950210 gives 12, and neither gives 6.
    const int limit = Page4Holds(8950231, 8950233) ? 15 : Page4Holds(8950201, 8950303) ? 12 : 6;
    CGUIListBoxPShop* list = ShopList(kOwnList);
    bool any = false;
    for (int i = 0; list && i < list->GetSize() && i < kRows; ++i) {
        const PShopItem* row = list->GetItem(i);
        if (!row || row->Item.nItemID <= 0) continue;
        // The limit is on the row's position, not on the number of goods: with a limit of 6, an
        // item in row 6 refuses even if rows 0 to 5 are empty.
        if (i >= limit) return RefuseBox(1040053);
        if (limit < 15 && row->Item.nPrice > kPriceBelowFifteen) return RefuseBox(1040054);
        // A row with an item but no quantity still has to pass the row and price limits, yet does
        // not count as goods to sell.
        if (row->Item.sQuantity > 0) any = true;
    }
    if (!any) return RefuseBox(1074313);
    SendReopen(me, booth, title);
    g_nPShopLock = kPShopLockSteps;
    HideDialogIfShown(kWindow);
}

}  // namespace

// The first condition that holds gives the one message, so the order of the tests decides which is
// seen. Request 425 goes out only when none holds, and the clicked dialog is closed either way.
void AskToStartPShop(int, CGUIControl*& control) {
    const MyStage& st = g_MyStage;
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage))
        RefuseBox(1065207);
    else if (st.m_NpcKeyPlayer.nRefusalCounter > 0)
        NoticeLine(1022017, 200, 0, 0, 1600);
    else if (g_MyInfoState.m_abyModeFlag[0] > 0 || st.m_KeyGame.nExchangeState > 0)
        NoticeLine(1040007, 200, 0, 0, 1600);
    else if (st.m_nBusyStateM == 1 || st.m_nBusyStateM == 2)
        // The stage's war state: 1 a guild war declared, 2 one being fought.
        NoticeLine(st.m_nBusyStateM == 1 ? 1061011 : 1061020, 255, 0, 0, 1000);
    else if (st.m_nBusyCounterT >= 2)
        NoticeLine(1060035, 255, 0, 0, 1000);
    else if (g_pMyPlayer && g_pMyPlayer->m_byHoldFlag)
        NoticeLine(1010179, 255, 0, 0, 1000);
    else
        SendFieldRequest(425);
    CloseControlDialog(control);
}

void OpenPShop() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    const int state = g_MyStage.m_KeyGame.nShopState;
    if (g_nTheme == 102) return void(Refuse(1065042));
    if (state == 2) return void(Refuse(1040038));
    // A player with state 1 is checked again at any step; otherwise the checks on stage, movement
    // and neighbours are dropped once the step reaches 2.
    if (g_nPShopStep < 2 || state == 1) {
        if (g_nStage < 51 || g_nStage > 60) return void(Refuse(1040036));
        // The player must stand still and be in action 0.
        if (me->m_fSpeed != 0.0f || me->GetAction() != 0) return void(Refuse(1040037));
        if (g_MyInfoState.m_abyModeFlag[0] > 0) return void(Refuse(1040035));
        const double x = me->GetX(), y = me->GetY();
        if (NearAnNpc(x, y)) return void(Refuse(1040036));
        if (NearAnotherStall(*me, x, y)) return void(Refuse(1040042));
    }
    const std::u16string title = TypedTitle();
    if (!TitleAllowed(title)) return;
    if (PShopMode() == 1)
        OpenReopen(*me, title);
    else
        OpenSetUp(*me, title);
}
