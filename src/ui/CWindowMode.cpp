/*
 * Keeps one record per window mode and arranges the controls of the interaction window for a
 * chosen layout. RegisterWindowModes fills the records from a table of mode ids and layout kinds
 * and lists pointers to them, which the lookups then search by id. Init is the step that touches
 * the window: it reads a layout's places from a fixed table, stores them in the record and moves
 * the controls there. Lookups find nothing until the records are registered.
 */
#include "ui/CWindowMode.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/GameDialogs.h"

std::vector<CWindowMode*> g_WindowModeList;
bool g_bInteractionLock = false;

namespace {
// One record per mode, kept for the run; the list points into it.
CWindowMode s_aWindowModes[kWindowModeCount];

// A place within the window; `fromTop` places are counted from the window's y position.
struct WindowModePlace {
    int16_t x, y;
    bool fromTop = false;
};
// Only the first slots and statics entries of the two arrays are read; the rest stay zero.
struct WindowModePlacement {
    int kind;
    uint8_t slots, statics;
    WindowModePlace slot[7];
    WindowModePlace statik[4];
};
// The slots and statics each layout kind places (800001 and 800009 first).
constexpr WindowModePlacement kLayouts[] = {
    {1, 1, 1, {{110, 210}}, {{125, 263}}},
    {2, 2, 2, {{47, 209}, {172, 209}}, {{60, 255}, {190, 255}}},
    {3, 3, 2, {{45, 193}, {175, 193}, {110, 263}}, {{60, 167}, {188, 167}}},
    {4, 4, 4, {{50, 207}, {108, 150}, {164, 207}, {109, 272}},
     {{66, 38, true}, {125, -19, true}, {181, 38, true}, {125, 107, true}}},
    {5, 5, 4, {{50, 151}, {167, 151}, {50, 227}, {167, 226}, {110, 295}},
     {{66, -17, true}, {184, -17, true}, {66, 60, true}, {184, 60, true}}},
    {6, 1, 1, {{110, 210}}, {{125, 263}}},
    {7, 5, 4, {{60, 166}, {158, 166}, {60, 251}, {158, 251}, {110, 209}},
     {{66, -17, true}, {184, -17, true}, {66, 60, true}, {184, 60, true}}},
    {8, 7, 1, {{110, 160}, {21, 287}, {56, 287}, {93, 287}, {129, 287}, {165, 287}, {201, 287}}, {{124, 206}}},
    {9, 6, 4, {{60, 140}, {158, 140}, {60, 225}, {158, 225}, {110, 183}, {110, 261}},
     {{66, -17, true}, {184, -17, true}, {66, 60, true}, {184, 60, true}}},
    {10, 4, 4, {{111, 257}, {41, 193}, {180, 193}, {111, 127}},
     {{124, 149, true}, {59, 85, true}, {193, 85, true}, {126, 18, true}}},
    {11, 1, 1, {{110, 210}}, {{125, 263}}},
    {12, 1, 2, {{110, 210}}, {{125, 263}, {70, 165}}},
    {13, 3, 3, {{45, 193}, {175, 193}, {110, 263}}, {{60, 167}, {188, 167}, {110, 250}}},
};
// Init finds a layout at index kind - 1 and does not compare the kind field, so the rows must stay
// in order from 1 to 13. A new kind also needs the range checks in Init and PlacedStatics widened.
static_assert(sizeof(kLayouts) / sizeof(kLayouts[0]) == 13);

// A control missing under this id and type is passed over.
void MoveControl(CGUIDialog& dialog, int id, int type, const WindowModePoint& at) {
    if (CGUIControl* c = dialog.GetControl(id, type)) c->SetLocation(at.x, at.y);
}
}  // namespace

bool IsItemDialogComplete(CGUIDialog& dialog) {
    for (int id = 800014; id <= 800016; ++id)
        if (!dialog.GetControl(id, GUI_CONTROL_BUTTON)) return false;
    if (!dialog.GetControl(800017, GUI_CONTROL_COMBOBOX)) return false;
    for (int id = 800001; id <= 800007; ++id)
        if (!dialog.GetControl(id, GUI_CONTROL_SLOT)) return false;
    for (int id = 800008; id <= 800013; ++id)
        if (!dialog.GetControl(id, GUI_CONTROL_STATIC)) return false;
    return true;
}
bool IsItemDialogComplete() { return IsItemDialogComplete(g_Dialog800000); }

int CWindowMode::PlacedStatics(int32_t layout) { return layout < 1 || layout > 13 ? 0 : kLayouts[layout - 1].statics; }

void CWindowMode::Init(int32_t modeId, int32_t layout) { Init(g_Dialog800000, modeId, layout); }

// The places are written into the record first and the controls are then moved from it, so record
// and window agree afterwards.
void CWindowMode::Init(CGUIDialog& dialog, int32_t modeId, int32_t layout) {
    // Leaving here keeps the record entirely unchanged, including its mode id and open flag.
    if (!IsItemDialogComplete(dialog)) return;
    m_nModeId = modeId;
    m_nLayout = layout;
    m_bOpen = dialog.IsVisible() ? 1 : 0;
    // An unknown layout still stores the mode, layout and open flag, but no control is moved.
    if (layout < 1 || layout > 13) {
        dialog.UpdateRects();
        return;
    }
    const WindowModePlacement& l = kLayouts[layout - 1];
    // With two buttons they stand at x 69 and 135, and the place of button 800015 is left as it
    // was. With three they stand at 43, 101 and 158.
    const bool twoButtons = !PlacesCancel(layout);
    if (twoButtons) {
        SetPoint(m_aptButton[0], 69, 344);
        SetPoint(m_aptButton[2], 135, 344);
    } else {
        SetPoint(m_aptButton[0], 43, 344);
        SetPoint(m_aptButton[1], 101, 344);
        SetPoint(m_aptButton[2], 158, 344);
    }
    for (int i = 0; i < l.slots; ++i) SetPoint(m_aptSlot[i], l.slot[i].x, l.slot[i].y);
    const int top = dialog.m_y;
    // A place counted from the top adds the window's y: in layout 4 the second static has y -19,
    // so a window at y 100 gives 81.
    for (int i = 0; i < l.statics; ++i)
        SetPoint(m_aptStatic[i], l.statik[i].x, l.statik[i].y + (l.statik[i].fromTop ? top : 0));
    if (layout == 11) SetPoint(m_ptCombo, 5, 288);

    MoveControl(dialog, 800014, GUI_CONTROL_BUTTON, m_aptButton[0]);
    if (!twoButtons) MoveControl(dialog, 800015, GUI_CONTROL_BUTTON, m_aptButton[1]);
    MoveControl(dialog, 800016, GUI_CONTROL_BUTTON, m_aptButton[2]);
    for (int i = 0; i < l.slots; ++i) MoveControl(dialog, 800001 + i, GUI_CONTROL_SLOT, m_aptSlot[i]);
    for (int i = 0; i < l.statics; ++i) MoveControl(dialog, 800009 + i, GUI_CONTROL_STATIC, m_aptStatic[i]);
    if (layout == 11) MoveControl(dialog, 800017, GUI_CONTROL_COMBOBOX, m_ptCombo);
    dialog.UpdateRects();
}

// The order matters: entry i fills record i and sets its position in the list.
const WindowModeLayout kWindowModeLayouts[kWindowModeCount] = {
    {500030, 1}, {500001, 1}, {500002, 1}, {500017, 1}, {500003, 1},  {500004, 1},  {500005, 2}, {500006, 2},
    {500007, 3}, {500008, 3}, {500009, 3}, {500061, 3}, {500010, 3},  {500011, 3},  {500012, 2}, {500013, 13},
    {500067, 1}, {500068, 1}, {500018, 1}, {500019, 1}, {500020, 1},  {500024, 1},  {500025, 1}, {500033, 1},
    {500034, 7}, {500062, 9}, {500035, 1}, {500036, 1}, {500047, 1},  {500037, 1},  {500038, 1}, {500058, 1},
    {500039, 1}, {500040, 8}, {500041, 1}, {500042, 1}, {500072, 1},  {500043, 10}, {500045, 1}, {500046, 1},
    {500048, 1}, {500049, 1}, {500050, 1}, {500059, 1}, {500060, 1},  {500064, 1},  {500065, 11}, {500070, 11},
    {500074, 1}, {500075, 1}, {500076, 1}, {500080, 1}, {500081, 1},  {500082, 1},  {500083, 1}, {500084, 1},
    {500085, 1}, {500086, 1}, {500014, 6}, {500021, 6}, {500022, 1},  {500023, 1},  {500015, 4}, {500016, 6},
    {500026, 1}, {500027, 3}, {500028, 1}, {500029, 1}, {500031, 1},  {500051, 1},  {500032, 1}, {500044, 3},
    {500052, 1}, {500053, 1}, {500054, 1}, {500055, 1}, {500056, 1},  {500057, 3},  {500063, 1}, {500066, 1},
    {500069, 12}, {500071, 1}, {500077, 1}, {500078, 3}, {500079, 1},
};

void RegisterWindowModes(bool open) {
    // Clearing first keeps a second call from listing the records twice. The pointers stay valid
    // because the records are in a static array.
    g_WindowModeList.clear();
    for (int i = 0; i < kWindowModeCount; ++i) {
        CWindowMode& r = s_aWindowModes[i];
        // Resetting the record also drops control places stored by an earlier Init.
        r = CWindowMode();
        r.m_nModeId = kWindowModeLayouts[i].nModeId;
        r.m_nLayout = kWindowModeLayouts[i].nLayout;
        r.m_bOpen = open ? 1 : 0;
        g_WindowModeList.push_back(&r);
    }
}

// Works before registration too, when the record still holds its default values.
CWindowMode& WindowModeRecordAt(int index) { return s_aWindowModes[index]; }

// A linear search that returns the first match.
CWindowMode* FindWindowMode(int modeId) {
    for (CWindowMode* r : g_WindowModeList)
        if (r && r->m_nModeId == modeId) return r;
    return nullptr;
}

// A mode without a registered record counts as closed.
bool IsWindowModeOpen(int modeId) {
    const CWindowMode* r = FindWindowMode(modeId);
    return r && r->m_bOpen;
}
