// The per-frame tooltip pass: everything that can lie under the mouse gets its chance to show a
// box, in a fixed order (buff icon, soul panel, skill, item, the HUD control, then the screen
// areas). Every box is rebuilt from the current game data each frame.
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"
#include "stage/StageKeyLocks.h"
#include "ui/CToolTip.h"
#include "ui/QuickSlotEntry.h"
#include "ui/QuickSlotInput.h"
#include "ui/ToolTipBox.h"
#include "ui/CGUIListBoxTree.h"

using namespace tipbox;

namespace {

bool InPass(int v, int lo, int hi) { return v >= lo && v <= hi; }

// HUD controls whose tooltip is one string-table text, sorted by control id.
struct TextCase {
    int control, text;
};
constexpr TextCase kTextCases[] = {
    {10032, 120003}, {10033, 120004}, {10034, 120005}, {10036, 120006}, {10037, 120006}, {10038, 120007},
    {10040, 120002}, {10042, 120000}, {10058, 120008}, {10059, 120009}, {10060, 120010}, {10061, 120010},
    {10062, 120011}, {10106, 120001}, {11035, 110003}, {12015, 160604}, {12016, 160603}, {18010, 151000},
    {18011, 151001}, {18012, 151002}, {18032, 160607}, {18033, 160608}, {18050, 160601}, {18052, 160609},
    {18501, 160000}, {19301, 160000}, {19403, 1015251}, {71446, 1050922}, {71447, 1050923}, {71448, 1050924},
};
constexpr bool SortedCases() {
    for (size_t i = 1; i < std::size(kTextCases); ++i)
        if (kTextCases[i].control <= kTextCases[i - 1].control) return false;
    return true;
}
static_assert(SortedCases(), "the HUD text cases must be sorted by control id");

int CaseText(int control) {
    const TextCase* end = std::end(kTextCases);
    const TextCase* c = std::lower_bound(std::begin(kTextCases), end, control,
                                         [](const TextCase& x, int id) { return x.control < id; });
    return c != end && c->control == control ? c->text : 0;
}

// Controls whose text goes in the standard box at the mouse.
bool StandardPlacement(int id) {
    return InPass(id, 18010, 18012) || id == 18407 || id == 18414 || id == 18415 || id == 19205 || id == 19206 ||
           id == 15341 || id == 16008 || InPass(id, 10032, 10040) || id == 10042 || id == 10106 || id == 12015 ||
           id == 12016 || id == 18024 || id == 18025 || InPass(id, 18032, 18036) || id == 18038 ||
           InPass(id, 18050, 18052) || InPass(id, 71446, 71448);
}

// Tooltips of the player's own values are held back while the player is shown otherwise or the
// interface is hidden.
bool Suppressed() { return g_MyInfoState.m_nPlayerDisplayMode >= 1 || g_bGmHideInterface; }

// A one-line box right of the mouse (the caption boxes of buttons).
void CaptionBox(int text) {
    Font(6);
    MovePen(-4);
    Line(Text(text), kWhite);
    Draw(MouseX() + 36, MouseY());
    Font(0);
}

int AuctionSortText(int id) {
    if (id == 70704 || id == 70787 || id == 70790) return 1046036;
    if (id == 70705 || id == 70788) return 1046037;
    if (id == 70706 || id == 70789) return 1046038;
    if (id == 70707) return 1046039;
    return 0;
}

void ItemShortcutBox(int id) {
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(8800000 - 176 + id);
    if (!rec) return;
    FixedText name;
    Font(2);
    Title(Untrusted(name, rec->name.s).c_str(), kName, kOutlineCentre, 1.0f);
    Font(6);
    Line(rec->description.s, kWhite);
    Draw(MouseX(), MouseY() + 40);
    Font(0);
}

void NoticeBox() {
    Font(2);
    Title(Text(1050968), kWhite, kOutlineCentre, 1.0f);
    Font(6);
    Line(Text(1050969), kWhite);
    Draw(MouseX(), MouseY() + 30);
    Font(0);
}

// The experience bar: the share of the level step done, or above level 100 the text that
// counts the levels past it.
void ExperienceText(FixedText& out) {
    const MyInfoState& s = g_MyInfoState;
    const double share = s.m_i64ExpMax != 0 && s.m_i64Exp != 0
                             ? 100.0 / (static_cast<double>(s.m_i64ExpMax) / static_cast<double>(s.m_i64Exp))
                             : 0.0;
    if (s.m_byLevel <= 100) Fill(out, u"%.2f %%", {share});
    else FillText(out, 1015226, {share, int{s.m_byLevel} - 100});
}

// The quest window's map tab: the marker under the mouse is marked hovered; false when its
// blocking flag ends the pass.
bool QuestMarkerText(FixedText& main) {
    CGUIDialog* d = FindGameDialog(15335);
    if (!d || !d->IsVisible() || !(IsRadioChecked(d, 15337) || IsRadioChecked(d, 15339))) return true;
    const auto* st = static_cast<const CGUIStatic*>(d->GetControl(15341, GUI_CONTROL_STATIC));
    if (!st || !st->GetText()[0]) return true;
    if (g_bQuestGoalHide) return false;
    const int mx = MouseX(), my = MouseY();
    QuestTextLink* hovered = nullptr;
    for (QuestTextLink& m : g_QuestTextLinks) {
        m.bHover = mx >= m.rc.left && mx < m.rc.right && my >= m.rc.top && my < m.rc.bottom;
        if (m.bHover && !hovered) hovered = &m;
    }
    main.Assign(Text(1015248));
    if (hovered && IsGameMaster()) {
        FixedText name, tagged;
        Untrusted(name, hovered->szName);
        main.Append(u" ");
        main.Append(Fill(tagged, u"{0xFFFFFF00}%s{END}", {name.c_str()}).view());
    }
    return true;
}

// An empty quick slot: a highlight over it and the hint box.
void EmptyQuickSlotTip(int id, const FixedText& main) {
    int row = -1, column = -1;
    if (!QuickSlotPosition(id, &row, &column) || row < 0 || column < 0) return;
    if (g_QuickSlots[row][column].nID >= 1) return;
    int x = 0, y = 0;
    if (id <= 19006) {
        const CGUIDialog* bar = FindGameDialog(19000);
        const CGUIControl* c = g_pControlMouseOver;
        if (bar && c) x = bar->m_x + c->m_x, y = bar->m_y + c->m_y;
    }
    g_sprTooltipPiece.DrawStretch(0, x, y, 34, 34, 0, 0x96FFFFFFu);
    Font(5);
    SetWidth(170);
    Title(Text(1015249), kNote);
    Font(6);
    Line(main.c_str(), kHint);
    Draw(MouseX(), MouseY() + 30);
}

// The bar beside the quick slots: a thin highlight at its right edge (20102) or at the screen's
// left edge (20103).
void QuickBarEdgeHighlight(int id) {
    const CGUIDialog* bar = FindGameDialog(19000);
    if (!bar) return;
    const int x = id == 20102 ? bar->m_x + bar->m_width : 0;
    const int y = bar->m_y + (id == 20102 ? 7 : 5);
    g_sprTooltipPiece.DrawStretch(0, x, y, 11, 34, 0, 0xB4FFFFFFu);
}

// The default placement: one line just above the control, kept inside the screen's right edge.
void AboveControl(const CGUIControl& c, const FixedText& main) {
    const CGUIDialog* d = c.m_pDialog;
    int x = (d ? d->m_x : 0) + c.m_x - 1;
    const int y = (d ? d->m_y : 0) + c.m_y - 21;
    const int w = g_pFontManager ? static_cast<int>(0.74 * g_pFontManager->GetTextWidth(main.c_str())) : 0;
    if (x + w > GetScreenWidth()) x = GetScreenWidth() - w;
    Font(6);
    Line(main.c_str(), kWhite);
    Draw(x, y);
}

void StandardBox(const FixedText& main, int x, int y, uint32_t colour) {
    Font(6);
    MovePen(-4);
    Line(main.c_str(), colour, kOutline, true);
    Draw(x, y);
}

// The HUD control under the mouse; false when the pass ends here.
bool HudTip() {
    CGUIControl* c = g_pControlMouseOver;
    const int id = c->m_nID;
    const int mx = MouseX(), my = MouseY();
    FixedText main;
    if (const int text = CaseText(id)) {
        main.Assign(Text(text));
    } else if (id == 11026) {
        if (g_MyInfoState.m_cJob2 < 1 && g_MyInfoState.m_cJob1 != 11) main.Assign(Text(110002));
    } else if (InPass(id, 12005, 12011)) {
        CaptionBox(130000);
    } else if (const int sort = AuctionSortText(id)) {
        CaptionBox(sort);
    } else if (id == 15341) {
        if (!QuestMarkerText(main)) return false;
    } else if (id == 16008) {
        CGUIDialog* d = FindGameDialog(16000);
        const auto* st = d ? static_cast<const CGUIStatic*>(d->GetControl(16008, GUI_CONTROL_STATIC)) : nullptr;
        if (d && d->IsVisible() && IsRadioChecked(d, 16006) && st && st->GetText()[0]) main.Assign(Text(1015248));
    } else if (InPass(id, 19001, 19018)) {
        main.Assign(Text(1015080));
    } else if (id == 20102 || id == 20103) {
        QuickBarEdgeHighlight(id);
    } else if (id == 20151) {
        if (!Suppressed()) ExperienceText(main);
    } else if (id == 71555 || id == 71589) {
        NoticeBox();
    } else if (InPass(id, 71901, 71905)) {
        ItemShortcutBox(id);
    }

    if (!main.empty()) {
        Font(1);
        if (id == 20151) {
            StandardBox(main, mx + 20, my + 30, kWhite);
        } else if (id == 18501 || id == 19301) {
            const auto* st = static_cast<const CGUIStatic*>(c->m_pDialog ? c->m_pDialog->GetControl(id, GUI_CONTROL_STATIC) : nullptr);
            if (!st || !st->GetText()[0]) StandardBox(main, mx + 80, my + 30, kWhite);
        } else if (InPass(id, 19001, 19018)) {
            EmptyQuickSlotTip(id, main);
        } else if (StandardPlacement(id)) {
            StandardBox(main, mx, my + 30, kWhite);
        } else if (id != 20012) {
            AboveControl(*c, main);
        }
        Font(0);
    }
    return true;
}

// The energy gauge dialog's note while the mouse is over it.
void EnergyGaugeTip() {
    const CGUIDialog* d = FindGameDialog(70820);
    if (!d || !d->IsVisible()) return;
    const int mx = MouseX(), my = MouseY();
    if (mx < d->m_x || mx >= d->m_x + d->m_width || my < d->m_y || my >= d->m_y + d->m_height) return;
    Font(6);
    Line(Text(160006), kWhite);
    Draw(mx, my + 40);
    Font(0);
}

// The couple page's three notes, each while the mouse rests where the stage's mouse pass marked
// it: over the date above the portraits, over the number beside it, and over the mark left of
// the date (a titled note).
void CouplePageTips() {
    const CGUIDialog* d = FindGameDialog(71300);
    if (!d || !d->IsVisible() || !IsRadioChecked(d, 71307)) return;
    const uint8_t* marked = g_MyStage.m_abHoverPopup;
    const int x = MouseX(), y = MouseY() + 30;
    for (const auto& [flag, text] : {std::pair{marked[1], 160212}, std::pair{marked[2], 160213}}) {
        if (!flag) continue;
        Font(6);
        Line(Text(text), kWhite, kOutline | kPlain);
        Draw(x, y);
        Font(0);
    }
    if (marked[3]) {
        Font(5);
        Title(Text(160210), kWhite, kOutlineCentre, kTitleScale);
        Font(6);
        Line(Text(160211), kWhite, kOutline | kPlain);
        Draw(x, y);
        Font(0);
    }
}

}  // namespace

void CToolTip::RenderTips() {
    ShowBuffTip();
    // The soul panel's own box: a soul or a step it was told of, or its requirement note while
    // the mouse rests on its icon.
    const bool overSoulIcon = g_pControlMouseOver && g_pControlMouseOver->m_nID == 18021;
    if (g_VLMSoulPanel.m_nTooltipKind >= 0 || overSoulIcon) g_VLMSoulPanel.RenderSkillTooltip(MouseX(), MouseY());
    ShowSkillTip(g_nHoverSkillId);
    SetItem(-1, 0, 0);
    if (g_pControlMouseOver && g_nTheme != 0 && !HudTip()) return;
    EnergyGaugeTip();
    CouplePageTips();
}
