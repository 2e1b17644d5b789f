// The character window, the inventory with its convenient-function side list, the inventory
// expansion box and the skill window.
#include <cstring>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

// Builds the character, inventory, inventory expansion and skill windows, and runs the paged side
// list of the inventory. Each builder wraps one global dialog in a CDialogBuild, adds controls by
// fixed id and ends with Finish. The side list draws on a table handed in by
// SetConvenientSlotTable: FillConvenientPage filters it, copies the current page into
// g_ConvenientPageSlots and recounts the pages, and ShowConvenientPage repeats that fill before it
// reveals the rows. The inventory builder fills the page too, so a table set before the build
// gives the rows their icon frames at once.
CGUIDialog g_Dialog10000, g_Dialog11000, g_Dialog75021, g_Dialog12000;
// Counted from zero and not clamped by the fill: a page past the last one leaves every slot empty.
int g_ConvenientPage = 0;
int g_ConvenientPageCount = 1;
TB_CONVENIENTFUNCTION g_ConvenientPageSlots[4];

namespace {

// Borrowed, not copied: the array must stay alive until another table is set.
const TB_CONVENIENTFUNCTION* g_pConvenientTable = nullptr;
int g_nConvenientTableSize = 0;
constexpr int kConvenientTableMax = 128;

void CheckRadioCharacter(CDialogBuild& b, int id, bool checked, bool clearGroup) {
    if (auto* r = static_cast<CGUIRadioButton*>(b.Get(id))) r->SetCheckedInternal(checked, clearGroup, false);
}

void BuildCharacterWindow() {
    CDialogBuild b(g_Dialog10000, 10000, u"Dialog_char.spr");
    const int w = b.W;  // the background's width; the dialog is wider by the tab buttons
    b.Size(w + 92, b.H);
    b.At(200, 40);
    b.Caption(20);
    b.Static(10030, w - 90, 0);
    b.Radio(10031, 0, w, 0, u"radio_vlm_Char_Info.spr");
    CheckRadioCharacter(b, 10031, true, true);
    b.Radio(10057, 0, w, SprH(u"btn_VLM_CHAR_INFO.spr"), u"radio_taehwaLink_char_info.spr");
    b.Button(10063, w + 5, 19, u"btn_taehwaLink_buff_info.spr");
    b.Hide(10063);
    // A size of 0, 0 keeps what Static gave the control; one non-zero dimension is enough to set
    // both.
    auto stat = [&b](int id, int x, int y, int sw, int sh) {
        b.Static(id, x, y, nullptr, false);
        if (sw || sh) b.SizeOf(id, sw, sh);
    };
    stat(10032, 231, 103, 56, 16);
    stat(10033, 231, 143, 56, 16);
    stat(10034, 231, 163, 56, 16);
    for (int i = 0; i < 3; ++i) stat(10036 + i, 231, 318 + 20 * i, 56, 16);
    stat(10040, 231, 45, 56, 16);
    stat(10035, 231, 199, 56, 12);
    stat(10039, 57, 355, 155, 16);
    // These five statics land exactly on 10033, 10034 and 10036 to 10038, so only one of the two
    // sets can be readable at a time. The loop before Finish hides the first set and relies on
    // 10032 to 10040 being an unbroken run of ids.
    stat(10058, 231, 143, 56, 16);
    stat(10059, 231, 163, 56, 16);
    for (int i = 0; i < 3; ++i) stat(10060 + i, 231, 318 + 20 * i, 56, 16);
    b.Button(1, w - 30, 7, u"btn_CloseDialog.spr");
    for (int i = 0; i < 4; ++i) b.Button(10001 + i, 178, 236 + 20 * i, u"btn_plus.spr", false);
    for (int i = 0; i < 4; ++i) b.Button(10101 + i, 195, 236 + 20 * i, u"btn_minus.spr", false);
    b.Button(10106, 161, 379, u"btn_auto.spr", false);
    for (int i = 0; i < 4; ++i) b.Button(10052 + i, 155, 236 + 20 * i, u"btn_plus10.spr", false);
    stat(10005, 74, 43, 0, 0);
    stat(10006, 74, 63, 0, 0);
    stat(10007, 72, 103, 0, 0);
    stat(10008, 140, 103, 0, 0);
    stat(10009, 64, 123, 0, 0);
    stat(10010, 170, 143, 0, 0);
    stat(10011, 96, 143, 0, 0);
    stat(10012, 170, 163, 0, 0);
    stat(10013, 96, 163, 0, 0);
    stat(10015, 131, 183, 0, 0);
    stat(10016, 75, 203, 0, 0);
    stat(10042, 100, 203, 110, 16);
    for (int i = 0; i < 6; ++i) stat(10017 + i, 64, 238 + 20 * i, 0, 0);
    stat(10045, 56, 314, 156, 38);
    stat(10023, 64, 358, 0, 0);
    stat(10024, 153, 381, 0, 0);
    for (int i = 0; i < 4; ++i) stat(10026 + i, 16, 235 + 20 * i, 0, 0);
    b.Button(10047, 180, 81, u"btn_Change30.spr", false);
    stat(10048, 116, 122, 0, 0);
    for (int id = 10032; id <= 10040; ++id) b.Hide(id);
    b.Finish(false);
}

// One cell of the equipment area; sized makes it 37 by 37. In kExpansionCells x is a distance from
// the right edge instead of a left offset: on a background 300 wide, cell 11074 stands at 300 -
// 166 = 134.
struct InvenCell {
    int id, x, y;
    bool sized, hidden;
};
constexpr InvenCell kEquipCells[] = {
    {11008, 185, 70, true, false},  {11009, 107, 110, true, false}, {11011, 185, 110, true, false},
    {11012, 107, 29, true, false},  {11013, 107, 149, true, false}, {11018, 146, 149, true, false},
    {11026, 185, 29, true, false},  {11015, 224, 29, true, false},
};
// Static 11017 is built between the first table and this one, so merging them would change the
// order in which controls are added. Hidden cells may overlap visible ones, as 11082 does 11024.
constexpr InvenCell kEquipCells2[] = {
    {11014, 185, 149, true, false}, {11016, 185, 191, true, false}, {11010, 107, 70, true, false},
    {11019, 146, 70, true, false},  {11022, 224, 71, true, false},  {11023, 146, 110, true, false},
    {11024, 224, 191, true, false}, {11027, 0, 0, false, false},    {11046, 13, 67, true, true},
    {11082, 224, 186, true, true},  {11047, 223, 67, true, true},   {11025, 146, 191, true, false},
    {11020, 107, 191, false, true}, {11056, 146, 29, true, false},  {11054, 224, 110, true, false},
    {11055, 224, 149, true, false},
};
// The expansion set's cells, placed from the right edge.
constexpr InvenCell kExpansionCells[] = {
    {11074, 166, 55, true, true}, {11075, 87, 93, true, true},  {11076, 125, 55, true, true},
    {11077, 166, 93, true, true}, {11078, 87, 55, true, true},  {11079, 125, 93, true, true},
    {11080, 48, 55, true, true},  {11081, 48, 93, true, true},
};

void InvenCellStatic(CDialogBuild& b, const InvenCell& c, int x, bool keep) {
    b.Static(c.id, x, c.y, nullptr, keep);
    if (c.sized) b.SizeOf(c.id, 37, 37);
    if (c.hidden) b.Hide(c.id);
}

void BuildInventory() {
    CDialogBuild b(g_Dialog11000, 11000, u"Dialog_inven.spr");
    const int w = b.W, h = b.H;
    jSprite* back = DialogSprite(u"Dialog_inven.spr");
    const int w9 = SpriteFrameW(back, 9), h9 = SpriteFrameH(back, 9);
    b.Size(w + 31, h);
    b.At(220, 60);
    b.Caption(20);
    b.Button(1, w - 30, 9, u"btn_CloseDialog.spr");
    b.Button(11053, w - 30, 235, u"btn_invenlineup.spr");
    b.Button(11035, 213, h - 28, u"Btn_GiftBox.spr");
    b.SizeOf(11035, 20, 20);
    b.Button(11036, 240, h - 22, u"GarBage.spr");
    b.SizeOf(11036, 16, 16);
    b.Button(11048, w / 2 - SprW(u"btn_inven_extend.spr") / 2 - 9, h - 64, u"btn_inven_extend.spr");
    b.Hide(11048);
    b.Static(11006, 30, 120, nullptr, false);
    const char16_t* tabs[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr", u"radio_5d.spr", u"radio_5e.spr"};
    for (int i = 0; i < 5; ++i) b.Radio(11001 + i, 5, 15 + 37 * i, 233, tabs[i], true, i == 0);
    b.InvenGrid(11007, 15, 257, 37, 37, 6, 4);
    if (auto* grid = static_cast<CGUIInvenListBox*>(b.Get(11007))) {
        grid->m_nSBWidth = 16;
        grid->m_nBorder = 0;
    }
    b.Width(11007, 226);
    for (const InvenCell& c : kEquipCells) InvenCellStatic(b, c, c.x, false);
    b.Static(11017, 44, 412, nullptr, false);
    b.SizeOf(11017, 96, 13);
    for (const InvenCell& c : kEquipCells2) InvenCellStatic(b, c, c.x, false);
    const int expertW = SprW(u"btn_inven_expert_show.spr"), expertH = SprH(u"btn_inven_expert_show.spr");
    // Lets a panel of frame 9's size end one pixel short of the side button's right edge and one
    // above the background's bottom. With w 300, expertW 20 and w9 60 it starts at 259 and ends at
    // 319, the button at 320.
    b.Static(11058, expertW + w - w9 - 1, h - h9 - 1);
    b.Button(11059, w, h - expertH - 10, u"btn_inven_expert_show.spr");
    const int sideX = b.X(11058), sideY = b.Y(11058);
    b.Button(11060, sideX, sideY + 166, u"btn_inven_expert_left.spr");
    b.Hide(11060);
    b.Button(11061, sideX, sideY + 166, u"btn_inven_expert_right.spr");
    b.Hide(11061);
    for (int k = 0; k < 4; ++k) {
        b.Static(11062 + k, sideX, 258 + 37 * k);
        b.SizeOf(11062 + k, 37, 37);
        b.Hide(11062 + k);
    }
    // Has to follow the loop above: the fill stores each record's icon frame in statics 11062 to
    // 11065 and passes over any that do not exist yet.
    FillConvenientPage(g_Dialog11000);
    b.Radio(11083, 2, w - 168, 10, u"Btn_Equipslot_Basic.spr", true, true);
    b.Radio(11084, 2, w - 105, 10, u"Btn_Equipslot_Expend.spr", true, false);
    for (const InvenCell& c : kExpansionCells) InvenCellStatic(b, c, w - c.x, true);
    b.Button(11085, w - 165, 204, u"Btn_TaehwaSlot.spr");
    b.Hide(11085);
    b.Static(11089, w - 166, 157);
    b.SizeOf(11089, 37, 37);
    b.Hide(11089);
    b.Static(11093, w - 164, 193, u"img_TaehwaSlot_Static_Bar.spr");
    b.SizeOf(11093, 37, 5);
    b.Hide(11093);
    b.Finish(false);
}

void BuildInventoryExpansion() {
    CDialogBuild b(g_Dialog75021, 75021, u"Dialog_Inven_Expend.spr");
    const float sw = static_cast<float>(GetScreenWidth()), sh = static_cast<float>(GetScreenHeight());
    // Halved as floats and cut to int once: a 1024 wide screen and a 301 wide box give 512 -
    // 150.5, so 361, where integer halves would give 362.
    b.At(static_cast<int>(sw * 0.5f - static_cast<float>(b.W) * 0.5f),
         static_cast<int>(sh * 0.5f - static_cast<float>(b.H) * 0.5f));
    b.Show(false);
    b.Button(75036, 92, b.H - 31, u"btn_ok2.spr", false);
    b.Button(75037, 148, b.H - 31, u"btn_cancel22.spr", false);
    b.Static(75022, b.W / 2, 55);
    b.Static(75040, 19, 155, u"Img_Inven_Expend_Sel.spr");
    // The first five go down the left column, the other eight down the right, both from y 159. So
    // k 12 is row 7 at 159 + 161 = 320.
    for (int k = 0; k < 13; ++k) {
        const int x = k < 5 ? 78 : 177, row = k < 5 ? k : k - 5;
        b.Radio(75023 + k, 2, x, 159 + 23 * row, u"Radio_Setting.spr", true, true);
        // Cleared right after being built checked, so none of the thirteen is chosen when the
        // builder ends.
        CheckRadioCharacter(b, 75023 + k, false, false);
    }
    b.Finish(false);
}

void BuildSkillWindow() {
    CDialogBuild b(g_Dialog12000, 12000, u"Dialog_skill.spr");
    b.At(240, 80);
    b.Caption(20);
    b.Button(1, b.W - 30, 7, u"btn_CloseDialog.spr");
    // Rows are 42 high from y 48, and the button loops below repeat that pitch by hand, 2 or 22
    // below each row's top. A new row height or start has to be carried into all of them.
    b.SCol(12012, 67, 48, 182, 42, 7);
    b.ListLook(12012, 16, 1, -1, -1, 3, 3);
    for (int i = 0; i < 7; ++i) b.Button(12105 + i, 208, 70 + 42 * i, u"btn_minus.spr");
    for (int i = 0; i < 7; ++i) {
        // The id runs leave no room for an eighth row: 12105 + 7 is the first id of this run,
        // 12112 + 7 is static 12119, and 12005 + 7 is the list itself.
        b.Button(12112 + i, 182, 50 + 42 * i, u"btn_TaeHwa.spr");
        b.Hide(12112 + i);
    }
    for (int i = 0; i < 7; ++i) b.Button(12120 + i, 182, 50 + 42 * i, u"btn_TaeHwa_back.spr");
    b.Static(12119, 121, 51, u"TaeHwa_Static_bar.spr");
    b.SizeOf(12119, 74, 16);
    b.Hide(12119);
    b.Static(12013, 172, 358);
    b.SizeOf(12013, 40, 16);
    for (int i = 0; i < 7; ++i) b.Button(12005 + i, 190, 70 + 42 * i, u"btn_plus.spr");
    b.Finish(false);
}

}  // namespace

// The entry number is taken from the first four bytes with memcpy, as a byte array need not be
// aligned for an int32_t. An all-zero record fails, which is how an empty page slot is told from a
// filled one.
bool ConvenientRecordUsable(const TB_CONVENIENTFUNCTION& r) {
    int32_t entry = 0;
    std::memcpy(&entry, &r.aby4[0], sizeof entry);
    // The action id becomes a control id when the entry acts: only a positive one names one.
    return entry > 0 && r.aby4[4] != 0;
}

const TB_CONVENIENTFUNCTION* ConvenientSlotTable(int* count) {
    if (count) *count = g_nConvenientTableSize;
    return g_pConvenientTable;
}

// Reads byte 6, while the icon frame is byte 7. ShowConvenientPage casts the result to int8_t, so
// 0 to 127 give button state 1, and 128 to 255, with the 255 for a missing kind, give 0.
uint8_t ConvenientKindState(const TB_CONVENIENTFUNCTION& r, const ConvenientKindStates& states) {
    const uint8_t kind = r.aby4[6];
    // A kind past the twelve selection bytes has none: it asks first, as an unselected one does.
    return kind < kConvenientKinds ? static_cast<uint8_t>(states[kind]) : 255;
}

// A null table or a count below one gives size 0, and 200 records are cut to 128. The current page
// stays as it is until the next fill.
void SetConvenientSlotTable(const TB_CONVENIENTFUNCTION* slots, int count) {
    g_pConvenientTable = slots;
    g_nConvenientTableSize = slots && count > 0 ? (count < kConvenientTableMax ? count : kConvenientTableMax) : 0;
}

// Goes on through the whole table after the page is full, since the page count needs all usable
// records. Refused records take no place, so they leave no gaps in a page.
void FillConvenientPage(CGUIDialog& inventory) {
    std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
    // The rows draw their kind as a frame of the side list's icons; an icon file without frames
    // draws nothing, so then only a negative kind is refused.
    const jSprite* icons = DialogSprite(u"icon_inven_expert.spr");
    const int iconFrames = icons ? icons->m_nFrameCount : 0;
    int usable = 0, copied = 0;
    for (int i = 0; i < g_nConvenientTableSize; ++i) {
        const TB_CONVENIENTFUNCTION& r = g_pConvenientTable[i];
        if (!ConvenientRecordUsable(r)) continue;
        const int8_t kind = static_cast<int8_t>(r.aby4[7]);
        // The kind is the icon's frame: a negative one, or one past the icons, names no frame.
        if (kind < 0 || (iconFrames > 0 && kind >= iconFrames)) {
            g_Log.WriteW(u"convenient record %d skipped: kind %d", i, static_cast<int>(kind));
            continue;
        }
        // Numbered before the page test, so records on other pages count too. With
        // g_ConvenientPage 1, indices 4 to 7 go to slots 0 to 3.
        const int index = usable++;
        if (copied >= 4 || index < 4 * g_ConvenientPage || index > 4 * g_ConvenientPage + 3) continue;
        g_ConvenientPageSlots[copied] = r;
        if (auto* s = static_cast<CGUIStatic*>(inventory.GetControl(11062 + copied, GUI_CONTROL_STATIC)))
            s->m_nValue = kind;
        ++copied;
    }
    // Rounds up and never gives 0: nine usable records make 8 / 4 + 1 = 3 pages, and none makes -1
    // / 4 + 1 = 1, as integer division cuts toward zero.
    g_ConvenientPageCount = (usable - 1) / 4 + 1;
}

// Only reveals rows: one whose slot is empty keeps the visibility it had, so rows left from a
// fuller page have to be hidden before the call.
void ShowConvenientPage(CGUIDialog& inventory, const ConvenientKindStates& states) {
    FillConvenientPage(inventory);
    for (int k = 0; k < 4; ++k) {
        const TB_CONVENIENTFUNCTION& r = g_ConvenientPageSlots[k];
        if (!ConvenientRecordUsable(r)) continue;
        CGUIStatic* row = inventory.GetStatic(11062 + k);
        if (!row) continue;
        row->SetVisible(true);
        row->m_nButtonState = static_cast<int8_t>(ConvenientKindState(r, states)) >= 0 ? 1 : 0;
    }
}

void BuildCharacterDialogs() {
    BuildCharacterWindow();
    BuildInventory();
    BuildInventoryExpansion();
    BuildSkillWindow();
}
