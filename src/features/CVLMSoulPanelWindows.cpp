// The soul windows: the pick list under the soul icon (18020), the soul panel (18029) with its
// slot grid and skill steps, the two help pages, and the VLM layout of the inventory and the
// character window.
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <string>

#include "core/ItemRef.h"
#include "core/TextUtil.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/CVLMSoulPanel.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/DialogBuild.h"
#include "ui/InterfaceHelpers.h"

// While this and g_bCharWindowSecondState are both set, ShowCharWindowTab1 and ShowCharWindowTab2
// return at once and leave the controls as they are.
bool g_bCharWindowExpanded = false;
bool g_bCharWindowSecondState = true;

namespace {

constexpr int kPickDialogSoulWin = 18020, kPanelSoulWin = 18029, kHelp1SoulWin = 18044, kHelp2SoulWin = 18053;
constexpr int kCharWindowSoulWin = 10000, kInventorySoulWin = 11000;
constexpr int kNoticeKindSoulWin = 31102, kDeleteKindSoulWin = 18047;
// m_nTipIndex indexes this table. The Rand() % 8 in HandleMouse and the range test in RenderPanel
// both repeat its length, so the three must change together.
constexpr int kTipsSoulWin[8] = {1020082, 1020083, 1020084, 1020085, 1020086, 1020087, 160600, 1020089};

CGUIDialog g_Dialog18020SoulWin, g_Dialog18029SoulWin, g_Dialog18044SoulWin, g_Dialog18053SoulWin;

// Top left corners of the step frames, relative to the panel. From the second step on, each stands
// 32 pixels higher than the one before (320, 288, 256 down to 128), so the steps climb the picture
// while x moves from side to side.
constexpr SoulPoint kStepPlacesSoulWin[CVLMSoulPanel::kSteps] = {{467, 319}, {375, 320}, {421, 288}, {329, 256},
                                                          {467, 224}, {375, 192}, {421, 160}, {329, 128}};

CGUIDialog* DialogSoulWin(int id) { return FindGameDialog(id); }
bool ShownSoulWin(int id) {
    const CGUIDialog* d = DialogSoulWin(id);
    return d && d->IsVisible();
}
// A null dialog or an unknown id is skipped silently, as in the Place helpers below. That lets the
// layout functions run through long id lists without testing whether a window exists yet.
void ShowControlSoulWin(CGUIDialog* d, int id, bool show) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetVisible(show);
}
void ShowRangeSoulWin(CGUIDialog* d, int first, int last, bool show) {
    for (int id = first; id <= last; ++id) ShowControlSoulWin(d, id, show);
}
void PlaceSoulWin(CGUIDialog* d, int id, int x, int y) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetLocation(x, y);
}
void PlaceXSoulWin(CGUIDialog* d, int id, int x) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetLocation(x, c->m_y);
}
void PlaceYSoulWin(CGUIDialog* d, int id, int y) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetLocation(c->m_x, y);
}
// A missing dialog or radio button counts as unchecked.
bool RadioCheckedSoulWin(CGUIDialog* d, int id) {
    CGUIRadioButton* r = d ? d->GetRadioButton(id) : nullptr;
    return r && r->GetChecked();
}
void SetRadioSoulWin(CGUIDialog* d, int id, bool on) {
    if (CGUIRadioButton* r = d ? d->GetRadioButton(id) : nullptr) r->SetChecked(on);
}
int FrameWSoulWin(const char16_t* file) { return SprW(file); }
void BoxSoulWin(int textId, int kind) { ShowMessageBox(GetStringText(textId), kind, true, 0, 0, 0, -1); }
int LevelSoulWin() { return g_MyInfoState.m_byLevel; }
bool VlmSoulWin() { return g_pMyPlayer && g_pMyPlayer->m_bVlm; }
// A registry sprite that holds frames; null for an empty slot.
jSprite* RegistrySoulWin(int slot) {
    // The range test comes first, so a bad slot number is rejected before it can index
    // g_GUISprites. Callers test the result and leave out that part of the drawing when it is
    // null.
    return slot >= 0 && slot < kGUISpriteCount && g_GUISprites[slot].GetFrameCount() > 0 ? &g_GUISprites[slot] : nullptr;
}
// The cast to int16_t keeps the sign of the packed coordinate: a low word of 0xFFFE becomes -2,
// not 65534. Points left of or above the origin therefore stay outside the hit boxes.
int MouseXSoulWin(intptr_t lp) { return static_cast<int16_t>(lp & 0xFFFF); }
int MouseYSoulWin(intptr_t lp) { return static_cast<int16_t>((lp >> 16) & 0xFFFF); }
// The right and bottom edges are excluded, so neighbouring cells that share a border never both
// claim a point.
bool InBoxSoulWin(int x, int y, int left, int top, int w, int h) { return x >= left && x < left + w && y >= top && y < top + h; }
// std::to_string yields plain ASCII digits and a minus sign, so widening it character by character
// gives correct UTF-16.
void DrawNumberSoulWin(int x, int y, int v) {
    if (!g_pFontManager) return;
    const std::string s = std::to_string(v);
    const std::u16string t(s.begin(), s.end());
    g_pFontManager->DrawText(x, y, t.c_str(), 0, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
}

}  // namespace

void CVLMSoulPanel::LoadSprites() {
    // Slots 592 to 611 cover the numbers that RenderPanel, RenderSteps and RenderPickList pass to
    // RegistrySoulWin (592, 597, 598, 604, 605, 606 and 608). A sprite given a slot outside this
    // range would not be loaded here and its part would go undrawn.
    for (const GuiSpriteSlot& s : FeatureSpriteSlots())
        if (s.id >= 592 && s.id <= 611) LoadRegistrySprite(s.id, s.file);
}

// Builds the four dialogs and copies the step places. The pick dialog starts visible, because it
// carries the soul icon, and the other three start hidden. The control ids given here are the ones
// HandleMouse, the render methods and SetVLMLayout look up, so an id changed here must change
// there too.
void CVLMSoulPanel::BuildDialogs() {
    {
        CDialogBuild b(g_Dialog18020SoulWin, kPickDialogSoulWin, u"Dialog_VLM_Vrd.spr");
        // Puts the dialog directly below the height of the character info sprite, at the left
        // screen edge.
        b.At(0, SprH(u"Dialog_charinfo.spr"));
        b.Static(18021, 6, 6);
        b.SizeOf(18021, 34, 34);
        b.Static(18022, 5, 42, u"toy_spexp.spr");
        b.StaticFrame(18022, 0);
        b.SizeOf(18022, 34, 6);
        b.Static(18023, 5, 50, u"toy_spexp.spr");
        b.StaticFrame(18023, 1);
        b.SizeOf(18023, 34, 6);
        b.Static(18024, 5, 42);
        b.SizeOf(18024, 34, 6);
        b.Static(18025, 5, 50);
        b.SizeOf(18025, 34, 6);
        // The list area and its two arrow buttons start hidden. OpenPickList and ClosePickList
        // switch the ids 18026 to 18028 as one range, so these three must stay consecutive.
        b.Static(18026, 6, 75);
        b.Hide(18026);
        b.Button(18027, 41, 80, u"btn_SeanceArrowUp.spr");
        b.Hide(18027);
        b.Button(18028, 81, 80, u"btn_SeanceArrowDown.spr");
        b.Hide(18028);
        b.Show();
        b.Finish(false);
    }
    {
        CDialogBuild b(g_Dialog18029SoulWin, kPanelSoulWin, u"Dialog_VLM_Soul.spr");
        b.At(0, 0);
        b.Caption(40);
        const int W = b.W;
        // The skill wing starts 18 pixels inside the right edge of the background. SetVLMLayout
        // subtracts the same 18 when it widens the panel, so the two values belong together.
        b.Static(18049, W - 18, 0, u"Dialog_VLM_Soul_Skill.spr");
        b.SizeOf(18049, 112, 374);
        b.Hide(18049);
        b.Button(1, W - 30, 7, u"btn_CloseDialog.spr");
        const struct {
            int id, x, y, w, h;
        } statics[] = {{18030, 61, 73, 34, 34},   {18031, 78, 129, 74, 14},  {18032, 225, 119, 84, 16},
                       {18033, 225, 147, 84, 16}, {18034, 72, 175, 232, 11}, {18035, 225, 91, 84, 16},
                       {18036, 225, 57, 56, 16},  {18037, 83, 313, 0, 0},    {18038, 84, 215, 230, 78},
                       {18039, 323, 40, 190, 320}};
        for (const auto& s : statics) {
            b.Static(s.id, s.x, s.y);
            // A width of 0 means no explicit size. 18037 is such a row: RenderPanel uses it just
            // as the anchor for the tip text.
            if (s.w) b.SizeOf(s.id, s.w, s.h);
        }
        b.Button(18041, 23, 235, u"btn_VLM_Soul_Equip.spr");
        b.Button(18042, 23, 260, u"btn_VLM_Soul_Delete.spr");
        b.Button(18043, 17, 322, u"btn_VLM_Soul_Help.spr");
        b.SCol(18040, 329, 128, 178, 40, 8);
        b.SCol(12012, 527, 46, 59, 45, 7);
        b.Hide(12012);
        b.Static(18050, 381, 9);
        b.SizeOf(18050, 75, 28);
        b.Static(18051, 518, 9);
        b.SizeOf(18051, 75, 28);
        b.Hide(18051);
        b.Static(18052, 156, 197);
        b.SizeOf(18052, 43, 16);
        b.Show(false);
        b.Finish(false);
    }
    {
        CDialogBuild b(g_Dialog18044SoulWin, kHelp1SoulWin, u"spr_VLM_Soul_Help.spr");
        b.Center();
        b.Button(1, b.W - 26, 7, u"btn_CloseDialog.spr");
        b.Button(1, 237, 339, u"btn_VLM_Soul_Help_Close.spr");
        b.Show(false);
        b.Finish(false);
    }
    {
        CDialogBuild b(g_Dialog18053SoulWin, kHelp2SoulWin, u"spr_VLM_Soul_Help_.spr");
        b.Center();
        b.Button(1, b.W - FrameWSoulWin(u"btn_CloseDialog.spr") - 10, 7, u"btn_CloseDialog.spr");
        b.Button(18054, 286, b.H - 32, u"btn_VLM_Soul_Help_Close.spr");
        b.Show(false);
        b.Finish(false);
    }
    // RenderSteps draws from m_aptStep and the hover test in HandleMouse reads it too, so the
    // frames and their hit areas cannot drift apart.
    for (int i = 0; i < kSteps; ++i) m_aptStep[i] = kStepPlacesSoulWin[i];
}

// The dialog is a static object whose address exists before BuildDialogs has run, so its id is
// what tells whether it was built.
CGUIDialog* CVLMSoulPanel::PanelDialog() const { return g_Dialog18020SoulWin.m_nID == kPickDialogSoulWin ? &g_Dialog18020SoulWin : nullptr; }

void CVLMSoulPanel::CenterDialogs() {
    for (CGUIDialog* d : {&g_Dialog18029SoulWin, &g_Dialog18044SoulWin}) {
        d->CenterOnScreen(0, 0);
        d->UpdateRects();
    }
}

// Opens the list by making the pick dialog taller, not by showing another window. The height comes
// from m_nPickCount, so RebuildPickList has to run first. With three rows the dialog grows by 3 *
// 32 + 28 = 124 pixels, the 28 being extra room below the rows.
void CVLMSoulPanel::OpenPickList() {
    CGUIDialog* d = DialogSoulWin(kPickDialogSoulWin);
    if (!d) return;
    d->SetSize(d->m_width, SpriteFrameH(d->m_pBackgroundSprite) + m_nPickCount * 32 + 28);
    if (CGUIControl* c = d->FindControl(18026)) c->SetSize(34, m_nPickCount * 32);
    ShowRangeSoulWin(d, 18026, 18028, true);
    m_bPickOpen = 1;
}

// Shrinks the dialog back to its background, which leaves the soul icon and the bars in place.
// Clearing m_bPickOpen also stops the mouse move code from closing the list again on each move
// outside.
void CVLMSoulPanel::ClosePickList() {
    CGUIDialog* d = DialogSoulWin(kPickDialogSoulWin);
    if (!d) return;
    d->SetSize(d->m_width, SpriteFrameH(d->m_pBackgroundSprite));
    ShowRangeSoulWin(d, 18026, 18028, false);
    m_bPickOpen = 0;
}

// Fills the step list and the picture numbers for one soul. With apply set it also writes the
// soul's skills into the player's skill list; without it the call is a preview that leaves the
// player's skills untouched, which is what the clicks in the panel use. An id of -1 clears the
// list and the picture.
void CVLMSoulPanel::SelectSoul(bool apply, int32_t soulItemId) {
    CGUIDialog* panel = DialogSoulWin(kPanelSoulWin);
    auto* steps = panel ? static_cast<CGUIListBoxSCol*>(panel->GetControl(18040, GUI_CONTROL_LISTBOX_SCOL)) : nullptr;
    if (steps) steps->RemoveAllItems();
    if (soulItemId == -1) {
        m_nPictureLow = m_nPictureHigh = -1;
        return;
    }
    // The same limit as kMinLevel, written as 9 or less. Below it the equipped, selected and pick
    // slots are all dropped to -1, whichever soul was asked for.
    if (LevelSoulWin() <= 9) {
        m_nEquipped = m_nSelected = m_nPickSlot = -1;
        return;
    }
    const SoulKind* kind = FindSoulKind(soulItemId);
    if (!kind) return;
    // Cleared before the search, so a soul without an entry in m_aPicture ends with -1.
    // RenderSteps then draws nothing instead of the previous soul's picture.
    m_nPictureLow = m_nPictureHigh = -1;
    for (const SoulPicture& p : m_aPicture)
        if (p.nItemId == soulItemId) {
            m_nPictureLow = p.nLow, m_nPictureHigh = p.nHigh;
            break;
        }
    int capacity = 0;
    // capacity stays 0 and skills null unless apply is set. The loop below tests both, so a skill
    // list shorter than eight entries is not overrun.
    _SKILL_INFO* skills = apply ? g_MyInfoState.SkillList(7, &capacity) : nullptr;
    for (int step = 0; step < kSteps; ++step) {
        // A soul's skills have consecutive ids: a base of 500 gives 500 to 507 for steps 0 to 7.
        // RenderSkillTooltip relies on the same sum to find the record of the hovered step.
        if (steps) steps->AddItemId(kind->nSkillBase + step);
        if (skills && step < capacity) {
            skills[step].nSkillID = kind->nSkillBase + step;
            skills[step].cLevel = static_cast<int8_t>(GetStepMaxLevel(step));
        }
    }
}

void CVLMSoulPanel::OpenPanel() {
    if (CGUIDialog* d = DialogSoulWin(kPanelSoulWin)) {
        d->CenterOnScreen(0, 0);
        d->SetVisible(true);
        d->UpdateRects();
    }
}

// Sets what RenderSkillTooltip shows: -1 the help text, 0 a soul, 1 a skill step. A kind of 0 or
// more also raises m_bPickOpen, but -1 leaves that flag alone, so clearing the tooltip does not
// close the list. The flag can therefore be set while no list is visible.
void CVLMSoulPanel::SetTooltip(int kind) {
    m_nTooltipKind = kind;
    m_bPickOpen = kind >= 0 || m_bPickOpen;
}

// A non-null result proves just that m_nSelected lies within the array. The slot may still be
// empty, so callers check nItemId or look up the soul kind before using it.
const SoulSlot* CVLMSoulPanel::ShownSlot() const { return ValidShown() ? &m_aSlot[m_nSelected] : nullptr; }

// Requests the selected soul. It does nothing while an earlier request is waiting, while the panel
// is hidden, or when the selection is already equipped, out of range or empty. m_nEquipped is not
// changed here; the method just marks the wait, notes the time and sends.
void CVLMSoulPanel::Equip() {
    if (m_bWaitEquip || !ShownSoulWin(kPanelSoulWin)) return;
    if (m_nSelected == m_nEquipped || m_nSelected < 0 || m_nSelected >= kSlots || m_aSlot[m_nSelected].nItemId <= 0)
        return;
    m_bWaitEquip = 1;
    m_dwEquipTime = plat::clock::Ms();
    SendEquip(m_nSelected);
}

void ShowSoulDeleteNotice() { BoxSoulWin(1131013, kNoticeKindSoulWin); }

// Handles moves, clicks and button releases for the soul windows. A move decides which tooltip
// shows and which slot or step is hovered, and a later click on the pick list acts on the slot
// that the last move stored in m_nPickSlot. Button-down messages reach the default case and are
// reported as taken without doing anything.
bool CVLMSoulPanel::HandleMouse(int id, uint32_t msg, uintptr_t, intptr_t lp) {
    if (g_MyStage.IsMouseGated(true)) return false;
    if (msg < plat::WM_MOUSEMOVE || msg > plat::WM_RBUTTONUP) return false;
    const int x = MouseXSoulWin(lp), y = MouseYSoulWin(lp);
    CGUIDialog* pick = DialogSoulWin(kPickDialogSoulWin);
    CGUIDialog* panel = DialogSoulWin(kPanelSoulWin);
    // Finds the grid cell under the cursor: two rows of six cells, 38 pixels apart, starting 4
    // pixels inside the grid. Cell 8 is column 2 of row 1, at an offset of 80, 42. RenderPanel
    // repeats this arithmetic, so both must change together. The result may be a closed or empty
    // slot.
    auto cellAt = [&](int& cell) {
        const CGUIControl* grid = panel ? panel->FindControl(18038) : nullptr;
        if (!grid) return false;
        for (int i = 0; i < kSlots; ++i) {
            const int cx = panel->m_x + grid->m_x + 4 + (i % 6) * 38, cy = panel->m_y + grid->m_y + 4 + (i / 6) * 38;
            if (InBoxSoulWin(x, y, cx, cy, 38, 38)) return cell = i, true;
        }
        return false;
    };
    // The list is rebuilt before it is opened, because OpenPickList takes its height from the new
    // row count.
    auto pickRow = [&]() {
        m_nPickStart = m_nPickSlot = 0;
        RebuildPickList();
        OpenPickList();
    };
    switch (msg) {
        case plat::WM_MOUSEMOVE: {
            // The dialog's own id means the cursor is on its background and not on a control. That
            // is where leaving the icon or the open list is noticed.
            if (id == kPickDialogSoulWin && pick) {
                const CGUIControl* icon = pick->FindControl(18021);
                if (icon && !InBoxSoulWin(x, y, pick->m_x + icon->m_x, pick->m_y + icon->m_y, 34, 34)) SetTooltip(-1);
                const CGUIControl* list = pick->FindControl(18026);
                const bool overList = list && list->GetVisible() &&
                                      InBoxSoulWin(x, y, pick->m_x + list->m_x, pick->m_y + list->m_y, list->m_width, list->m_height);
                // The list stays open while the cursor is anywhere inside the dialog, so the arrow
                // buttons can be reached without it closing on the way.
                if (!overList && m_bPickOpen && !pick->ContainsPoint(x, y)) ClosePickList();
            } else if (id == 18021) {
                // The icon's tooltip describes the equipped soul. A player below the level limit,
                // or one with no soul equipped, gets the help text instead. m_bFromList at 0 makes
                // RenderSkillTooltip read m_nEquipped and not m_nPickSlot.
                SetTooltip(LevelSoulWin() < kMinLevel || m_nEquipped < 0 ? -1 : 0);
                m_bFromList = 0;
                m_bPickOpen = 1;
            } else if (id == 18026 && pick) {
                const CGUIControl* list = pick->FindControl(18026);
                // Rows are 32 pixels high: a cursor 70 pixels below the list top is on row 2. The
                // row is then translated through m_anPickList, since the list holds slot numbers
                // and may start at any slot.
                const int row = list ? (y - pick->m_y - list->m_y) / 32 : -1;
                if (row >= 0 && row < m_nPickCount) {
                    m_nPickSlot = m_anPickList[row];
                    m_bFromList = 1;
                    SetTooltip(0);
                }
            } else if (id == kPanelSoulWin) {
                int cell = -1;
                if (!cellAt(cell)) SetTooltip(-1);
            } else if (id == 18038) {
                int cell = -1;
                m_bFromList = 1;
                // An empty cell leaves m_nPickSlot as it was and falls back to the help text.
                if (cellAt(cell) && m_aSlot[cell].nItemId > 0) {
                    m_nPickSlot = cell;
                    SetTooltip(0);
                } else {
                    SetTooltip(-1);
                }
            } else if (id == 18040 && panel) {
                // Reset before the search so that a point between the frames counts as no step.
                // The hit area is the 34 pixel square 5 pixels inside each frame.
                m_nHoverStep = -1;
                for (int s = 0; s < kSteps; ++s)
                    if (InBoxSoulWin(x, y, panel->m_x + m_aptStep[s].x + 5, panel->m_y + m_aptStep[s].y + 5, 34, 34)) m_nHoverStep = s;
                SetTooltip(m_nHoverStep >= 0 ? 1 : -1);
            }
            return true;
        }
        case plat::WM_LBUTTONUP: {
            // A release while an item is held drops the hold and reports the message as not taken,
            // so the same click does not also press a soul control.
            if (g_HeldItem.nItemID > 0) {
                g_HeldItem.Reset();
                return false;
            }
            switch (id) {
                // The close button's case just clears tooltip and blink state here; it hides no
                // window itself.
                case 1: {
                    const bool tooltip = m_nTooltipKind >= 0;
                    SetTooltip(-1);
                    m_bBlink = 0;
                    m_dwSecondTime = 0;
                    if (tooltip) m_nTipIndex = 0;
                    break;
                }
                case 18021:
                    if (LevelSoulWin() < kMinLevel) break;
                    if (pick && pick->FindControl(18026) && pick->FindControl(18026)->GetVisible()) ClosePickList();
                    else if (!m_dwEquipTime) pickRow();
                    break;
                case 18026:
                    // Picking the soul that is already equipped sends nothing and just closes the
                    // list.
                    if (m_nPickSlot != m_nEquipped && m_nPickSlot >= 0) {
                        m_bWaitEquip = 1;
                        m_dwEquipTime = plat::clock::Ms();
                        SendEquip(m_nPickSlot);
                    }
                    if (LevelSoulWin() >= kMinLevel) ClosePickList();
                    break;
                case 18027:
                case 18028: {
                    const int n = m_nSlotCount > 0 ? m_nSlotCount : 1;
                    // Steps to the next occupied slot, 18027 upwards and 18028 downwards in slot
                    // number, wrapping at the end. Adding n before the last modulo keeps the index
                    // from going negative: with 4 slots, going down from slot 0 gives (-1 + 4) % 4
                    // = 3. The last try, k = n, is the start slot itself, so with one soul the
                    // list stays where it is.
                    for (int k = 1; k <= n; ++k) {
                        const int i = ((m_nPickStart + (id == 18027 ? k : -k)) % n + n) % n;
                        if (m_aSlot[i].nItemId > 0) {
                            m_nPickStart = i;
                            break;
                        }
                    }
                    RebuildPickList();
                    break;
                }
                case 18038: {
                    int cell = -1;
                    // Closed slots, those at m_nSlotCount or above, cannot be selected.
                    if (cellAt(cell) && cell < m_nSlotCount && m_aSlot[cell].nItemId > 0) {
                        m_nSelected = cell;
                        SelectSoul(false, m_aSlot[cell].nItemId);
                    }
                    break;
                }
                case 18041:
                    if (!m_bWaitEquip) Equip();
                    break;
                case 18042:
                    // The count is refreshed right before the test. With one soul or none, a
                    // notice appears in place of the delete question.
                    CountSouls();
                    if (m_nSoulCount <= 1) {
                        BoxSoulWin(1020021, kNoticeKindSoulWin);
                    } else if (ShownSlot() && ShownSlot()->nItemId > 0) {
                        // The box keeps the slot: its OK sends it with the answer.
                        ShowMessageBox(GetStringText(1020023), kDeleteKindSoulWin, true, 0, 0, m_nSelected, -1);
                        m_nDeleteSlot = m_nSelected;
                    }
                    break;
                case 18043:
                    if (CGUIDialog* help = DialogSoulWin(kHelp1SoulWin)) {
                        help->CenterOnScreen(0, 0);
                        help->SetVisible(true);
                        help->UpdateRects();
                    }
                    // Opening the help folds the skill wing away. The panel goes back to the width
                    // of its background, and the close button moves in to the new right edge.
                    if (VlmSoulWin() && ShownSoulWin(kPanelSoulWin)) {
                        ShowControlSoulWin(panel, 18049, false);
                        ShowControlSoulWin(panel, 12012, false);
                        PlaceXSoulWin(panel, 1, SpriteFrameW(panel->m_pBackgroundSprite) - 26);
                        panel->SetSize(SpriteFrameW(panel->m_pBackgroundSprite), panel->m_height);
                        panel->UpdateRects();
                    }
                    break;
                default: break;
            }
            return true;
        }
        case plat::WM_LBUTTONDBLCLK:
        case plat::WM_RBUTTONUP: {
            // A double click and a right click in the grid both select the cell and equip it. If
            // the cursor is on an empty or closed cell, Equip still runs for the earlier
            // selection.
            if (id == 18038) {
                int cell = -1;
                if (cellAt(cell) && cell < m_nSlotCount && m_aSlot[cell].nItemId > 0) {
                    m_nSelected = cell;
                    SelectSoul(false, m_aSlot[cell].nItemId);
                }
                Equip();
            } else if (id == 18021 && msg == plat::WM_RBUTTONUP && LevelSoulWin() >= kMinLevel) {
                // While the event is in state 1 on its map, the panel stays shut and a red system
                // message is shown instead.
                if (g_pTraGrEvent && g_pTraGrEvent->GetState() == 1 && IsTraGrMap()) {
                    g_SystemMsg.AddMsg(GetStringText(1065264), 255, 0, 0, 1600);
                    return true;
                }
                if (!ShownSoulWin(kPanelSoulWin)) {
                    ClosePickList();
                    m_nTipIndex = plat::Rand() % 8;
                    OpenPanel();
                    // The panel opens on the equipped soul, unless m_bJustGained is set, in which
                    // case the current selection is kept.
                    if (!m_bJustGained && m_nEquipped >= 0) {
                        m_nSelected = m_nEquipped;
                        SelectSoul(false, m_aSlot[m_nEquipped].nItemId);
                    }
                }
            }
            // A double click is reported as not taken even when it was acted on.
            return msg != plat::WM_LBUTTONDBLCLK;
        }
        default: return true;
    }
}

// Draws the panel's contents in layers: grid, selection frame, tip, then the details of the
// selected soul. Without a valid selection or a known soul it stops after the tip, so the grid
// still shows while the detail fields stay blank.
void CVLMSoulPanel::RenderPanel(int x, int y) {
    CGUIDialog* panel = DialogSoulWin(kPanelSoulWin);
    if (!panel || !panel->IsVisible()) return;
    const CGUIControl* grid = panel->FindControl(18038);
    jSprite* closed = DialogSprite(u"slot_Close.spr");
    jSprite* check = RegistrySoulWin(605);
    for (int i = 0; grid && i < kSlots; ++i) {
        const int cx = x + grid->m_x + 4 + (i % 6) * 38, cy = y + grid->m_y + 4 + (i / 6) * 38;
        // This test comes before the item test, so a closed slot shows the cover even if it holds
        // an item.
        if (i >= m_nSlotCount) {
            if (closed) closed->Draw(0, cx - 1, cy);
            continue;
        }
        if (m_aSlot[i].nItemId <= 0) continue;
        if (jSprite* icon = GetItemIconSprite(m_aSlot[i].nItemId)) icon->Draw(0, cx, cy);
        if (i == m_nEquipped && check) check->Draw(0, cx, cy + 18);
    }
    // Drawn after the loop, because the frame reaches 3 pixels left of and 7 above its cell and
    // would otherwise be covered by the icons drawn later.
    if (grid && ValidShown())
        if (jSprite* round = RegistrySoulWin(598))
            round->Draw(0, x + grid->m_x + 4 + (m_nSelected % 6) * 38 - 3, y + grid->m_y + 4 + (m_nSelected / 6) * 38 - 7);
    const CGUIControl* tip = panel->FindControl(18037);
    if (tip && g_pFontManager && m_nTipIndex >= 0 && m_nTipIndex < 8) {
        const char16_t* t = GetStringText(kTipsSoulWin[m_nTipIndex]);
        g_pFontManager->DrawTextEx(x + tip->m_x, y + tip->m_y, 230.0f, 15.0f, t ? t : u"", 0x10001, 1.0f, 0xFFFFFFFFu,
                                   true, false, false);
    }
    const SoulSlot* s = ShownSlot();
    const SoulKind* kind = s ? FindSoulKind(s->nItemId) : nullptr;
    if (!kind) return;
    auto at = [&](int id, int dx, int dy, int& ox, int& oy) {
        const CGUIControl* c = panel->FindControl(id);
        ox = x + (c ? c->m_x : 0) + dx, oy = y + (c ? c->m_y : 0) + dy;
    };
    int ox = 0, oy = 0;
    at(18031, 0, 0, ox, oy);
    if (g_pFontManager) g_pFontManager->DrawTextA(ox, oy, kind->szName, 0, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
    at(18032, 38, 2, ox, oy);
    DrawNumberSoulWin(ox, oy, s->nLevel);
    at(18033, 38, 2, ox, oy);
    DrawNumberSoulWin(ox, oy, m_nSoulPoints);
    at(18034, 0, 0, ox, oy);
    if (jSprite* bar = RegistrySoulWin(608)) {
        const int need = ExpNeeded(s->nLevel);
        // A need of 0 gives 0 percent instead of a division by zero. With 150 of 400 experience
        // the value is 37, and the bar is 37 * 232 / 100 = 85 pixels wide. The clamp keeps a
        // surplus from drawing past the bar's 232 pixels.
        int percent = need > 0 ? static_cast<int>(static_cast<double>(s->nExp) / need * 100.0) : 0;
        percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
        const int w = percent * 232 / 100;
        if (w > 0) bar->DrawStretch(0, ox, oy, w, 12, 1, 0xFFFFFFFFu);
    }
    at(18030, 0, 0, ox, oy);
    if (jSprite* icon = GetItemIconSprite(s->nItemId)) icon->Draw(0, ox, oy);
}

bool CVLMSoulPanel::ValidShown() const { return m_nSelected >= 0 && m_nSelected < kSlots; }

void CVLMSoulPanel::RenderSteps() {
    CGUIDialog* panel = DialogSoulWin(kPanelSoulWin);
    if (!panel || !ValidShown() || m_nPictureLow < 0) return;
    const int x = panel->m_x, y = panel->m_y;
    const CGUIControl* area = panel->FindControl(18039);
    if (jSprite* picture = RegistrySoulWin(597); picture && area) {
        const int px = x + area->m_x, py = y + area->m_y;
        picture->Draw(m_nPictureLow, px, py);
        // The upper layer fills in from the bottom as the soul levels: 5 % a level.
        const int level = m_aSlot[m_nSelected].nLevel;
        // cut is the part of the upper layer left out at the top. At level 5 it is 75, so a 200
        // pixel picture is drawn from its row 150 down and moved down by the same 150 pixels,
        // which keeps it in line with the lower layer. Level 20 and above shows it whole.
        const int cut = level < 0 ? 100 : level > 20 ? 0 : 100 - 5 * level;
        const int shift = SpriteFrameH(picture, m_nPictureHigh) * cut / 100;
        picture->DrawPercent(m_nPictureHigh, px, py + shift, 0.0f, static_cast<float>(cut), 100.0f, 100.0f, 0xFFFFFFFFu);
    }
    if (jSprite* frames = RegistrySoulWin(604))
        for (int i = 0; i < kSteps; ++i)
            frames->Draw(i == 0 ? 0 : 1, x + m_aptStep[i].x - (i == 0 ? 1 : 0), y + m_aptStep[i].y - (i == 0 ? 13 : 0));
    if (jSprite* arrow = RegistrySoulWin(606))
        for (int i = 1; i <= 3; ++i)
            arrow->Draw(0, x + m_aptStep[i].x + 14, y + m_aptStep[i].y + 1 - SpriteFrameH(arrow, 0));
}

void CVLMSoulPanel::RenderPickList(int x, int y) {
    CGUIDialog* pick = DialogSoulWin(kPickDialogSoulWin);
    const CGUIControl* list = pick ? pick->FindControl(18026) : nullptr;
    if (!list || !list->GetVisible()) return;
    jSprite* bg = RegistrySoulWin(592);
    const int top = y + list->m_y;
    // The list's background has two pieces: frame 0 ends exactly at the first row, and frame 1
    // follows the last row and so moves with the row count.
    if (bg) bg->DrawEx(0, x + 4, top - SpriteFrameH(bg), 1, 1.0f, 0.0f, 0xB3FFFFFFu, 0, 0);
    for (int i = 0; i < m_nPickCount && i < kPickRows; ++i) {
        const int slot = m_anPickList[i];
        if (slot < 0 || slot >= kSlots) continue;
        if (jSprite* icon = GetItemIconSprite(m_aSlot[slot].nItemId))
            icon->DrawEx(0, x + 6, top + 32 * i, 1, 1.0f, 0.0f, slot == m_nPickSlot ? 0xFFFFFFFFu : 0x96FFFFFFu, 0, 0);
    }
    if (bg) bg->Draw(1, x + 4, top + 32 * m_nPickCount);
}

namespace {
struct BurstColourSoulWin {
    uint8_t r, g, b;
};
// The tints of the level effect's bursts: one for each of the four bursts closing in on a level
// up, and the three a level-down burst picks from at random.
constexpr BurstColourSoulWin kLevelUpColoursSoulWin[4] = {
    {255, 255, 255}, {255, 230, 120}, {130, 210, 255}, {255, 150, 220}};
constexpr BurstColourSoulWin kLevelDownColoursSoulWin[3] = {{170, 170, 170}, {120, 120, 210}, {210, 110, 110}};
constexpr int kBurstShiftSoulWin = 24;
constexpr float kDegreeSoulWin = 3.14159265f / 180.0f;
}  // namespace

void CVLMSoulPanel::RenderLevelEffect(int x, int y) {
    // Nothing is drawn without a running effect, a queued entry and a particle set. The front of
    // the queue gives the direction: 1 is a level up, other values a level down.
    if (!m_bEffectRunning || m_apEffectQueue.empty() || m_apParticles.empty()) return;
    CParticleManager* set = m_apParticles.front();
    if (!set) return;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    auto burst = [&](int bx, int by, const BurstColourSoulWin& c) {
        // Adds 24 to both coordinates, so callers pass positions relative to the icon's corner.
        set->Render(view, 0, c.r, c.g, c.b, bx + kBurstShiftSoulWin, by + kBurstShiftSoulWin);
    };
    if (*m_apEffectQueue.front() == 1) {
        // The radius runs 0 to 140; the bursts stand 100 pixels out at first and close in to 3.
        int r = m_fEffectRadius > 1000.0f ? 1000 : static_cast<int>(m_fEffectRadius);
        // From 105 on the radius is held at 103, which gives g = 3, so the bursts stay close to
        // the icon instead of passing through it and spreading out on the other side.
        if (r >= 105) r = 103;
        const float g = static_cast<float>(r - 100);
        for (int i = 0; i < 4; ++i) {
            // The four bursts stand 90 degrees apart and turn with m_fEffectAngle. g is negative
            // on the way in: at radius 0 and angle 0, burst 0 is 100 pixels above the icon and
            // burst 1 about 100 to its right.
            const float t = (static_cast<float>(i) * 90.0f + m_fEffectAngle) * kDegreeSoulWin;
            burst(x - static_cast<int>(g * std::sin(t)), y + static_cast<int>(g * std::cos(t)),
                  kLevelUpColoursSoulWin[i]);
        }
        return;
    }
    // The bounds are applied before the cast, since converting a float too large for an int is
    // undefined.
    const int height = m_fEffectRadius > 1000.0f ? 1000 : m_fEffectRadius < 0.0f ? 0 : static_cast<int>(m_fEffectRadius);
    for (int i = 0; i < 10; ++i) {
        // Dividing by 1 to 5 crowds the bursts towards the middle: a spread of 30 gives 30, 15,
        // 10, 7 or 6 pixels to one side. The positions are drawn anew on each call, so the bursts
        // flicker.
        int dx = static_cast<int>(m_fEffectSpread / static_cast<float>(1 + plat::Rand() % 5));
        if (plat::Rand() % 2) dx = -dx;
        // reach is at least 1, so the modulo below cannot divide by zero. A height of 20 gives a
        // reach of 21 to 30.
        const int reach = height + 1 + plat::Rand() % 10;
        const int dy = plat::Rand() % reach;
        const int colour = plat::Rand() % 3;
        burst(x + dx, y - dy, kLevelDownColoursSoulWin[colour]);
    }
}

void CVLMSoulPanel::RenderSkillTooltip(int x, int y) {
    jFontManager* f = g_pFontManager;
    if (!f || m_nTooltipKind < -1 || m_nTooltipKind > 1) return;
    auto text = [](int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    };
    auto line = [&](const char16_t* t, uint32_t colour) { f->AddBoxText(t, 0, 1.0f, colour, false); };
    auto withInts = [&](int id, std::initializer_list<int> values, uint32_t colour) {
        char16_t out[256];
        FormatWithInts(out, 256, text(id), values.begin(), static_cast<int>(values.size()));
        line(out, colour);
    };
    constexpr uint32_t kName = 0xFF54B1FFu, kWhite = 0xFFFFFFFFu, kGrey = 0xFF808080u, kRed = 0xFFFF0000u;
    f->SetBoxWidth(170);
    // Empties the text queue first, so lines left by a call that returned before DrawTextBox do
    // not turn up in this box.
    f->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    if (m_nTooltipKind == -1) {
        f->AddBoxTitle(text(151005), 0, 0.8f, kName);
        line(text(151006), kWhite);
        line(text(151007), kWhite);
    } else if (m_nTooltipKind == 0) {
        // m_nPickSlot serves both the pick list and the panel's grid, as moves over either set
        // m_bFromList.
        const int slot = m_bFromList ? m_nPickSlot : m_nEquipped;
        const SoulKind* kind = slot >= 0 && slot < kSlots ? FindSoulKind(m_aSlot[slot].nItemId) : nullptr;
        if (!kind) return;
        const SoulSlot& s = m_aSlot[slot];
        f->AddBoxTitleA(kind->szName, 0, 0.8f, kName);
        line(text(1020073), kWhite);
        if (VlmSoulWin()) {
            withInts(160617, {s.nLevel}, kWhite);
            withInts(160618, {m_nSoulPoints}, kWhite);
            const int need = ExpNeeded(s.nLevel);
            // Widened to 64 bits because the experience times 100 can exceed an int: 30,000,000
            // already would.
            const int percent = need > 0 ? static_cast<int>(static_cast<int64_t>(s.nExp) * 100 / need) : 0;
            withInts(160619, {percent < 0 ? 0 : percent > 100 ? 100 : percent}, kWhite);
        } else {
            line(text(1020003), kWhite);
        }
        if (!m_bFromList) line(text(151007), kWhite);
    } else {
        const SoulSlot* s = ShownSlot();
        const SoulKind* kind = s ? FindSoulKind(s->nItemId) : nullptr;
        if (!kind || m_nHoverStep < 0 || m_nHoverStep >= kSteps) return;
        const SkillDataRec* rec = g_M000011Tbl.Find(kind->nSkillBase + m_nHoverStep);
        if (!rec) return;
        // The result picks the colours and the closing line: 1 shows the step as usable, 0 adds
        // one red line, and 2 or 3 another.
        const int use = CheckSkillUse(false, m_nHoverStep);
        f->AddBoxTitle(rec->name, 0, 0.8f, use == 1 ? kName : kGrey);
        line(text(1020080), kWhite);
        // The value is 1 for steps 0 and 1, then 3, 5 and so on up to 13 for step 7; abs turns the
        // -1 of step 0 into 1.
        withInts(160624, {std::abs(2 * m_nHoverStep - 1)}, kWhite);
        withInts(160620, {GetStepMaxLevel(m_nHoverStep), m_nHoverStep == 0 ? 20 : 8}, kWhite);
        if (use == 1) {
            line(text(1020081), kWhite);
            line(rec->description, kWhite);
            line(text(160622), kWhite);
        } else {
            line(rec->description, kGrey);
            if (use == 0) line(text(160623), kRed);
            else if (use == 2 || use == 3) line(text(1052002), kRed);
        }
    }
    f->DrawTextBox(x, y + 30, false, false, false);
}

void CVLMSoulPanel::RestoreLayout() {
    // Must come first: it swaps the character window's background, and the width read below is
    // taken from that sprite.
    SetVLMLayout(false);
    CGUIDialog* w = DialogSoulWin(kCharWindowSoulWin);
    if (!w) return;
    const int width = SpriteFrameW(w->m_pBackgroundSprite);
    PlaceXSoulWin(w, 10030, width - 90);
    PlaceXSoulWin(w, 10031, width);
    w->SetSize(width + 92, w->m_height);
    PlaceYSoulWin(w, 10023, 358);
    PlaceYSoulWin(w, 10038, 358);
    ShowControlSoulWin(w, 10022, true);
    ShowControlSoulWin(w, 10037, true);
    ShowControlSoulWin(w, 10039, false);
    ShowRangeSoulWin(w, 10032, 10038, false);
    ShowControlSoulWin(w, 10040, false);
    w->UpdateRects();
}

// Switches the inventory, the character window and the soul panel together between the two
// layouts. Each window may be missing. The rectangles are updated at the end, once every control
// has been moved.
void SetVLMLayout(bool vlm) {
    CGUIDialog* inv = FindGameDialog(kInventorySoulWin);
    CGUIDialog* chr = FindGameDialog(kCharWindowSoulWin);
    CGUIDialog* panel = FindGameDialog(kPanelSoulWin);
    for (int id : {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11019, 11022, 11023, 11026, 11054, 11055})
        ShowControlSoulWin(inv, id, !vlm);
    ShowControlSoulWin(inv, 11083, !vlm);
    ShowControlSoulWin(inv, 11084, !vlm);
    for (int id : {11046, 11047, 11082}) ShowControlSoulWin(inv, id, vlm);
    PlaceXSoulWin(inv, 11006, vlm ? 116 : 30);
    // vx, vy is the place in the VLM layout and nx, ny the one in the normal layout. Both are
    // stored, so switching back does not depend on where a control stood before.
    struct Move {
        int id, vx, vy, nx, ny;
    };
    static constexpr Move kMoves[] = {{11020, 13, 29, 107, 191},   {11025, 13, 147, 146, 191}, {11015, 13, 186, 224, 29},
                                      {11016, 223, 107, 185, 191}, {11018, 223, 29, 146, 150}, {11024, 223, 146, 224, 191},
                                      {11056, 13, 107, 146, 29}};
    for (const Move& m : kMoves) PlaceSoulWin(inv, m.id, vlm ? m.vx : m.nx, vlm ? m.vy : m.ny);
    if (!vlm) {
        PlaceSoulWin(inv, 11055, 222, 150);
        PlaceSoulWin(inv, 11054, 224, 110);
    }
    if (chr) chr->m_pBackgroundSprite = DialogSprite(vlm ? u"Dialog_Char_VLM.spr" : u"Dialog_char.spr");
    for (int id : {18049, 12012, 18051}) ShowControlSoulWin(panel, id, vlm);
    if (panel) {
        const int bg = SpriteFrameW(panel->m_pBackgroundSprite);
        // The wing overlaps the background by 18 pixels, as its control was placed in
        // BuildDialogs.
        panel->SetSize(vlm ? bg + SprW(u"Dialog_VLM_Soul_Skill.spr") - 18 : bg, panel->m_height);
    }
    if (vlm) {
        // The VLM layout hides the radio pair 11083 and 11084, so the player could not leave the
        // second view by hand. It is closed here: its controls are hidden, the first radio is
        // checked again, and the slots of the first view are shown.
        if (RadioCheckedSoulWin(inv, 11084)) {
            for (int id : {11074, 11075, 11076, 11077, 11078, 11079, 11080, 11081, 11089, 11093, 11085})
                ShowControlSoulWin(inv, id, false);
            SetRadioSoulWin(inv, 11083, true);
            SetRadioSoulWin(inv, 11084, false);
            g_bInventorySecondView = false;
            for (int id : {11015, 11016, 11018, 11024, 11025, 11056}) ShowControlSoulWin(inv, id, true);
        }
        ShowControlSoulWin(inv, 11085, false);
    } else {
        PlaceYSoulWin(chr, 10023, 358);
        PlaceYSoulWin(chr, 10038, 358);
        ShowControlSoulWin(chr, 10022, true);
        ShowControlSoulWin(chr, 10037, g_bCharWindowExpanded);
        ShowControlSoulWin(chr, 10039, false);
    }
    if (panel) {
        // Relies on the size set above: the close button keeps 26 pixels from the right edge of
        // the narrow or the widened panel.
        PlaceXSoulWin(panel, 1, panel->m_width - 26);
        panel->UpdateRects();
    }
    if (inv) inv->UpdateRects();
    if (chr) chr->UpdateRects();
}

// Arranges the character window for its first tab and hides the controls 10058 to 10062 of the
// second. For a VLM character 10039 takes the place of 10022, 10037 stays hidden, and 10023 and
// 10038 move up by 20 pixels.
void ShowCharWindowTab1() {
    if (!g_pMyPlayer || (g_bCharWindowExpanded && g_bCharWindowSecondState)) return;
    CGUIDialog* w = FindGameDialog(kCharWindowSoulWin);
    if (!w) return;
    const bool vlm = VlmSoulWin(), expanded = g_bCharWindowExpanded;
    ShowRangeSoulWin(w, 10032, 10036, expanded);
    ShowControlSoulWin(w, 10037, expanded && !vlm);
    ShowControlSoulWin(w, 10038, expanded);
    ShowControlSoulWin(w, 10040, expanded);
    ShowControlSoulWin(w, 10022, !vlm);
    ShowControlSoulWin(w, 10039, vlm);
    PlaceYSoulWin(w, 10023, vlm ? 338 : 358);
    PlaceYSoulWin(w, 10038, vlm ? 338 : 358);
    ShowRangeSoulWin(w, 10058, 10062, false);
    w->UpdateRects();
}

// The counterpart of ShowCharWindowTab1: it hides the first tab's range and shows its own controls
// when the window is expanded. When it is not, 10022, 10039 and 10023 are left as they were.
void ShowCharWindowTab2() {
    if (!g_pMyPlayer || (g_bCharWindowExpanded && g_bCharWindowSecondState)) return;
    CGUIDialog* w = FindGameDialog(kCharWindowSoulWin);
    if (!w) return;
    const bool vlm = VlmSoulWin(), expanded = g_bCharWindowExpanded;
    ShowRangeSoulWin(w, 10032, 10038, false);
    ShowControlSoulWin(w, 10040, false);
    if (expanded) {
        ShowControlSoulWin(w, 10022, !vlm);
        ShowControlSoulWin(w, 10039, vlm);
        PlaceYSoulWin(w, 10023, vlm ? 338 : 358);
        PlaceYSoulWin(w, 10038, vlm ? 338 : 358);
    }
    for (int id : {10058, 10059, 10060, 10062}) ShowControlSoulWin(w, id, expanded);
    // Left out of the list above because a VLM character does not get this control.
    ShowControlSoulWin(w, 10061, expanded && !vlm);
    PlaceYSoulWin(w, 10062, vlm ? 338 : 358);
    // Follows the radio button 10057, so returning to this tab restores the choice made there.
    ShowControlSoulWin(w, 10063, expanded && RadioCheckedSoulWin(w, 10057));
    w->UpdateRects();
}
