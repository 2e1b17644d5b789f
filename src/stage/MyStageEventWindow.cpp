// The integrated event window (dialog 73001): its layout by the rows of its page table, and the
// value page that message 852 fills.
#include <cstdint>
#include <cstring>

#include "core/ScreenSize.h"
#include "features/EventWindowPending.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

namespace {

// A page row: the row's id is its button's id, then the row's value (1: the open page; 0-13
// are laid out) and its shown flag.
struct EventPageRow {
    int32_t button, value;
    uint8_t shown;
};
EventPageRow ReadPageRow(const TB_INTERGRATIONEVENTUIINFO& r) {
    EventPageRow row{r.nID, 0, r.aby4[4]};
    std::memcpy(&row.value, r.aby4, 4);
    return row;
}

// The page panel each button opens.
int PagePanel(int button) {
    switch (button) {
        case 73003: return 73901;
        case 73004: return 73902;
        case 73005: return 73903;
        case 73012: return 73905;
        case 73014: return 73904;
        case 73015: return 73907;
        default: return 0;
    }
}

// The open flags of the pages, kept by the window's button handlers in button order.
constexpr int kPageButtons[] = {73003, 73004, 73005, 73008, 73012, 73014, 73015};
bool PageOpenFlag(int button) {
    for (int i = 0; i < kEventWindowStateBytes && i < static_cast<int>(std::size(kPageButtons)); ++i)
        if (kPageButtons[i] == button) return g_abyEventWindowState[i] != 0;
    return false;
}

void EventShowAt(CGUIDialog& d, int id, int x, int y) {
    if (CGUIControl* c = d.FindControl(id)) {
        c->SetLocation(x, y);
        c->SetVisible(true);
    }
}
void EventShowControl(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}

// Whether the page of a button is the open row of the table.
bool IsOpenPageRow(int button) {
    if (!g_pInterGrationEventUIInfoTbl) return false;
    return g_pInterGrationEventUIInfoTbl->Walk([button](const TB_INTERGRATIONEVENTUIINFO& r) {
        const EventPageRow row = ReadPageRow(r);
        return row.button == button && row.shown == 1 && row.value == 1;
    }) != nullptr;
}

}  // namespace

void MyStage::LayoutEventWindow() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    d->SetVisible(true);
    d->SetLocation(GetScreenWidth() / 2 - d->m_width / 2, GetScreenHeight() / 2 - d->m_height / 2 - 50);
    if (!g_pInterGrationEventUIInfoTbl) return;
    int placed = 0;
    g_pInterGrationEventUIInfoTbl->Walk([&](const TB_INTERGRATIONEVENTUIINFO& r) {
        const EventPageRow row = ReadPageRow(r);
        if (row.shown != 1 || row.value < 0 || row.value > 13) return false;
        if (row.value == 1) {
            if (const int panel = PagePanel(row.button)) EventShowAt(*d, panel, 161, 47);
            if (row.button == 73014)
                for (int id : {73921, 73923, 73924, 73922}) EventShowControl(*d, id, true);
        }
        if (CGUIButton* b = d->GetButton(row.button)) {
            b->SetLocation(b->m_x, 74 + 42 * placed++);
            b->SetVisible(true);
            b->m_bMouseOver = row.value == 1;
        }
        return false;
    });
    d->UpdateRects();
}

void MyStage::ApplyEventValuePage(const uint8_t* r) {
    if (IsFlashPlaying()) return;
    int32_t value, flag;
    std::memcpy(&value, r + 12, 4);
    std::memcpy(&flag, r + 16, 4);
    CGUIDialog* d = FindGameDialog(73001);
    if (IsOpenPageRow(73005) && d) {
        HideEventPages();
        LayoutEventWindow();
        m_nEventValuePage = value;
        EventShowAt(*d, 73903, d->FindControl(73903) ? d->FindControl(73903)->m_x : 161, 47);
        if (!flag) EventShowControl(*d, 71736, true);
    }
    if (PageOpenFlag(73005)) {
        m_nEventValuePage = value;
        if (!flag && d) EventShowControl(*d, 71736, true);
    }
}

void MyStage::HideEventPages() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    const struct {
        int first, last;
    } pages[] = {{73901, 73908}, {71106, 71114}, {71149, 71149}, {71736, 71736}, {71682, 71682},
                 {71920, 71923}, {71925, 71964}, {73921, 73949}};
    for (const auto& p : pages)
        for (int id = p.first; id <= p.last; ++id) EventShowControl(*d, id, false);
}
