/*
 * Shows the cash shop's limited sale items and answers questions about their stock and end time.
 * Ten grouped records are the data behind it; the static Record functions are the one place that
 * knows their layout. The combo box selection links the parts: GetSelectedEntry turns it into a
 * record, which Update uses for the tooltip and DrawExtras for the sold-out stamp. The pager moves
 * that same selection. Init has to build the dialog before the others have anything to work on,
 * and they return early when it is not found.
 */
#include "features/CLimitedEdition.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/AccountGrade.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxSCol.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

int g_nLoginMode = 0;

namespace {

bool IsSaleItem(int32_t id) { return id >= CLimitedEdition::kFirstSaleItem && id <= CLimitedEdition::kLastSaleItem; }

// The id lies at byte 12 of a raw byte block, so it is copied out rather than read through a cast
// pointer, which could break alignment and aliasing rules.
int32_t BlockItem(const GroupedListEntry::SubEntry& block) {
    int32_t v;
    std::memcpy(&v, block.ab + 12, 4);
    return v;
}

constexpr int kSlotY[6] = {115, 170, 225, 280, 335, 390};
// Listed from the bottom row up, because DrawEmptyRows fills the free rows from below.
constexpr int kEmptyRowY[6] = {360, 306, 252, 198, 144, 90};

}  // namespace

namespace {
// The dialog lives until the program ends, so the dialog list may hold its address, and Release
// takes it out of the list without deleting it.
CGUIDialog& OwnDialog() {
    static CGUIDialog dialog(CLimitedEdition::kDialog);
    return dialog;
}
}  // namespace

// A dialog already registered under this id is preferred; the window's own one joins the list only
// if none is found.
CGUIDialog& LimitedEditionDialog() {
    if (CGUIDialog* d = FindGameDialog(CLimitedEdition::kDialog)) return *d;
    g_GUIManager.m_Dialogs.Add(&OwnDialog());
    return OwnDialog();
}

// --- the records ---

int32_t CLimitedEdition::RecordStock(const GroupedListEntry& r) { return r.anHeader[0]; }

std::string CLimitedEdition::RecordName(const GroupedListEntry& r) {
    const char* name = r.aszNames[0];
    // A name that fills its whole field has no terminator, so the length is bounded by the field
    // size.
    return std::string(name, strnlen(name, sizeof r.aszNames[0]));
}

int32_t CLimitedEdition::RecordPrice(const GroupedListEntry& r) { return r.anHeader[2]; }

// This flag is separate from the stock: IsSoldOut and the stamp go by RecordStock and do not read
// it.
bool CLimitedEdition::RecordSoldOut(const GroupedListEntry& r) { return r.nValue == 1; }

// A record without blocks gives 0, which lies outside the sale range, so empty records are not
// counted as sale items.
int32_t CLimitedEdition::RecordItem(const GroupedListEntry& r) { return r.vecSub.empty() ? 0 : BlockItem(r.vecSub[0]); }

int CLimitedEdition::RecordContentCount(const GroupedListEntry& r) {
    // The first block is the item itself; each later one pairs with an entry of both value lists.
    const size_t blocks = r.vecSub.empty() ? 0 : r.vecSub.size() - 1;
    // The shortest list decides. With 4 blocks, 3 values in vecA and 2 in vecB, the result is
    // min(3, 3, 2) = 2, and RecordContent stays inside all three lists.
    size_t n = blocks < r.vecA.size() ? blocks : r.vecA.size();
    if (r.vecB.size() < n) n = r.vecB.size();
    return static_cast<int>(n);
}

CLimitedEdition::Content CLimitedEdition::RecordContent(const GroupedListEntry& r, int index) {
    Content c;
    if (index < 0 || index >= RecordContentCount(r)) return c;
    // The block index is one ahead of the value index: content 0 is made of vecSub[1], vecA[0] and
    // vecB[0].
    c.nItemId = BlockItem(r.vecSub[static_cast<size_t>(index) + 1]);
    c.nTipA = r.vecA[static_cast<size_t>(index)];
    c.nTipB = r.vecB[static_cast<size_t>(index)];
    return c;
}

// Whatever m_pRecords points to must hold at least kRecords entries, since the queries below walk
// all ten without a size check.
const GroupedListEntry* CLimitedEdition::Records() const { return m_pRecords ? m_pRecords : g_MyStage.m_aGroupedEntries; }

// --- life ---

CLimitedEdition::CLimitedEdition(CashShop* shop) : m_pShop(shop) {}

CLimitedEdition::~CLimitedEdition() {
    for (jSprite** s : {&m_pSprMain, &m_pSprBuy, &m_pSprGift, &m_pSprClose}) {
        delete *s;
        *s = nullptr;
    }
}

void CLimitedEdition::Init() {
    m_Pager.LoadSprites();
    m_nX = 112, m_nY = 84;
    // Sprites from an earlier Init are deleted first; the lines that follow replace all four
    // pointers.
    for (jSprite** s : {&m_pSprMain, &m_pSprBuy, &m_pSprGift, &m_pSprClose}) delete *s;
    m_pSprMain = NewSpriteByName(u"CashShopLimitedItemMain.spr", 0);
    m_pSprBuy = NewSpriteByName(u"btn_buy_CashShopLimitedItem.spr", 0);
    m_pSprGift = NewSpriteByName(u"btn_gift_CashShopLimitedItem.spr", 0);
    m_pSprClose = NewSpriteByName(u"btn_close_CashShopLimitedItem.spr", 0);

    CGUIDialog& d = LimitedEditionDialog();
    d.RemoveAllControls();
    CDialogBuild b(d, kDialog, nullptr);
    d.m_pBackgroundSprite = m_pSprMain;
    b.Size(SpriteFrameW(m_pSprMain), SpriteFrameH(m_pSprMain));
    b.Caption(0);
    b.At(m_nX + 160, m_nY + 70);
    d.AddButton(1, 196, 453, m_pSprClose, 0, true);
    d.AddButton(70139, 64, 453, m_pSprBuy, 0, false);
    d.AddButton(70140, 130, 453, m_pSprGift, 0, false);
    b.SCol(kList, 60, 90, 220, 50, 6);
    b.Static(70143, 88, 46, nullptr, false);
    b.Static(70144, 88, 71, nullptr, false);
    b.Static(70145, 238, 420, nullptr, false);
    CGUIComboBox* combo = nullptr;
    // The combo box starts empty. Items put into it must carry the record's item id as nID,
    // because GetSelectedEntry matches on that.
    if (d.AddComboBox(kCombo, 85, 17, 192, 21, nullptr, 0, 0, &combo) && combo) {
        combo->m_bVisible = true;
        combo->UpdateRects();
    }
    d.UpdateRects();

    // The dialog can be left over from an earlier Init, so it is hidden first and shown only if
    // some sale item still has stock.
    d.SetVisible(false);
    if (CountSaleItems() > 0 && !IsSoldOut()) d.SetVisible(true);
    m_bInit = 1;
}

void CLimitedEdition::Release(bool dialog) {
    for (jSprite** s : {&m_pSprMain, &m_pSprBuy, &m_pSprGift, &m_pSprClose}) {
        delete *s;
        *s = nullptr;
    }
    m_Pager.Release();
    if (!dialog) return;
    // The dialog found may not be the window's own. It is emptied either way, but only the own
    // dialog is taken out of the list below.
    if (CGUIDialog* d = FindGameDialog(kDialog)) {
        d->RemoveAllControls();
        d->m_pBackgroundSprite = nullptr;
        d->SetVisible(false);
    }
    // The window's own dialog leaves the list with its controls.
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] == &OwnDialog()) {
            list.Remove(i);
            // Removing an entry changes the list being walked, so the loop stops there.
            break;
        }
}

// --- input, update, drawing ---

int CLimitedEdition::OnLButtonDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int x, int y) {
    // Results 1 and 2 mean the pager changed its page; any other result goes back to the caller
    // unchanged.
    const int r = m_Pager.OnClick(x, y);
    if (r != 1 && r != 2) return r;
    CGUIDialog* d = FindGameDialog(kDialog);
    CGUIComboBox* combo = d ? d->GetComboBox(kCombo) : nullptr;
    if (!combo) return 0;
    // Pages count from 1 and combo items from 0, so page 3 selects item 2.
    const int index = m_Pager.m_nCurrent - 1;
    if (index >= 0 && index < combo->GetNumItems()) {
        combo->SetSelectedByIndex(index);
        // The event is sent by hand so that a page click is handled like a choice made in the
        // combo box.
        d->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, true, combo);
        return r;
    }
    // The pager and the combo box disagree about the number of items. Only grades 1 and 2 are
    // told, and the click still counts as handled.
    if (g_nAccountGrade == 1 || g_nAccountGrade == 2)
        ShowMessageBox(u"CLimitedEdition Error Code : 20000", 31102, true, 0, 0, 0, -1);
    return r;
}

void CLimitedEdition::Update() {
    CGUIDialog* d = FindGameDialog(kDialog);
    if (!d) return;
    const GroupedListEntry* record = GetSelectedEntry();
    for (int slot = 0; slot < 6 && record; ++slot) {
        const int cx = d->m_x + 85, cy = d->m_y + kSlotY[slot];
        // A slot reaches 18 pixels from its centre in each direction. With the dialog at (100,
        // 50), slot 0 is centred on (185, 165). Slots are 55 pixels apart, so the mouse can be
        // over one at most, and the loop may end once it is found.
        if (std::abs(g_nMouseX - cx) > 18 || std::abs(g_nMouseY - cy) > 18) continue;
        if (RecordContentCount(*record) < slot + 1) break;
        const Content c = RecordContent(*record, slot);
        if (CashShop::GetItemKind(c.nItemId) == -1) break;
        if (m_pShop) {
            CashShop::Hover& tip = m_pShop->m_Hover;
            // The tooltip is reset to its defaults first, so no field of a previously hovered item
            // remains.
            tip = CashShop::Hover{};
            tip.nCategory = tip.nSubTab = 0;
            // The tooltip's first value is the period, its second the price.
            tip.nItemID = c.nItemId;
            tip.nPeriod = c.nTipB;
            tip.nPrice = c.nTipA;
            tip.nPosition = 0;
        }
        break;
    }
    // Placed anew on each update so that the pager follows the dialog when it moves.
    m_Pager.SetPosition(d->m_x + 108, d->m_y + 484);
    m_Pager.UpdateHover();
}

void CLimitedEdition::Render() {
    CGUIDialog* d = FindGameDialog(kDialog);
    if (!d) return;
    // The dialog is drawn first, so the stamp and the pager lie on top of it.
    d->OnRender();
    DrawExtras();
}

void CLimitedEdition::DrawExtras() {
    CGUIDialog* d = FindGameDialog(kDialog);
    if (!d || !d->IsVisible()) return;
    const int x = d->m_x, y = d->m_y;
    const GroupedListEntry* record = GetSelectedEntry();
    if (record && RecordStock(*record) <= 0 && m_pSprMain) m_pSprMain->Draw(2, x + 35, y + 200);
    m_Pager.Draw();
    if (g_nLoginMode != 1) return;
    jFontManager* fonts = g_pFontManager;
    CGUIComboBox* combo = d->GetComboBox(kCombo);
    if (!fonts || !combo) return;
    SelectFontSlot(1);
    const char16_t* pattern = GetStringText(1015087);
    const std::u16string text = FormatSafe(pattern ? pattern : u"", {FormatArg(int64_t{combo->GetNumItems()})});
    fonts->DrawText(x + 200, y + 405, text.c_str(), 0x11001u, 0.8f, 0xFFFFE400u, 255, 0xFF000000u);
    // Slot 0 is selected again so that text drawn afterwards does not use this line's font.
    SelectFontSlot(0);
    fonts->Flush();
}

void CLimitedEdition::DrawEmptyRows() {
    CGUIDialog* d = FindGameDialog(kDialog);
    if (!d || !d->IsVisible() || !m_pSprMain) return;
    auto* list = static_cast<CGUIListBoxSCol*>(d->GetControl(kList, GUI_CONTROL_LISTBOX_SCOL));
    if (!list) return;
    // With 4 list entries i runs from 0 to 1 and the rows at y 360 and 306 are drawn; with 6 or
    // more the loop does not run.
    for (int i = 0; i <= 5 - list->GetSize(); ++i) m_pSprMain->Draw(1, d->m_x + 60, d->m_y + kEmptyRowY[i]);
}

// --- queries ---

const GroupedListEntry* CLimitedEdition::GetSelectedEntry() const {
    CGUIDialog* d = FindGameDialog(kDialog);
    CGUIComboBox* combo = d ? d->GetComboBox(kCombo) : nullptr;
    const ComboBoxItem* item = combo ? combo->GetSelectedItem() : nullptr;
    if (!item) return nullptr;
    const GroupedListEntry* records = Records();
    // If two records share an item id, the first one is returned. The pointer leads into the
    // record array itself, so it shows whatever the array holds later.
    for (int i = 0; i < kRecords; ++i)
        if (RecordItem(records[i]) == item->nID) return &records[i];
    return nullptr;
}

int CLimitedEdition::CountSaleItems() const {
    const GroupedListEntry* records = Records();
    int n = 0;
    for (int i = 0; i < kRecords; ++i) n += IsSaleItem(RecordItem(records[i])) ? 1 : 0;
    return n;
}

// Also true when there is no sale item at all, as only a sale item with stock left makes it false.
bool CLimitedEdition::IsSoldOut() const {
    const GroupedListEntry* records = Records();
    for (int i = 0; i < kRecords; ++i)
        if (IsSaleItem(RecordItem(records[i])) && RecordStock(records[i]) > 0) return false;
    return true;
}

bool CLimitedEdition::HasTimePassed(const char16_t* endTime) {
    char text[kEndTimeChars] = {};
    // Copies at most 31 characters, so the zeroed array stays terminated. Characters outside ASCII
    // become '?', which the number pattern below does not accept.
    for (int i = 0; endTime && endTime[i] && i < kEndTimeChars - 1; ++i)
        text[i] = endTime[i] < 0x80 ? static_cast<char>(endTime[i]) : '?';
    int month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(text, "%d-%d %d:%d", &month, &day, &hour, &minute) != 4) return true;
    const plat::clock::LocalTime now = plat::clock::NowLocal();
    // Month and day form one number that sorts by date: 30 November is 1130 and comes before 5
    // December, 1205. The clock time matters only when both days are equal.
    const int64_t endDay = int64_t{month} * 100 + day, today = int64_t{now.month} * 100 + now.day;
    if (today != endDay) return today > endDay;
    // The end minute itself has not passed at second 0: for an end of 18:30, the time 18:30:00
    // gives 183000 > 183000, which is false, and 18:30:01 gives true.
    return int64_t{now.hour} * 10000 + now.minute * 100 + now.second > int64_t{hour} * 10000 + int64_t{minute} * 100;
}
