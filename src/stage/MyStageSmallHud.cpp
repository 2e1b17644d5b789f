// Small operations of the stage's render pass, its key handler and the item windows: the
// guild messenger's entry tooltips, the world-map name search, the stage's movie and the name
// input dialog.
#include <string>
#include <string_view>

#include "core/MousePosition.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "media/device/SafeFormat.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/PFlashRun.h"
#include "stage/HudKeysPending.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

void MyStage::DrawStageFlash() {
    if (IsFlashPlaying() && m_pFlashRun) m_pFlashRun->Render();
}

void MyStage::StopStageFlash() {
    delete m_pFlashRun;
    m_pFlashRun = nullptr;
    SetFlashPlaying(false);
}

void MyStage::OpenNameInputDialog() {
    CGUIDialog* d = FindGameDialog(37770);
    if (!d) return;
    d->SetVisible(!d->IsVisible());
    CGUIDialog::ClearFocus();
    if (!d->IsVisible()) return;
    if (CGUIStatic* s = d->GetStatic(37772)) s->SetText(GetStringText(1015499));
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
    if (!d || !d->IsVisible() || d->m_nUserValue != 0 || g_GUIManager.Topmost() != d || !g_pFontManager) return;
    const int X = d->m_x, Y = d->m_y, mx = g_nMouseX, my = g_nMouseY;
    int entry = -1;
    for (int i = 0; i < 5 && entry < 0; ++i) {
        const int left = X + 252 + 36 * i;
        if (mx >= left && mx < left + 34 && my >= Y + 282 && my < Y + 316) entry = i;
    }
    if (entry >= 0) {
        const MessengerEntry& e = m_MessengerEntries.aEntries[entry];
        const ItemRec8800000* item = e.nItemId > 0 ? g_ItemManager.FindItem8800000(e.nItemId) : nullptr;
        if (item) {
            SelectFontSlot(kEntryTitleFont);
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
            SelectFontSlot(0);
        }
    }
    if (mx >= X + 24 && mx < X + 128 && my >= Y + 88 && my < Y + 238) {
        const std::u16string name = EntryText(m_MessengerEntries.szName, sizeof m_MessengerEntries.szName);
        SelectFontSlot(kEntryTextFont);
        g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
        g_pFontManager->AddBoxText(FormatFilled(GetStringText(1074039), {name}).c_str(), 0, 1.0f, 0xFFFA3232, false);
        g_pFontManager->AddBoxText(GetStringText(1051030), 0, 1.0f, 0xFF32FA32, false);
        g_pFontManager->DrawTextBox(mx + 50, my, false, false, false);
        SelectFontSlot(0);
    }
}

void MyStage::SearchWorldMapNames(const std::u16string& text) {
    CGUIDialog* d = FindGameDialog(24337);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(24342, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list) return;
    list->RemoveAllItems();
    for (int r = 0; r < g_nWorldMapRecords && g_pWorldMapRecords; ++r) {
        const WorldMapRecordPending& rec = g_pWorldMapRecords[r];
        // The counts come from the data: never more names than the lists hold.
        const int countO = rec.byCountO < 5 ? rec.byCountO : 5, countP = rec.byCountP < 14 ? rec.byCountP : 14;
        const struct {
            const char16_t* const* names;
            int count;
        } lists[] = {{rec.aszListO, countO}, {rec.aszListP, countP}};
        for (const auto& l : lists)
            for (int i = 0; i < l.count; ++i) {
                const char16_t* name = l.names[i];
                if (!name || std::u16string_view(name).find(text) == std::u16string_view::npos) continue;
                if (list->AddItem(name, 0xFF32FF32, 0, 0) >= 0)
                    list->SetItemText(list->GetSize() - 1, 1, rec.szName ? rec.szName : u"");
            }
    }
    list->UpdateRects();
    if (list->GetSize() == 0) ShowMessageBox(GetStringText(160101), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}
