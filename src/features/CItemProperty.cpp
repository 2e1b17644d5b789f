// The property object's life and the item-process window's two runs: extraction (window mode
// 500012) and combination (500013).
#include "features/CItemProperty.h"

#include <cstring>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerStateSteps.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/GuiUtilities.h"

using namespace itemprocess;

CItemProperty* g_pItemProperty = nullptr;
uint8_t g_bPropertyBusy = 0;
int32_t g_nPropertyTicketItem = -1;
int32_t g_nPropertyTicketSlot = -1;
float g_fPropertyIconBudget = 0.0f;
float g_fPropertyProgress = 0.0f;

namespace {

constexpr int kNoticeKindProp = 31102;
constexpr int kRunStepsProp = 200;

void BoxProp(int textId) { ShowMessageBox(GetStringText(textId), kNoticeKindProp, true, 0, 0, 0, -1); }
void RedTextProp(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 50, 50, 1600); }

// An absent or empty slot gives -1, which matches no tab, so callers can test presence and tab
// with one comparison.
int SlotTabProp(const CGUISlot* c) { return c && c->m_nShownId > 0 ? TabOf(c->m_nShownId) : -1; }
bool HoldsProp(const CGUISlot* c) { return c && c->m_nShownId > 0; }
// 255 stands for "no place", so 254 is the highest position that can be sent; negative and larger
// values all become 255.
uint8_t PlaceByteProp(int v) { return v >= 0 && v <= 254 ? static_cast<uint8_t>(v) : uint8_t{255}; }
void PutPlaceProp(uint8_t* at, const CGUISlot* c) {
    at[0] = c ? PlaceByteProp(c->m_nSourcePage) : uint8_t{255};
    at[1] = c ? PlaceByteProp(c->m_nSourceIndex) : uint8_t{255};
}

// The result texts of the two runs by result kind.
struct ResultTextProp {
    int kind, textId;
};
constexpr ResultTextProp kCombineTextsProp[] = {{0, 1080085}, {1, 1074198}, {2, 1073070}, {3, 1170060}, {4, 1010150},
                                        {5, 1080096}, {6, 1170059}, {7, 1080086}, {15, 1071016}};
constexpr ResultTextProp kExtractTextsProp[] = {{0, 1080081}, {1, 1074198}, {2, 1010062}, {3, 1080088},
                                        {4, 1080037}, {5, 1082019}, {6, 1080061}, {7, 1080082}};
template <size_t N>
void ShowResultTextProp(const ResultTextProp (&rows)[N], int kind) {
    // A kind without a row shows no text, for example 8 to 14 in the combination table.
    for (const ResultTextProp& r : rows)
        if (r.kind == kind) return RedTextProp(r.textId);
}

// The window is open in the run's mode, for the result to move its slots.
bool WindowShowsModeProp(int mode) {
    CGUIDialog* d = FindGameDialog(kWindow);
    return d && d->IsVisible() && IsWindowModeOpen(mode);
}
void ShowNoteProp(int textId) {
    CGUIDialog* d = FindGameDialog(kWindow);
    if (CGUIStatic* s = d ? d->GetStatic(800013) : nullptr) s->SetText(GetStringText(textId));
}
void MoveSlotProp(int from, int to) {
    const CGUISlot* a = WindowSlot(from);
    // The source slot keeps its contents, so callers must empty it themselves, and only after this
    // copy.
    if (CGUISlot* b = WindowSlot(to); a && b) ShowInSlot(b, a->m_nShownId, a->m_nSourcePage, a->m_nSourceIndex);
}

}  // namespace

void CItemProperty::Init(const char16_t* ratesPath) {
    m_byLastKind = m_byLastLevel = 255;
    m_bCombining = m_bExtracting = 0;
    m_nCombineCount = m_nExtractCount = 0;
    m_nActiveKind = m_nActiveLevel = 0;
    std::memset(m_anBuffTimer, 0, sizeof m_anBuffTimer);
    m_nPulseAlpha = m_nPulseFalling = 0;
    m_Rates.Clear();
    // Frees the sprite of an earlier Init before the pointer is overwritten, so calling Init again
    // does not leak it.
    Release();
    m_pSprite = NewSpriteByName(u"Property_Inven.spr", 0);
    LoadRates(ratesPath);
}

bool CItemProperty::LoadRates(const char16_t* path) { return m_Rates.Load(path); }

void CItemProperty::Release() {
    delete m_pSprite;
    m_pSprite = nullptr;
}

void CItemProperty::MovePulse(int step) {
    // The alpha swings between 50 and 255, clamped at both ends whatever the step. EndRun leaves
    // it at 0, so a first rise in steps of 5 takes 51 calls to reach 255, and later rises from 50
    // take 41.
    if (m_nPulseFalling == 0) {
        m_nPulseAlpha += step;
        if (m_nPulseAlpha >= 255) m_nPulseAlpha = 255, m_nPulseFalling = 1;
    } else {
        m_nPulseAlpha -= step;
        if (m_nPulseAlpha <= 50) m_nPulseAlpha = 50, m_nPulseFalling = 0;
    }
}

void CItemProperty::StartExtraction() {
    if (m_bExtracting) return;
    // A chosen ticket is compared with the inventory again here, because the globals only remember
    // its id and slot from the time it was picked.
    if (g_nPropertyTicketItem > 0) {
        // The ticket must still lie where it was taken from.
        _ITEM_INFO held;
        const int page = TabOf(g_nPropertyTicketItem);
        if (page >= 1 && g_nPropertyTicketSlot >= 0)
            g_MyInfoState.GetItem(&held, static_cast<unsigned>(page), static_cast<unsigned>(g_nPropertyTicketSlot));
        if (held.nItemID != g_nPropertyTicketItem) {
            BoxProp(1080089);
            ClickWindowControl(800016);
            return;
        }
    }
    const CGUISlot* stone = WindowSlot(800001);
    const CGUISlot* item = WindowSlot(800002);
    if (SlotTabProp(stone) != 4 || SlotTabProp(item) != 1) return RedTextProp(1080083);
    // Byte 32 of the item record: how many properties it can still give.
    if (ItemAt(g_MyInfoState, item).abyState3[17] == 0) return RedTextProp(1080026);
    // The ticket takes the place of the fee. Money is only compared here, not deducted.
    if (g_nPropertyTicketItem <= 0 && g_MyInfoState.m_i64Money < kExtractionFee) return BoxProp(1071016);
    // UpdateExtraction needs both flags: m_bExtracting tells which run is on, and g_bPropertyBusy
    // is shared with the combination.
    m_bExtracting = 1;
    m_nExtractCount = 0;
    g_bPropertyBusy = 1;
}

void CItemProperty::UpdateExtraction() {
    if (!m_bExtracting || !g_bPropertyBusy) return;
    MovePulse(5);
    // The counter passes 200 just once per run, since it goes on rising until the result resets
    // it. The request therefore goes out once, on the 201st update, although the updates continue
    // while the answer is awaited.
    if (m_nExtractCount == kRunStepsProp) {
        Retarget(g_MyInfoState, 103.0f, 295.0f, 0.0f);
        const CGUISlot* stone = WindowSlot(800001);
        const CGUISlot* item = WindowSlot(800002);
        if (HoldsProp(stone) && HoldsProp(item)) {
            PKT_PROPERTY_EXTRACT_REQ r;
            r.Init();
            uint8_t* b = r.Data();
            // Request layout: bytes 12-13 hold the item's page and index, 14 the ticket's slot or
            // 255, 15-16 the stone's page and index, and 17 whether a ticket pays.
            PutPlaceProp(b + 12, item);
            const bool ticket = g_nPropertyTicketItem > 0;
            b[14] = ticket ? PlaceByteProp(g_nPropertyTicketSlot) : uint8_t{255};
            PutPlaceProp(b + 15, stone);
            b[17] = ticket ? 1 : 0;
            SendRequest(r.Data(), PKT_PROPERTY_EXTRACT_REQ::kSize);
        }
    }
    ++m_nExtractCount;
    // The first step grants the icon budget, provided the stone is still in its slot. Later steps
    // throw icons only while the budget is above 0; the negated comparison also stops on a NaN.
    if (m_nExtractCount == 1) {
        if (SlotTabProp(WindowSlot(800001)) != 4) return;
        g_fPropertyIconBudget = 10.0f;
    } else if (!(g_fPropertyIconBudget > 0.0f)) {
        return;
    }
    ThrowIcon(g_MyInfoState, g_fPropertyIconBudget, m_nExtractCount, {2, 33.0, 222.0, 2.0f, true, 173.0f, 222.0f, 20, 0.5f});
}

void CItemProperty::StartCombination() {
    if (m_bCombining) return;
    const CGUISlot* catalyst = WindowSlot(800001);
    const CGUISlot* stone = WindowSlot(800002);
    const CGUISlot* item = WindowSlot(800003);
    if (SlotTabProp(catalyst) != 2 || SlotTabProp(stone) != 4 || SlotTabProp(item) != 1) {
        g_SystemMsg.AddMsg(GetStringText(1080087), 255, 50, 50, 1600);
        return;
    }
    // The slots only show ids, so the inventory records behind them are read too; if one of them
    // is empty the run does not start and no message appears.
    const int32_t catalystId = ItemAt(g_MyInfoState, catalyst).nItemID;
    if (catalystId <= 0 || ItemAt(g_MyInfoState, stone).nItemID <= 0 || ItemAt(g_MyInfoState, item).nItemID <= 0) return;
    // The fee depends on the catalyst, and one without a row is refused. The last row costs 0, so
    // it passes with no money at all. With a ticket the table is not consulted.
    if (g_nPropertyTicketItem <= 0) {
        struct Fee {
            int32_t item;
            int64_t fee;
        };
        static constexpr Fee kFees[] = {{8530011, 2200},   {8530021, 4500},    {8530031, 10000},  {8530041, 20000},
                                        {8530051, 38000},  {8530061, 70000},   {8530071, 150000}, {8530081, 300000},
                                        {8530091, 550000}, {8530101, 1000000}, {8530013, 0}};
        const Fee* found = nullptr;
        for (const Fee& f : kFees)
            if (f.item == catalystId) found = &f;
        if (!found) return BoxProp(1080093);
        if (g_MyInfoState.m_i64Money < found->fee) return BoxProp(1071016);
    }
    m_bCombining = 1;
    m_nCombineCount = 0;
    g_bPropertyBusy = 1;
}

void CItemProperty::UpdateCombination() {
    if (!m_bCombining || !g_bPropertyBusy) return;
    MovePulse(10);
    // As in the extraction, the request is sent when the count is exactly 200, after the slots are
    // checked again because they may have changed during the animation.
    if (m_nCombineCount == kRunStepsProp) {
        Retarget(g_MyInfoState, 130.0f, 295.0f, 0.0f);
        const CGUISlot* catalyst = WindowSlot(800001);
        const CGUISlot* stone = WindowSlot(800002);
        const CGUISlot* item = WindowSlot(800003);
        // Returning before the increment keeps the count at 200, so each later update repeats this
        // check and sends the request once the slots fit again.
        if (SlotTabProp(catalyst) != 2 || SlotTabProp(stone) != 4 || SlotTabProp(item) != 1) return;
        PKT_PROPERTY_COMBINE_REQ r;
        r.Init();
        uint8_t* b = r.Data();
        // Here the catalyst comes before the stone: item at bytes 12-13, catalyst at 14-15, stone
        // at 16-17.
        PutPlaceProp(b + 12, item);
        PutPlaceProp(b + 14, catalyst);
        PutPlaceProp(b + 16, stone);
        SendRequest(r.Data(), PKT_PROPERTY_COMBINE_REQ::kSize);
    }
    ++m_nCombineCount;
    // Everything below is set up once, on the first step of the run.
    if (m_nCombineCount != 1) return;
    const CGUISlot* catalyst = WindowSlot(800001);
    if (SlotTabProp(catalyst) != 2) return;
    const _ITEM_INFO rec = ItemAt(g_MyInfoState, catalyst);
    const ItemRec8510000* data = g_ItemManager.FindItem8510000(rec.nItemID);
    // The catalyst's points (record bytes 36-37) against its most points (data bytes 68-71); a
    // record without a most shows no progress rather than dividing by zero.
    const uint32_t most = data ? data->d1[0] : 0;
    // Read as unsigned 16 bits, the points are at most 65535, so the multiplication by 10 below
    // cannot overflow.
    const uint32_t points = static_cast<uint16_t>(rec.sPercent);
    // The integer division comes before the conversion, so progress moves in whole tenths: 37
    // points of 100 give 370 / 100 = 3.0, not 3.7.
    g_fPropertyProgress = most ? static_cast<float>(10u * points / most) : 0.0f;
    for (int i = 0; i < 3; ++i) StartSuccessAnimation(i);
}

void CItemProperty::EndRun() {
    // The direction of the pulse is kept. If it was falling, the next run's first step goes below
    // 50, is clamped to 50 and turns to rising.
    g_bPropertyBusy = 0;
    m_nPulseAlpha = 0;
}

void CItemProperty::OnCombinationResult(const PKT_SC_487& r) {
    if (!pstate::MapLoaded()) return;
    // The slots and the run's state change only if the window still shows this mode and a run is
    // on; the result text below appears either way.
    if (WindowShowsModeProp(500013) && m_bCombining) {
        // The item must be copied to the result slot before the loop empties the slot it comes
        // from.
        MoveSlotProp(800003, 800004);
        for (int id = 800001; id <= 800003; ++id) EmptySlot(WindowSlot(id));
        ShowNoteProp(1074190);
        m_bCombining = 0;
        m_nCombineCount = 0;
        EndRun();
    }
    ShowResultTextProp(kCombineTextsProp, r.Get<uint8_t>(12));
}

void CItemProperty::OnExtractionResult(const PKT_SC_489& r) {
    if (!pstate::MapLoaded()) return;
    if (WindowShowsModeProp(500012) && m_bExtracting) {
        if (GetActiveWindowMode() != 500012) MoveSlotProp(800002, 800003);
        // Both inputs are emptied whatever the result kind is; the kind only selects the text.
        EmptySlot(WindowSlot(800001));
        EmptySlot(WindowSlot(800002));
        if (g_nPropertyTicketItem == -1) ShowNoteProp(1170062);
        m_bExtracting = 0;
        m_nExtractCount = 0;
        EndRun();
    }
    ShowResultTextProp(kExtractTextsProp, r.Get<uint8_t>(12));
}

void CItemProperty::RenderEffects(int x, int y) { g_MyInfoState.DrawProcessObjects(x, y); }

void RecreateItemProperty(const char16_t* ratesPath) {
    // The old object goes first, which also releases its sprite; with no old object this does
    // nothing.
    DeleteItemProperty();
    g_pItemProperty = new CItemProperty;
    g_pItemProperty->Init(ratesPath);
}

void DeleteItemProperty() {
    delete g_pItemProperty;
    // Reset so that a second call deletes null, which is harmless, instead of the same object
    // twice.
    g_pItemProperty = nullptr;
}
