// The window-mode panel 800000, the window-mode list in its two batches and the gift box built
// between them.
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds panel 800000 and gift box 70563, and fills g_WindowModeList from the kWindowModeLayouts
// table. BuildWindowModeDialogs is the entry point: it builds the panel, empties the list, then
// adds the records in two runs that meet at kWindowModeFirstBatch, so the list keeps the order of
// the table. The list holds pointers to the records that WindowModeRecordAt hands out, not copies.
CGUIDialog g_Dialog800000, g_Dialog70563;

namespace {

void BuildWindowModePanel() {
    CDialogBuild b(g_Dialog800000, 0, u"Dialog_Captions.spr");
    b.At(250, 150);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    g_Dialog800000.m_nID = 800000;  // stored only after the close button exists
    // Controls hidden through this are added at 0, 0 or without a final place, so other code has
    // to reveal them before they show.
    auto hidden = [&b](int id) { b.Hide(id); };
    b.Button(800014, 0, 0, u"btn_dialog_start.spr");
    hidden(800014);
    b.Button(800015, 0, 0, u"btn_Dialog_Cancel.spr");
    hidden(800015);
    b.Button(800016, 0, 0, u"btn_dialog_close.spr");
    hidden(800016);
    b.Combo(800017, 0, 0, 230, 15);
    hidden(800017);
    b.Slot(800004, 0, 0, 34, 34);
    hidden(800004);
    for (int id : {800001, 800002, 800003, 800005, 800006, 800007}) {
        b.Slot(id, 0, 0, 34, 34);
        hidden(id);
    }
    b.Static(800008, 18, 43, nullptr, false);
    // The cast is unchecked, so id 800008 has to stay a static; the null test only covers a failed
    // lookup.
    if (auto* s = static_cast<CGUIStatic*>(b.Get(800008))) {
        s->SetText(u"");
        s->SetSize(300, s->m_height);
        s->m_bKeep = true;
    }
    // Starts at half the panel's width, cut to a whole number: a width of 301 gives 150. The y is
    // read from the dialog itself, so the panel must be placed first.
    b.Static(800013, static_cast<int>(static_cast<float>(b.W) * 0.5f), g_Dialog800000.m_y + 164);
    if (auto* s = static_cast<CGUIStatic*>(b.Get(800013))) s->SetText(u"");
    b.Width(800013, 240);
    hidden(800013);
    for (int id = 800009; id <= 800012; ++id) {
        b.Static(id, 0, 0);
        if (auto* s = static_cast<CGUIStatic*>(b.Get(id))) s->SetText(u"");
        b.Width(id, 220);
        hidden(id);
    }
    b.Finish(false);
}

void BuildGiftBox() {
    CDialogBuild b(g_Dialog70563, 70563, u"Dialog_GiftBox.spr");
    b.At(0, 0);
    b.Caption(25);
    b.Button(1, b.W - 33, 9, u"btn_CloseDialog.spr");
    b.InvenGrid(70564, 26, 34, 40, 40, 5, 2);
    if (auto* grid = static_cast<CGUIInvenListBox*>(b.Get(70564))) {
        grid->m_nBorder = 0;
        grid->m_nMargin = 0;
    }
    b.Finish(false);
}

// Each record takes its mode and preset, then joins the list; 500012 and 500013 are set up
// together and then appended in that order.
void AddWindowModes(int first, int end) {
    // The range is half open, and i indexes the records and the layout table alike, so both must
    // keep the same order.
    for (int i = first; i < end; ++i) {
        CWindowMode& r = WindowModeRecordAt(i);
        r.Init(kWindowModeLayouts[i].nModeId, kWindowModeLayouts[i].nLayout);
        // The bound keeps the pair inside the batch: a 500012 in the last place is appended alone
        // and its successor falls to the next call. With 500012 at 7, records 7 and 8 are added
        // and the loop goes on at 9.
        if (r.m_nModeId == 500012 && i + 1 < end) {
            CWindowMode& next = WindowModeRecordAt(i + 1);
            next.Init(kWindowModeLayouts[i + 1].nModeId, kWindowModeLayouts[i + 1].nLayout);
            g_WindowModeList.push_back(&r);
            g_WindowModeList.push_back(&next);
            ++i;
            continue;
        }
        g_WindowModeList.push_back(&r);
    }
}

}  // namespace

void BuildWindowModeDialogs() {
    BuildWindowModePanel();
    PumpMessages();
    // Emptied before the first batch, so a second call does not list the records twice.
    g_WindowModeList.clear();
    AddWindowModes(0, kWindowModeFirstBatch);
    BuildGiftBox();
    AddWindowModes(kWindowModeFirstBatch, kWindowModeCount);
    PumpMessages();
}
