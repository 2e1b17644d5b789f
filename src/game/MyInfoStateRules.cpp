// Item rules by id, the busy and listed-map checks, and the small answers of the field server
// that the local player state shows or keeps.
#include "core/ItemRef.h"
#include "game/MyInfoState.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "features/CItemProperty.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"

// Answers questions about items and maps from fixed id tables, and applies small server answers to
// the player state and the windows that show them. The lookups scan their table in order and let
// the first fitting row decide, reading the weapon from equipment cell 0 and the pet from cell 15.
// Answers 741 and 730 share ShowProcessSlot, which fills the property window and then clears one
// of the pending flags that IsBusy reports. The texts reach the player through message boxes and
// system lines.
int32_t g_anWindow73001Value[3] = {};

namespace {

struct PetItemRow {
    int32_t petLo, petHi, item;
};
// Different pets can share an item: 7841101 belongs to pet 9231101 and to pets 9232163-9232164, so
// an item id doesn't lead back to a single row.
constexpr PetItemRow kPetItems[] = {
    {9231011, 9231014, 7841011}, {9232011, 9232014, 7842011}, {9231021, 9231024, 7841021},
    {9232021, 9232024, 7842021}, {9231031, 9231034, 7841031}, {9232031, 9232034, 7842031},
    {9231041, 9231044, 7841041}, {9232041, 9232044, 7842041}, {9231051, 9231054, 7841051},
    {9232051, 9232054, 7842051}, {9231061, 9231064, 7841061}, {9232061, 9232064, 7842061},
    {9231071, 9231074, 7841071}, {9232081, 9232084, 7842081}, {9231081, 9231084, 7841081},
    {9232101, 9232104, 7842101}, {9232121, 9232124, 7842091}, {9232141, 9232145, 7841091},
    {9231101, 9231101, 7841101}, {9232163, 9232164, 7841101}, {9231111, 9231114, 7841111},
    {9231121, 9231126, 7841121}, {9232151, 9232151, 7842151},
};

struct RateRow {
    int32_t lo, hi, amount;
};
// The ranges don't overlap, so the order of the rows has no effect on the result.
constexpr RateRow kRates[] = {
    {8810012, 8810012, 100}, {8820012, 8820012, 100}, {8810022, 8810022, 20}, {8820022, 8820022, 20},
    {8810032, 8810032, 15},  {8820032, 8820032, 15},  {8810042, 8810042, 10}, {8820042, 8820042, 10},
    {8810052, 8810052, 5},   {8820052, 8820052, 5},   {8810062, 8810062, 5},  {8820062, 8820062, 5},
    {8920011, 8920011, 40},  {8920021, 8920021, 40},  {8920111, 8920111, 10}, {8920121, 8920121, 10},
    {8920211, 8920211, 9},   {8920221, 8920221, 9},   {8920311, 8920311, 7},  {8920321, 8920321, 7},
    {8920411, 8920411, 6},   {8920421, 8920421, 6},   {8920511, 8920511, 5},  {8920521, 8920521, 5},
    {8920611, 8920611, 4},   {8920621, 8920621, 4},   {8920711, 8920711, 3},  {8920721, 8920721, 3},
    {8920811, 8920811, 2},   {8920821, 8920821, 2},   {8920911, 8920911, 1},  {8920921, 8920921, 1},
    {8970001, 8970004, 15},  {8970005, 8970008, 10},  {8970013, 8970013, 10}, {8970009, 8970012, 5},
};

struct AmmoRow {
    int32_t weaponLo, weaponHi, ammoLo, ammoHi;
};
// No two weapon ranges overlap. ReloadAmmunition relies on this, since it stops at the first row
// that fits the weapon.
constexpr AmmoRow kAmmo[] = {
    {8040000, 8049999, 8880011, 8880181},   {18040000, 18049999, 8880011, 8880181},
    {7930011, 7939999, 8880311, 8880441},   {7940011, 7949999, 8880511, 8880551},
    {17940000, 17949999, 8880511, 8880551}, {8090011, 8090020, 8881011, 8881081},
    {9300011, 9300011, 8880211, 8880211},   {9300031, 9300031, 8880221, 8880221},
};

struct ThemeStages {
    int theme, lo, hi;  // lo -1: every stage
};
// A theme may take several rows when its stages aren't contiguous, as theme 100 does for stages
// 31-33 and 40. With lo at -1, hi isn't read.
constexpr ThemeStages kListedMaps[] = {
    {1, -1, 0},    {10, -1, 0},   {12, -1, 0},   {15, -1, 0},   {16, -1, 0},   {25, -1, 0},   {27, -1, 0},
    {39, -1, 0},   {42, -1, 0},   {46, -1, 0},   {50, -1, 0},   {53, -1, 0},   {57, -1, 0},   {64, -1, 0},
    {11, 31, 49},  {26, 12, 14},  {34, 6, 6},    {37, 0, 0},    {52, 19, 19},  {67, 1, 2},    {100, 31, 33},
    {100, 40, 40},
};

constexpr int kPropertyWindow = 800000;
constexpr int kWindow73001 = 73001;
constexpr int kInvenSlots = MyInfoState::kInvenSlots;

void BoxRules(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

void White(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 255, 255, 1000); }

void EmptySlot(CGUIDialog* d, int id) {
    if (CGUISlot* s = d->GetSlot(id)) s->SetSlotEx(-1, -1, -1, -1, false);
}

}  // namespace

// This is not a silent query: when no row matches, it opens a message box before returning false.
// Item 7841011, for instance, needs a pet from 9231011 to 9231014 in equipment cell 15.
bool MyInfoState::IsItemForPet(int32_t itemId) const {
    const int32_t pet = m_aEquip[15].nItemID;
    for (const PetItemRow& r : kPetItems)
        if (pet >= r.petLo && pet <= r.petHi && itemId == r.item) return true;
    BoxRules(1015049);
    return false;
}

// Item 8970006 falls in the row 8970005-8970008 and gives {10, 10, 0}. An id in no row gives a
// value-initialized rate, which callers have to tell apart from a real one.
MyInfoState::ExchangeRate MyInfoState::GetExchangeRate(int32_t itemId) const {
    for (const RateRow& r : kRates)
        if (itemId >= r.lo && itemId <= r.hi) return {10, r.amount, 0};
    return {};
}

// Sends at most one request, for the lowest slot holding ammunition that fits the weapon. The
// inventory isn't changed here, and a weapon or ammunition that isn't found ends the call without
// a notice.
void MyInfoState::ReloadAmmunition() {
    const int32_t weapon = m_aEquip[0].nItemID;
    for (const AmmoRow& r : kAmmo) {
        if (weapon < r.weaponLo || weapon > r.weaponHi) continue;
        for (int s = 0; s < kInvenSlots; ++s) {
            const int32_t id = m_aInven[2][s].nItemID;  // page 3
            if (id >= r.ammoLo && id <= r.ammoHi) {
                uint8_t req[16];
                InitRecord(109, req, sizeof req);
                // The page goes out one-based, as 3 for array index 2, while the slot goes out as
                // its zero-based index.
                req[12] = 3;
                req[13] = static_cast<uint8_t>(s);
                g_FieldServer.SendReq109(req);
                return;
            }
        }
        // The weapon's row was found but no slot fits it, so the remaining rows needn't be tried.
        return;
    }
}

void MyInfoState::ShowNoAmmunitionNotice() const {
    // Any weapon outside the three ranges, an empty cell included, gets the general text 1015192.
    const int32_t w = m_aEquip[0].nItemID;
    const int text = (w >= 7940000 && w <= 7949999)   ? 1016025
                     : (w >= 7930000 && w <= 7939999) ? 1016026
                     : (w >= 8040000 && w <= 8049999) ? 1016024
                                                      : 1015192;
    g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1000);
}

// The returned name belongs to the item record, so the caller must not free it. With show false
// this is a plain lookup; null means the id is outside 8899100-8899999 or has no record.
const char16_t* MyInfoState::ShowObtainedItemNotice(int32_t itemId, bool show) {
    if (itemId < 8899100 || itemId > 8899999) return nullptr;
    const ItemRec8800000* item = g_ItemManager.FindItem8800000(itemId);
    if (!item) return nullptr;
    if (show) {
        char16_t text[256];
        FormatWithText(text, 256, GetStringText(1074022), item->name.s);
        g_SystemMsg.AddMsg(text, 255, 255, 50, 1600);
    }
    return item->name.s;
}

int32_t MyInfoState::GetEventBuffButton(int32_t itemId) {
    switch (itemId) {
        case 8871511: return 49328;
        case 8871512: return 49329;
        case 8871521: return 49330;
        case 8871522: return 49331;
        case 8871531: return 49332;
        default: return 0;
    }
}

bool MyInfoState::IsQuietItem(int32_t itemId) const {
    // Ids of 0 or below are turned away first, so an empty cell can't match an unused entry of the
    // list that holds 0.
    if (itemId <= 0) return false;
    for (int32_t id : m_anQuietItem)
        if (id == itemId) return true;
    return false;
}

bool MyInfoState::IsBusy() const {
    // Gathers the separate pending flags so that one loop can test them. A new flag that should
    // block the player has to be added here as well.
    const uint8_t flags[] = {m_byPendFlag01, m_byPendFlag02, m_byPendFlag03, m_byPendFlag04, m_byPendFlag05,
                             m_byPendFlag06, m_byPendFlag07, m_byPendFlag08, m_byPendFlag09, m_byPendFlag10,
                             m_byPendFlag11, m_byPendFlag12, m_abyPendFlag14[0], m_byPendFlag16, m_byPendFlag18,
                             m_byPendFlag20, m_abyPendFlag22[0], m_byPendFlag23, m_byAnimActive};
    for (uint8_t f : flags)
        if (f) return true;
    return m_nPendValue17 != 0 || (g_pItemProperty && (g_pItemProperty->m_bCombining || g_pItemProperty->m_bExtracting));
}

bool MyInfoState::IsListedMap() {
    // Theme 11 is listed for stages 31 to 49, both included, so stage 40 matches and stage 50
    // doesn't.
    for (const ThemeStages& m : kListedMaps)
        if (g_nTheme == m.theme && (m.lo < 0 || (g_nStage >= m.lo && g_nStage <= m.hi))) return true;
    return false;
}

// A negative answer byte leaves the held item alone and returns 0. Any other value resets the held
// item and returns -1.
int32_t MyInfoState::OnAnswer685(const PKT_SC_685& r) {
    if (r.Get<int8_t>(12) < 0) {
        White(1010127);
        return 0;
    }
    White(1010109);
    g_HeldItem.Reset();
    return -1;
}

// The answers of 741 and 730: a good slot shows the item in the process window, else a box.
bool MyInfoState::ShowProcessSlot(uint8_t ok, uint8_t slot, int page, int textId, int refusalId) {
    // The slot comes from the message, so it is checked against the page size before it indexes
    // m_aInven below.
    if (ok != 1 || slot >= kInvenSlots) {
        BoxRules(refusalId);
        return false;
    }
    CGUIDialog* d = FindGameDialog(kPropertyWindow);
    // Leaving here keeps m_byPendFlag04 and its companions as they are; they are cleared only
    // after the window has been filled.
    if (!d || !d->IsVisible()) return false;
    EmptySlot(d, 800001);
    EmptySlot(d, 800002);
    // Page 5: a slot with a page value shows the item id that value holds.
    int32_t shown = m_aInven[page - 1][slot].nItemID;
    if (page == 5 && m_anPageValue[slot] >= 1) shown = m_anPageValue[slot];
    if (CGUISlot* s = d->GetSlot(800003)) s->SetSlotEx(shown, page, slot, -1, false);
    if (CGUIStatic* t = d->GetStatic(800013)) t->SetText(GetStringText(textId));
    // IsBusy tests this flag, so clearing it ends this answer's share of the busy state.
    m_byPendFlag04 = 0;
    m_nPendValue04 = 0;
    m_nField179 = 0;
    m_nField180 = 0;
    return true;
}

void MyInfoState::OnSlotAnswer741(const PKT_SC_741& r) {
    ShowProcessSlot(r.Get<uint8_t>(12), r.Get<uint8_t>(13), 1, 1015214, 1015215);
}

void MyInfoState::OnSlotAnswer730(const PKT_SC_730& r) {
    ShowProcessSlot(r.Get<uint8_t>(12), r.Get<uint8_t>(13), 5, 1015216, 1113083);
}

void MyInfoState::OnRefusal979(const PKT_SC_979& r) {
    // Codes other than 2 and 3 show nothing.
    switch (r.Get<uint8_t>(12)) {
        case 2: BoxRules(110021); break;
        case 3: BoxRules(1022011); break;
        default: break;
    }
}

void MyInfoState::OnValues971(const PKT_SC_971& r) {
    // The values sit at offsets 12, 16 and 20. They are stored even when the window is missing;
    // only the first is passed on to a control.
    for (int i = 0; i < 3; ++i) g_anWindow73001Value[i] = r.Get<int32_t>(12 + 4 * i);
    if (CGUIDialog* d = FindGameDialog(kWindow73001))
        if (CGUIStatic* s = d->GetStatic(73904)) s->m_nExtraValue = g_anWindow73001Value[0];
}
