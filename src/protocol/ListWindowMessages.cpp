/*
 * Takes the server's answers for the list windows (registrations, search, parcels, mail, rankings,
 * item list, another character's storage) and puts them on screen. Each handler reads its record
 * at fixed byte offsets, finds the window by its number and fills lists, labels or slots; a window
 * that cannot be found is skipped. Values needed after the message are kept in the globals below,
 * which ResetListWindowMessages returns to their starting values. Result codes mostly become
 * notices through NoticeOfCode, and a code without a row shows nothing.
 */
#include "protocol/ListWindowMessages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/ItemProcessWindow.h"
#include "ui/StaticRenderState.h"
#include "ui/handlers/auction/AuctionTabs.h"

int32_t g_anRegistrationTimes[6] = {};
int16_t g_nRankingCount838 = 0;
int32_t g_anInventoryValues980[16] = {};
// One byte longer than the text in the record, so a text that fills its field still ends in a
// zero.
char g_szWindow29516Text[kWindow29516TextBytes + 1] = {};
uint8_t g_abGmInfoRecord[kGmInfoBytes] = {};
int32_t g_nGmInfoSelection = -1;

void ResetListWindowMessages() {
    std::fill(std::begin(g_anRegistrationTimes), std::end(g_anRegistrationTimes), 0);
    g_nRankingCount838 = 0;
    std::fill(std::begin(g_anInventoryValues980), std::end(g_anInventoryValues980), 0);
    std::memset(g_szWindow29516Text, 0, sizeof g_szWindow29516Text);
    std::memset(g_abGmInfoRecord, 0, sizeof g_abGmInfoRecord);
    g_nGmInfoSelection = -1;
}

namespace {

int32_t ListI32(const uint8_t* p, int offset) {
    int32_t v;
    // Copied byte by byte because the offset in a raw record need not be aligned for a 32-bit
    // read.
    std::memcpy(&v, p + offset, 4);
    return v;
}

CGUIListBoxMCol* WindowList(int dialog, int list) {
    CGUIDialog* d = FindGameDialog(dialog);
    // The cast relies on the control type passed to GetControl. Callers must expect null, which is
    // also the result when the window does not exist.
    return d ? static_cast<CGUIListBoxMCol*>(d->GetControl(list, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
}

void WindowStatic(int dialog, int id, const char16_t* text) {
    CGUIDialog* d = FindGameDialog(dialog);
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(text);
}
void WindowStaticInt(int dialog, int id, int value) {
    // Sixteen characters are enough for any 32-bit value: -2147483648 takes eleven and the
    // terminator one more.
    char16_t text[16];
    FormatWithInts(text, 16, u"%d", &value, 1);
    WindowStatic(dialog, id, text);
}

void ListShowControl(CGUIDialog* d, int id, bool show) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(show);
}

struct CodeNotice {
    int32_t code, text;
};
// The notice of a code, when the table names it.
bool NoticeOfCode(const CodeNotice* rows, size_t count, int32_t code) {
    // The first row with the code wins. The result tells whether a notice was shown, so an
    // unlisted code can be told apart.
    for (size_t i = 0; i < count; ++i)
        if (rows[i].code == code) {
            stagemsg::Notice(rows[i].text);
            return true;
        }
    return false;
}
template <size_t N>
bool NoticeOfCode(const CodeNotice (&rows)[N], int32_t code) {
    return NoticeOfCode(rows, N, code);
}

// The registration list: every entry that holds something, its index the entry's.
constexpr int kRegistrationEntries = 40, kRegistrationEntryOffset = 24;
void FillRegistrationList(const uint8_t* r) {
    CGUIListBoxMCol* list = WindowList(70712, 70720);
    if (!list) return;
    // Cleared first, as the record brings the whole list. Gaps keep their numbers: with entries 0
    // and 2 in use, the rows carry the indexes 0 and 2, not 0 and 1.
    list->ClearList2();
    for (int i = 0; i < kRegistrationEntries; ++i) {
        const uint8_t* entry = r + kRegistrationEntryOffset + i * kListingEntryBytes;
        if (!ListingEntryEmpty(entry)) list->AddList2Item(i, ListingRow(entry));
    }
}

// Each selection byte asked for takes the group of the first record in use of that group, at the
// byte the record's index names.
void RebuildSetSelection(const uint8_t* groups) {
    MyStage& s = g_MyStage;
    // -1 marks a byte without a group, so whatever is not asked for below ends up unselected.
    std::fill(std::begin(s.m_acDrawerSlotState), std::end(s.m_acDrawerSlotState), static_cast<int8_t>(-1));
    int count = 0;
    const TB_CONVENIENTFUNCTION* records = ConvenientSlotTable(&count);
    for (int group = 0; group < MyStage::kDrawerEntries; ++group) {
        // The bytes are read as signed, so 0 and anything from 128 up count as not asked for.
        if (static_cast<int8_t>(groups[group]) <= 0) continue;
        for (int i = 0; i < count; ++i) {
            const TB_CONVENIENTFUNCTION& r = records[i];
            // For example, if byte 3 is set and the first usable record with aby4[5] equal to 3
            // has 7 in aby4[6], selection byte 7 becomes 3. Later records of that group are not
            // looked at.
            if (!ConvenientRecordUsable(r) || r.aby4[5] != group) continue;
            // The index byte names one of the twelve selection bytes; one past them names none.
            if (r.aby4[6] < MyStage::kDrawerEntries) s.m_acDrawerSlotState[r.aby4[6]] = static_cast<int8_t>(group);
            break;
        }
    }
}

void LayOutSetPage() {
    if (CGUIDialog* inventory = FindGameDialog(11000)) ShowConvenientPage(*inventory, g_MyStage.m_acDrawerSlotState);
}

// The twelve rows of the item list record, in the order the list reads its fields.
StoreItemsRecord ItemListRows(const PKT_SC_756& r) {
    StoreItemsRecord out;
    // The record is stored by column, not by row: the id of item 5 is at 12 + 20 = 32 and its
    // count at 60 + 10 = 70.
    for (int i = 0; i < StoreItemsRecord::kItems; ++i) {
        out.anItemID[i] = r.Get<int32_t>(12 + 4 * i);
        out.asCount[i] = r.Get<int16_t>(60 + 2 * i);
        out.abyAttr[i] = r.Get<uint8_t>(84 + i);
        std::memcpy(out.abyOption[i], r.Data() + 96 + 10 * i, 10);
        std::memcpy(out.abyExtra[i], r.Data() + 217 + 20 * i, 20);
        int32_t* values[5] = {out.anValue1, out.anValue2, out.anValue3, out.anValue4, out.anValue5};
        // Five blocks of twelve 32-bit values, 48 bytes each. The third value of item 5 (k = 2) is
        // at 456 + 96 + 20 = 572.
        for (int k = 0; k < 5; ++k) values[k][i] = r.Get<int32_t>(456 + 48 * k + 4 * i);
        out.anPrice[i] = r.Get<int64_t>(696 + 8 * i);
        out.anDurability[i] = r.Get<int32_t>(792 + 4 * i);
        std::memcpy(out.aszName[i], r.Data() + 840 + 20 * i, 20);
        out.anMark[i] = r.Get<int32_t>(1080 + 4 * i);
    }
    return out;
}

// A small ranking entry (32 bytes) with a positive value is shown as it stands.
constexpr int kRankingEntryBytes = 32;
// The list methods are template arguments, so one body fills both ranking lists with their own row
// types. Old rows are cleared even when no entry qualifies.
template <typename Entry, int32_t (CGUIListBoxMCol::*Add)(int, const Entry&), void (CGUIListBoxMCol::*Clear)()>
void FillSmallRankingList(CGUIListBoxMCol* list, const uint8_t* entries, int count) {
    if (!list) return;
    (list->*Clear)();
    for (int i = 0; i < count; ++i) {
        const uint8_t* entry = entries + i * kRankingEntryBytes;
        if (ListI32(entry, 0) <= 0) continue;
        Entry row;
        // The copy is limited by the smaller of the row and the 32-byte entry, so it neither reads
        // into the next entry nor writes past the row.
        std::memcpy(static_cast<void*>(&row), entry, std::min<size_t>(sizeof row, kRankingEntryBytes));
        (list->*Add)(i, row);
    }
}

}  // namespace

bool ListingEntryEmpty(const uint8_t* entry) {
    static const uint8_t kZero[8] = {};
    // Only the first eight bytes decide; whatever follows them in the entry is not looked at.
    return std::memcmp(entry, kZero, 8) == 0;
}

// Turns a raw entry into a list row. The entry has no flag byte, so from there on the row runs one
// byte ahead: the text at 228 goes to 229, and the mark at 248 goes to 252. An entry must have at
// least 252 readable bytes.
AuctionSaleEntry ListingRow(const uint8_t* e) {
    AuctionSaleEntry row;
    // Up to the last text the row lays its fields where the entry has them.
    static_assert(offsetof(AuctionSaleEntry, byFlag) == 228 && offsetof(AuctionSaleEntry, szText3) == 229 &&
                  offsetof(AuctionSaleEntry, nLookMark) == 252);
    std::memcpy(static_cast<void*>(&row), e, offsetof(AuctionSaleEntry, byFlag));
    row.byFlag = 0;
    std::memcpy(row.szText3, e + 228, 20);
    // The entry's text may fill all 20 bytes without a terminator; the two zeros end it in the
    // row.
    row.szText3[20] = row.szText3[21] = '\0';
    std::memcpy(&row.nLookMark, e + 248, 4);
    return row;
}

void OnParcelList(const PKT_720& r) {
    // The whole record is kept before the window is looked up, so the parcels are stored even when
    // there is no window. Slot i takes its id from 12 + 216 * i, which is 444 for slot 2.
    std::memcpy(g_MyInfoState.m_Pkt720.Data(), r.Data(), PKT_720::kSize);
    CGUIDialog* d = FindGameDialog(15302);
    for (int i = 0; d && i < 12; ++i)
        if (CGUISlot* slot = d->GetSlot(15313 + i)) slot->SetSlot(r.Get<int32_t>(12 + 216 * i), -1, -1);
    SetDialog15302View(1);
}

void OnSetPageSelection(const PKT_SC_743& r) {
    const int32_t code = r.Get<int32_t>(12);
    switch (code) {
        case 0: g_SystemMsg.AddMsg(GetStringText(1010207), 255, 255, 255, 1000); break;
        case 1:
            RebuildSetSelection(r.Data() + 16);
            LayOutSetPage();
            g_SystemMsg.AddMsg(GetStringText(1010208), 255, 255, 255, 1000);
            break;
        case 2: g_SystemMsg.AddMsg(GetStringText(1010209), 255, 255, 255, 1000); break;
        // Code 3 takes over the selection as code 1 does, but without laying out the page or
        // adding a message.
        case 3: RebuildSetSelection(r.Data() + 16); break;
        default: break;
    }
}

void OnItemListWindow(const PKT_SC_756& r) {
    CGUIDialog* window = FindGameDialog(27006);
    if (window) window->SetVisible(true);
    if (CGUIDialog* shop = FindGameDialog(27000)) shop->SetVisible(false);
    if (CGUIListBoxMCol* list = WindowList(27006, 27008)) {
        list->RemoveAllItems();
        const StoreItemsRecord rows = ItemListRows(r);
        for (int i = 0; i < StoreItemsRecord::kItems; ++i) {
            list->AddItemFromRecord(i, rows);
            list->UpdateRects();
        }
    }
    WindowStatic(27006, 27007, GetStringText(1011057));
    if (window) window->UpdateRects();
    if (CGUIDialog* inventory = FindGameDialog(11000)) inventory->UpdateRects();
    // The topmost window gives up its focus before this one takes it. It may be this same window,
    // so the flag has to be set last.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    if (window) window->m_bFocus = true;
}

void OnRegistrationList(const void* record) {
    const auto* r = static_cast<const uint8_t*>(record);
    const int32_t mode = ListI32(r, 12), code = ListI32(r, 16);
    // Modes 0 and 1 only refill the list. Mode 2 also shows a notice and empties slot 70721 first.
    // Code 1 with another mode falls through to the table, which has no row for it, and does
    // nothing.
    if (code == 1 && (mode == 0 || mode == 1)) {
        FillRegistrationList(r);
        return;
    }
    if (code == 1 && mode == 2) {
        stagemsg::Notice(1046014);
        CGUIDialog* d = FindGameDialog(70712);
        if (CGUISlot* slot = d ? d->GetSlot(70721) : nullptr) slot->SetSlotWithCount(-1, -1, -1, -1);
        FillRegistrationList(r);
        return;
    }
    if (code == -1) {
        if (mode == 1) stagemsg::Notice(110021);
        return;
    }
    static constexpr CodeNotice kCodes[] = {{2, 1046015}, {3, 1046016}, {-3, 1046017}, {-4, 1074315},
                                            {-5, 1046031}, {7, 1150117},  {8, 1016030},  {9, 1046032}};
    NoticeOfCode(kCodes, code);
}

void OnSearchList(const uint8_t* r, int received) {
    const int32_t count = ListI32(r, 12);
    if (count > 0) {
        // The received length goes along with the record, since the number of entries varies with
        // the count.
        g_MyStage.FillEntryList(r, received);
    } else if (count == 0) {
        stagemsg::Notice(1046013);
        CGUIDialog* d = FindGameDialog(70692);
        // An empty result clears the old rows only while the window is visible. Negative counts
        // other than -1 are ignored.
        if (d && d->IsVisible())
            if (CGUIListBoxMCol* list = WindowList(70692, 70703)) list->ClearList2();
    } else if (count == -1) {
        stagemsg::Notice(1046030);
    }
}

void OnSearchPurchase(const PKT_SC_805& r) {
    const int32_t code = r.Get<int32_t>(12);
    if (code == 1) {
        stagemsg::Notice(1046009);
        const int64_t key = r.Get<int64_t>(16);
        if (CGUIListBoxMCol* list = WindowList(70692, 70703))
            for (int i = 0; i < list->m_List2.GetSize(); ++i)
                if (AuctionSaleEntry* row = list->GetList2Item(i)) {
                    int64_t rowKey;
                    std::memcpy(&rowKey, row->anKey, 8);
                    // The bought row stays in the list and is only marked; ListingRow starts the
                    // flag at 0. The search does not stop at the first match, so each row with
                    // this key is marked.
                    if (rowKey == key) row->byFlag = 1;
                }
        return;
    }
    static constexpr CodeNotice kCodes[] = {{0, 1046010}, {2, 1046011}, {3, 1046012}, {4, 1071016},
                                            {7, 1150117}, {-1, 110021}, {9, 1046032}};
    NoticeOfCode(kCodes, code);
}

void OnRegistrationTimes(const PKT_SC_806& r) {
    for (int i = 0; i < 6; ++i) g_anRegistrationTimes[i] = r.Get<int32_t>(12 + 4 * i);
    // Six times are stored but only the first five have a label here, 70742 to 70746. A time of 0
    // or less shows the fixed text 1046007 instead of month, day and hour.
    for (int i = 0; i < 5; ++i) {
        const int32_t stamp = g_anRegistrationTimes[i];
        std::u16string text;
        if (stamp > 0) {
            const plat::clock::LocalTime t = plat::clock::ToLocal(stamp);
            const int parts[3] = {t.month, t.day, t.hour};
            char16_t out[256];
            FormatWithInts(out, 256, GetStringText(1046008), parts, 3);
            text = out;
        } else {
            text = GetStringText(1046007);
        }
        WindowStatic(70712, 70742 + i, text.c_str());
    }
    CGUIDialog* d = FindGameDialog(70712);
    // The labels are written even while the window is hidden; the fuller refresh runs only when it
    // is visible.
    if (d && d->IsVisible()) RefreshRegistrationWindow();
}

void OnRankingValues(const PKT_SC_838& r) {
    WindowStaticInt(71624, 71635, r.Get<int32_t>(12));
    WindowStaticInt(71624, 71636, r.Get<int32_t>(16));
    g_nRankingCount838 = r.Get<int16_t>(20);
}

void OnRankingList840(const void* record) {
    // Thirty entries of 32 bytes from offset 12, so the record must reach byte 972.
    FillSmallRankingList<RankEntry, &CGUIListBoxMCol::AddList5Item, &CGUIListBoxMCol::ClearList5>(
        WindowList(71624, 71634), static_cast<const uint8_t*>(record) + 12, 30);
}

void OnMailList(const void* record) {
    const auto* r = static_cast<const uint8_t*>(record);
    const int32_t count = ListI32(r, 12);
    if (count <= 0) {
        stagemsg::Notice(1074586);
        return;
    }
    // The box is hidden only once there is mail to show; an empty answer returns above and leaves
    // it open.
    if (CGUIDialog* box = FindGameDialog(31000); box && box->IsVisible()) box->SetVisible(false);
    g_MyStage.FillMailList(r, count);
}

void OnMailResult(const PKT_SC_903& r) {
    switch (r.Get<uint8_t>(12)) {
        case 0: stagemsg::Notice(1074591); break;
        case 1: stagemsg::Notice(1074588); break;
        case 2: stagemsg::Notice(1074589); break;
        case 3: {
            CGUIDialog* d = FindGameDialog(70773);
            // The entry fields are emptied only if the window is still open, but the notice is
            // shown either way.
            if (d && d->IsVisible()) {
                for (int id = 70774; id <= 70778; ++id)
                    if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->Clear();
                WindowStatic(70773, 70782, u"1");
                if (CGUIComboBox* c = d->GetComboBox(70779)) c->RemoveAllItems();
                if (CGUIListBoxMCol* list = WindowList(70773, 70786)) list->ClearList3();
                d->RemoveTempControls();
                d->OnFocusOut();
                d->SetVisible(false);
            }
            stagemsg::Notice(1074592);
            break;
        }
        default: break;
    }
}

void OnRankingList955(const void* record) {
    const auto* r = static_cast<const uint8_t*>(record);
    CGUIListBoxMCol* list = nullptr;
    // The list is looked for in every dialog, as no window number is fixed here, and the search
    // ends at the first one found. Without it there is no owner, and the fill at the end does
    // nothing.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize() && !list; ++i)
        if (CGUIDialog* d = g_GUIManager.m_Dialogs[i])
            list = static_cast<CGUIListBoxMCol*>(d->GetControl(71679, GUI_CONTROL_LISTBOX_MCOL));
    CGUIDialog* owner = list ? list->m_pDialog : nullptr;
    if (owner) {
        for (int k = 0; k < 2; ++k) {
            const int value = ListI32(r, 12 + 4 * k);
            char16_t text[16];
            FormatWithInts(text, 16, u"%d", &value, 1);
            if (CGUIStatic* s = owner->GetStatic(71676 + k)) s->SetText(text);
        }
    }
    // Fifty entries of 32 bytes start after the two values, at 20, and end at 1620.
    FillSmallRankingList<RankEntryShort, &CGUIListBoxMCol::AddList6Item, &CGUIListBoxMCol::ClearList6>(list, r + 20, 50);
}

void OnGmInfo(const void* record) {
    // The record must hold at least kGmInfoBytes. The copy is stored and the selection dropped for
    // every account; only a game master gets the window.
    std::memcpy(g_abGmInfoRecord, record, kGmInfoBytes);
    g_nGmInfoSelection = -1;
    if (!IsGameMaster()) return;
    CGUIDialog* w = FindGameDialog(24000);
    if (!w) return;
    // The record is another character's storage: its four pages of forty records from 12 and
    // its money at 29452 (low word first). The storage window shows them, not the player's own,
    // until it is closed.
    static_assert(sizeof g_aSecondStorage == 4 * 40 * 184, "four pages of forty item records");
    std::memcpy(g_aSecondStorage, g_abGmInfoRecord + 12, sizeof g_aSecondStorage);
    // The money follows the pages directly: 4 * 40 * 184 is 29440, and with the 12 bytes in front
    // that gives 29452. The assertion above stops the build if the array's size no longer fits
    // this layout.
    std::memcpy(&g_nSecondStorageMoney, g_abGmInfoRecord + 12 + sizeof g_aSecondStorage, sizeof g_nSecondStorageMoney);
    g_bSecondStorage = 1;
    w->SetVisible(true);
    CGUIDialog::ClearFocus();
    w->SetLocation(w->m_x, 100);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    w->RemoveTempControls();
    constexpr int kX[4] = {8, 41, 74, 107};
    for (int i = 0; i < 4; ++i) w->AddRadioButton(24001 + i, 6, kX[i], 28, nullptr, 0, false, i == 0);
    CGUIStatic* text = nullptr;
    if (w->AddStatic(24006, 81, 357, nullptr, 0, false, &text) && text) {
        text->m_width = 93;
        text->m_height = 13;
    }
    w->UpdateRects();
    g_ItemProcessWindow.bySelectWindowOpen = 1;
}

void OnInventoryValues(const PKT_SC_980& r) {
    for (int i = 0; i < 16; ++i) g_anInventoryValues980[i] = r.Get<int32_t>(12 + 4 * i);
    // Value 8 lies at 12 + 32 = 44. When it is 5, button 11085 is hidden; this handler never shows
    // it again for other values.
    if (g_anInventoryValues980[8] != 5) return;
    CGUIDialog* d = FindGameDialog(11000);
    if (CGUIButton* b = d ? d->GetButton(11085) : nullptr) b->SetVisible(false);
}

void OnWindow29516Text(const PKT_SC_1043& r) {
    // An empty text is ignored: the stored text and the window stay as they were.
    if (r.Get<uint8_t>(12) == 0) return;
    std::memcpy(g_szWindow29516Text, r.Data() + 12, kWindow29516TextBytes);
    g_szWindow29516Text[kWindow29516TextBytes] = '\0';
    CGUIDialog* d = FindGameDialog(29516);
    if (!d) return;
    d->SetVisible(true);
    ListShowControl(d, 29517, true);
    ListShowControl(d, 29518, true);
    ListShowControl(d, 29519, false);
    ListShowControl(d, 29520, false);
    d->UpdateRects();
}
