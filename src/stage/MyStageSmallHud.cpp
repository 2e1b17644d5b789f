// Small operations of the stage's render and update passes, its key handler and the item
// windows: the guild messenger's entry tooltips, the world-map name search, the stage's movie,
// the name input dialog and the minimap's pop-up list panels.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/MousePosition.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CWorldMap.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/PFlashRun.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/GuildPages.h"

// Draws and stops the stage's movie, opens the name input dialog, and serves three mouse- or
// text-driven windows. The messenger tip and the pop-up panels work from the global mouse position
// each time they are called and keep no state of their own between calls. The world-map search
// refills its result list from the loaded map records. Dialogs are looked up by number on every
// call, and a missing main dialog ends the call without effect.
void MyStage::DrawStageFlash() {
    if (IsFlashPlaying() && m_pFlashRun) m_pFlashRun->Render();
}

// Can be called with no movie loaded, since deleting null does nothing. The pointer is cleared so
// that DrawStageFlash cannot render a deleted movie and a second call does not delete it again.
void MyStage::StopStageFlash() {
    delete m_pFlashRun;
    m_pFlashRun = nullptr;
    SetFlashPlaying(false);
}

// Works as a toggle: a call while the dialog is shown hides it, clears the focus and stops there.
// The caption, the emptied edit box and the new focus are set up only when the call has opened it.
void MyStage::OpenNameInputDialog() {
    CGUIDialog* d = FindGameDialog(37770);
    if (!d) return;
    d->SetVisible(!d->IsVisible());
    CGUIDialog::ClearFocus();
    if (!d->IsVisible()) return;
    if (CGUIStatic* s = d->GetStatic(37772)) s->SetText(GetStringText(1015499));
    // The top dialog gives up its focus before this one is marked as focused. The edit box then
    // takes the keyboard focus, so typing can start at once.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d->m_bFocus = true;
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(37771)) {
        e->Clear();
        d->RequestFocus(e);
        e->OnFocusIn();
    }
}

namespace {

constexpr int kEntryTitleFont = 5, kEntryTextFont = 6;

// A narrow text of the client code page, at most `bytes` long.
std::u16string EntryText(const char* text, size_t bytes) {
    // The field may fill all its bytes with no terminator, so it is copied into a zeroed buffer
    // that always keeps one byte for the end. A full 20-byte field gives 20 bytes of text, and
    // anything longer is cut at 63.
    char narrow[64] = {};
    size_t n = 0;
    while (n < bytes && n + 1 < sizeof narrow && text[n]) narrow[n] = text[n], ++n;
    char16_t wide[64] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 64);
    return wide;
}

}  // namespace

void MyStage::DrawMessengerEntryTip() {
    CGUIDialog* d = FindGameDialog(14714);
    // Only the window's first page has the picture and the entry cells under these places; the
    // page the window shows is the one its page buttons and its opening last set.
    if (!d || !d->IsVisible() || g_nGuildPage != 0 || g_GUIManager.Topmost() != d || !g_pFontManager) return;
    const int X = d->m_x, Y = d->m_y, mx = g_nMouseX, my = g_nMouseY;
    // A local copy, so the entry reference taken from it below stays valid until the tip is drawn.
    const MessengerEntryRecord record = GuildMessengerRecord();
    int entry = -1;
    for (int i = 0; i < 5 && entry < 0; ++i) {
        // The cells are 34 wide and 36 apart. With the dialog at x 100, cell 2 covers 424 to 457,
        // and 458 and 459 are a gap that selects nothing.
        const int left = X + 252 + 36 * i;
        if (mx >= left && mx < left + 34 && my >= Y + 282 && my < Y + 316) entry = i;
    }
    if (entry >= 0) {
        const MessengerEntry& e = record.aEntries[entry];
        // An entry with no positive item id, or with an id the item table does not know, shows no
        // tip.
        const ItemRec8800000* item = e.nItemId > 0 ? g_ItemManager.FindItem8800000(e.nItemId) : nullptr;
        if (item) {
            SelectFontSlot(kEntryTitleFont);
            // The queue is emptied before the lines are added, so text left from an earlier box
            // does not appear in this one. Lines are queued from top to bottom and drawn together
            // by DrawTextBox.
            g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
            g_pFontManager->AddBoxTitle(item->name.s, 0x11000, 0.8f, 0xFF54B1FF);
            SelectFontSlot(kEntryTextFont);
            g_pFontManager->AddBoxText(item->description.s, 0x10000, 1.0f, 0xFF64FF64, false);
            // The runtime converts no time before 1970: no time line for one.
            if (e.nTime >= 0) {
                const plat::clock::LocalTime t = plat::clock::ToLocal(e.nTime);
                const std::u16string when = FormatFilled(GetStringText(1074016), {int64_t{t.month}, int64_t{t.day},
                                                                                  int64_t{t.hour}, int64_t{t.minute}});
                g_pFontManager->AddBoxText(when.c_str(), 0, 1.0f, 0xFFFFFF00, false);
            }
            g_pFontManager->AddBoxText(GetStringText(1074568), 0, 1.0f, 0xFFFF9696, false);
            g_pFontManager->AddBoxText(EntryText(e.szText, sizeof e.szText).c_str(), 0, 1.0f, 0xFFFFFFFF, false);
            g_pFontManager->DrawTextBox(mx, my + 30, false, false, false);
            // Font slot 0 is selected again after each box so that later drawing does not inherit
            // the tip's font.
            SelectFontSlot(0);
        }
    }
    // The picture's area ends at Y + 237 and the cells start at Y + 282, so one mouse position can
    // never open both boxes.
    if (mx >= X + 24 && mx < X + 128 && my >= Y + 88 && my < Y + 238) {
        const std::u16string name = EntryText(record.szName, sizeof record.szName);
        SelectFontSlot(kEntryTextFont);
        g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
        g_pFontManager->AddBoxText(FormatFilled(GetStringText(1074039), {name}).c_str(), 0, 1.0f, 0xFFFA3232, false);
        g_pFontManager->AddBoxText(GetStringText(1051030), 0, 1.0f, 0xFF32FA32, false);
        g_pFontManager->DrawTextBox(mx + 50, my, false, false, false);
        SelectFontSlot(0);
    }
}

// Lists each name that contains the text, with its map's name in the second column. The match is
// exact in case, one map can give several rows, and an empty text matches every name that is not
// null.
void MyStage::SearchWorldMapNames(const std::u16string& text) {
    CGUIDialog* d = FindGameDialog(24337);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(24342, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list) return;
    list->RemoveAllItems();
    // The smaller of the stated count and the records really held, so the index below stays inside
    // the vector.
    const int n = std::min<int>(g_WorldMap.m_nCount, static_cast<int>(g_WorldMap.m_vRecords.size()));
    for (int r = 0; r < n; ++r) {
        const _WORLDMAP_INFO& rec = g_WorldMap.m_vRecords[static_cast<size_t>(r)];
        // Lists O and P hold the NPC names; an entry past a list's end is null.
        for (int k = 1; k <= 2; ++k)
            for (int i = 0; i < rec.m_byListCount[k]; ++i) {
                const char16_t* name = rec.ListEntry(k, i);
                if (!name || std::u16string_view(name).find(text) == std::u16string_view::npos) continue;
                // The map name goes to the last row, which is the one just added. When the add
                // fails with a negative result this is skipped, or the name would overwrite the
                // row before it.
                if (list->AddItem(name, 0xFF32FF32, 0, 0) >= 0) list->SetItemText(list->GetSize() - 1, 1, rec.m_szName);
            }
    }
    list->UpdateRects();
    if (list->GetSize() == 0) ShowMessageBox(GetStringText(160101), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// Hides the panels when the mouse leaves them, keeps the open one attached to the anchor picture
// and, in layout 2, passes the focus to the panel under the mouse.
void MyStage::PlacePopupPanels() {
    CGUIDialog* anchor = FindGameDialog(28000);
    if (!anchor) return;
    const int mx = g_nMouseX, my = g_nMouseY;
    CGUIDialog* const panels[3] = {FindGameDialog(28013), FindGameDialog(28015), FindGameDialog(28017)};
    CGUIDialog* const subs[2] = {FindGameDialog(28019), FindGameDialog(28020)};
    bool missed[3] = {};
    bool anyMissed = false;
    for (int i = 0; i < 3; ++i) {
        // A panel counts as missed when it is shown and the mouse is outside it. Hidden or absent
        // panels do not count, so with nothing open nothing is hidden.
        missed[i] = panels[i] && panels[i]->IsVisible() && !panels[i]->ContainsPoint(mx, my);
        anyMissed = anyMissed || missed[i];
    }
    const CGUIButton* button = anchor->GetButton(28012);
    // The button's place is relative to its dialog, so the anchor's place is added. While the
    // mouse rests on the button the panels stay open, even though it is outside them.
    const bool onButton = button && mx >= anchor->m_x + button->m_x && mx < anchor->m_x + button->m_x + button->m_width &&
                          my >= anchor->m_y + button->m_y && my < anchor->m_y + button->m_y + button->m_height;
    const int mode = anchor->m_nUserValue;
    if (!onButton && anyMissed) {
        for (int i = 0; i < 3; ++i)
            if (missed[i]) panels[i]->SetVisible(false);
        for (CGUIDialog* d : subs)
            if (d) d->SetVisible(false);
    } else {
        CGUIDialog* open = nullptr;
        for (CGUIDialog* d : panels)
            if (!open && d && d->IsVisible()) open = d;
        if (!open) return;
        // The anchor picture's frame of the layout: the panel's right edge at its width, its top
        // below it (above it, 20 pixels up, in the bottom layout).
        jSprite* sprite = anchor->m_pBackgroundSprite;
        RECT size{0, 0, 0, 0};
        // The order of the tests matters: the sprite and the frame range are checked before the
        // frame is fetched, and the size is read last. If one fails, the panel stays where it is.
        const bool framed = sprite && mode >= 0 && mode < sprite->GetFrameCount() && sprite->GetFrame(mode) &&
                            sprite->GetFrame(mode)->GetSizeRect(&size);
        if (framed) {
            // With a frame 300 wide, a panel 120 wide and the anchor at x 10, x is 190, so both
            // right edges lie at 310.
            const int x = size.right - open->m_width + anchor->m_x;
            // In layout 2, a frame bottom of 40, a panel height of 200 and an anchor y of 700 give
            // 520. The panel then ends at 720, which is 20 above the frame's bottom edge at 740.
            const int y = mode == 2 ? size.bottom - open->m_height - 20 + anchor->m_y : size.bottom + anchor->m_y;
            // The rectangles are recomputed only when the place has changed, not on each call.
            if (x != open->m_x || y != open->m_y) {
                open->SetLocation(x, y);
                open->UpdateRects();
            }
        }
    }
    // The other layouts end here and leave the focus as it is.
    if (mode != 2) return;
    for (const CGUIDialog* d : subs)
        if (d && d->IsVisible() && d->ContainsPoint(mx, my)) return;
    // A panel that is already on top is left alone, so its focus is not dropped and set again on
    // each call. Panels hidden above fail the visibility test.
    for (CGUIDialog* d : panels) {
        if (!d || !d->IsVisible() || !d->ContainsPoint(mx, my)) continue;
        CGUIDialog* top = g_GUIManager.Topmost();
        if (top == d) continue;
        if (top) top->OnFocusOut();
        d->m_bFocus = true;
    }
}
