/*
 * Decides whether a clicked service answer may go ahead and, if so, rebuilds dialog 800000 for it.
 * CheckServiceAnswer runs Refused first, which can end the answer with a notice, and otherwise
 * passes the id to OpenServicePanel. That function empties the shared panel, finds the service's
 * row in kServices, adjusts mode and title for a few ids, and shows the controls the row asks for.
 * Positions come from the CWindowMode record of that mode, whose open flag marks the running
 * service. Values that must outlive the click, such as the process kind and the stat snapshot, are
 * left in the globals below.
 */
#include "ui/events/npc/ServicePanel.h"

#include <algorithm>
#include <iterator>

#include "features/CProtectCharm.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUISlider.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/sound/CMSound.h"
#include "game/MyInfoState.h"
#include "objects/jObject_NPC.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/npc/NpcEventKit.h"

int32_t g_nPanelProcessKind = 0;
int16_t g_nEventGauge2 = 0;
jSprite* g_pRareBoxSlotSprite = nullptr;
int32_t g_nServicePanelParam = 0;
PanelStatSnapshot g_PanelStatSnapshot;

namespace servicepanel {

constexpr int kPanel = 800000, kTradeWindow = 25000, kEnchantBar = 70891, kMixture = 70385;
constexpr int kRecommendPanel = 800018, kInventory = 11000;
constexpr int kFirstSlot = 800001, kTitle = 800008, kHint = 800013;

// Ids that enter the checks, as closed ranges.
struct Range {
    int first, last;
};
// Only decides which ids IsServiceAnswer accepts. The panel itself is described in kServices, so a
// service needs an entry in both tables.
constexpr Range kEntering[] = {
    {18523, 18523}, {28030, 28030}, {28032, 28032}, {28034, 28034}, {30018, 30025}, {37828, 37829}, {37831, 37831},
    {37833, 37833}, {38063, 38063}, {49009, 49010}, {49037, 49038}, {49042, 49042}, {49055, 49055}, {49064, 49064},
    {49069, 49069}, {49090, 49091}, {49129, 49129}, {49143, 49143}, {49146, 49146}, {49149, 49149}, {49151, 49151},
    {49158, 49158}, {49189, 49189}, {49206, 49207}, {49217, 49217}, {49234, 49234}, {49264, 49264}, {49275, 49279},
    {49285, 49289}, {49292, 49292}, {49295, 49295}, {49303, 49306}, {49308, 49308}, {49311, 49311}, {49317, 49317},
    {49319, 49319}, {49321, 49322}, {49324, 49324}, {49327, 49327}, {49337, 49337}, {49339, 49339}, {49343, 49343},
    {49346, 49346}, {49350, 49350}, {49356, 49357}, {49362, 49362}, {49364, 49364}, {49367, 49367}, {49369, 49369},
    {49371, 49373}, {49375, 49375}, {49378, 49378}, {49380, 49380}, {49382, 49382}, {49384, 49384}, {49386, 49386},
    {49388, 49388}, {49391, 49391}, {49393, 49393}, {49395, 49395}, {49397, 49397}, {49400, 49400}, {49402, 49402},
    {49404, 49404}, {49406, 49406}, {49408, 49408}, {49410, 49410}, {49412, 49412}, {49414, 49414}, {49416, 49416},
    {61022, 61022}, {70202, 70202}, {70212, 70212}, {70436, 70436}, {70566, 70566}, {70568, 70568}, {70570, 70570},
    {70572, 70572}, {70574, 70574}, {70657, 70657}, {70659, 70659}, {70683, 70683}, {70772, 70772}, {70880, 70880},
    {70939, 70939},
};

struct Gauge {
    int first, last, notice;
};
// An id without a row here skips the gauge test altogether. Ranges are closed, so 49378 to 49381
// share one notice.
constexpr Gauge kGauges[] = {
    {49143, 49143, 1140196}, {49146, 49146, 1015105}, {49149, 49149, 1140195}, {49289, 49289, 1140192},
    {49375, 49375, 1140192}, {49292, 49292, 1140197}, {49295, 49295, 1015107}, {49306, 49306, 1140033},
    {49308, 49308, 1140033}, {49311, 49311, 1140464}, {49319, 49319, 1015106}, {49337, 49337, 1140394},
    {49404, 49404, 1140394}, {49343, 49343, 1140421}, {49393, 49393, 1140421}, {49346, 49346, 1140432},
    {49357, 49357, 1140486}, {49391, 49391, 1140486}, {49362, 49362, 1149244}, {49364, 49364, 1149244},
    {49367, 49367, 1149257}, {49369, 49369, 1149257}, {49378, 49381, 1146282}, {49382, 49385, 1146292},
    {49386, 49389, 1146302}, {49395, 49398, 1146313}, {49400, 49403, 1146323}, {49406, 49409, 1146343},
    {49410, 49410, 1146355}, {49412, 49412, 1146355}, {49414, 49417, 1146365},
};

// Texts shown beside the title and hint lines: 800010, 800011, 800012, 800013.
enum : uint8_t { k10 = 1, k11 = 2, k12 = 4, k13 = 8 };
// One row describes the panel for a closed range of ids: the window mode to mark open, the text id
// of the title, how many slots show counted from 800001, and a mask of the extra lines.
struct Service {
    int first, last;
    int mode, title, slots;
    uint8_t texts;
};
constexpr int kNoMode = 0;  // answer 49356's record is outside the list: no mode is reported
constexpr Service kServices[] = {
    {18523, 18523, 500044, 1074182, 3, k10 | k13}, {28030, 28030, 500009, 300070, 3, k10 | k13},
    {49010, 49010, 500009, 300070, 3, k10 | k13},  {28032, 28032, 500012, 300030, 3, k10 | k13},
    {49091, 49091, 500012, 300030, 3, k10 | k13},  {28034, 28034, 500011, 1080099, 3, k10 | k13},
    {49042, 49042, 500011, 1080099, 3, k10 | k13}, {30018, 30018, 500007, 1081017, 3, k10},
    {30019, 30019, 500009, 300070, 4, k10 | k11 | k13}, {30020, 30020, 500013, 300020, 5, k10 | k11 | k12 | k13},
    {30021, 30021, 500012, 300030, 4, k10 | k11 | k13}, {30022, 30022, 500002, 1072004, 1, k13},
    {49069, 49069, 500002, 1072004, 1, k13},       {30023, 30023, 500001, 1042032, 1, 0},
    {49055, 49055, 500001, 1042032, 1, 0},         {30024, 30024, 500014, 1074288, 1, k13},
    {49206, 49206, 500014, 1074288, 1, k13},       {30025, 30025, 500015, 1080131, 4, k10 | k11},
    {49207, 49207, 500015, 1080131, 4, k10 | k11}, {37828, 37828, 500028, 1131021, 1, k13},
    {37829, 37829, 500026, 1111015, 1, k13},       {37831, 37831, 500027, 1083006, 3, k10 | k13},
    {37833, 37833, 500029, 1111027, 1, k13},       {38063, 38063, 500057, 1074385, 3, k10 | k13},
    {49009, 49009, 500007, 300060, 3, k10},        {49037, 49037, 500005, 1113003, 2, k10},
    {49038, 49038, 500010, 1080098, 3, k10 | k13}, {49064, 49064, 500008, 300040, 3, k10 | k13},
    {49090, 49090, 500013, 300020, 4, k10 | k11 | k13}, {49129, 49129, 500004, 1140061, 1, k13},
    {49143, 49143, 500017, 1112007, 1, k13},       {49146, 49146, 500020, 1140015, 1, k13},
    {49149, 49149, 500024, 1111028, 1, k13},       {49151, 49151, 500025, 1113002, 1, 0},
    {49158, 49158, 500033, 1113050, 1, 0},         {49189, 49189, 500003, 1081012, 1, k13},
    {49217, 49217, 500016, 1034017, 1, k13},       {49234, 49234, 500021, 300100, 1, k13},
    {49264, 49264, 500030, 1064004, 1, 0},         {49275, 49279, 500034, 1140080, 1, 0},
    {49285, 49285, 500035, 1140071, 1, 0},         {49286, 49286, 500036, 1015118, 1, 0},
    {49287, 49287, 500037, 1140088, 1, 0},         {49288, 49288, 500038, 1015116, 1, 0},
    {49289, 49289, 500039, 1111021, 1, k13},       {49375, 49375, 500039, 1111021, 1, k13},
    {49292, 49292, 500041, 1140107, 1, k13},       {49295, 49295, 500042, 1065065, 1, k13},
    {49303, 49303, 500045, 1140028, 1, k13},       {49304, 49304, 500046, 1140027, 1, k13},
    {49305, 49305, 500047, 1015119, 1, k13},       {49306, 49306, 500048, 1140120, 1, k13},
    {49308, 49308, 500049, 1140120, 1, k13},       {49311, 49311, 500050, 1140470, 1, k13},
    {49317, 49317, 500059, 300010, 1, 0},          {49319, 49319, 500058, 1015110, 1, k13},
    {49321, 49321, 500061, 1015553, 3, k10 | k13}, {49322, 49322, 500062, 1015554, 6, 0},
    {49324, 49324, 500063, 1080109, 1, 0},         {49327, 49327, 500065, 111065, 1, 0},
    {49337, 49337, 500067, 1146332, 1, 0},         {49404, 49404, 500067, 1146332, 1, 0},
    {49339, 49339, 500069, 1111121, 1, k10 | k13}, {49343, 49343, 500071, 1140427, 1, k13},
    {49393, 49393, 500071, 1140427, 1, k13},       {49346, 49346, 500067, 1140438, 1, 0},
    {49350, 49350, 500072, 1140447, 1, k13},       {49356, 49356, kNoMode, 1140476, 1, 0},
    {49357, 49357, 500074, 1140485, 1, k13},       {49391, 49391, 500074, 1140485, 1, k13},
    {49362, 49362, 500075, 1149243, 1, k13},       {49364, 49364, 500075, 1149243, 1, k13},
    {49367, 49367, 500076, 1149256, 1, k13},       {49369, 49369, 500076, 1149256, 1, k13},
    {49371, 49371, 500077, 1146268, 1, k13},       {49372, 49372, 500078, 1146269, 3, k10 | k13},
    {49373, 49373, 500079, 1146270, 1, k13},       {49378, 49378, 500080, 1146281, 1, k13},
    {49380, 49380, 500080, 1146281, 1, k13},       {49382, 49382, 500081, 1146291, 1, k13},
    {49384, 49384, 500081, 1146291, 1, k13},       {49386, 49386, 500082, 1146301, 1, k13},
    {49388, 49388, 500082, 1146301, 1, k13},       {49395, 49395, 500083, 1149243, 1, k13},
    {49397, 49397, 500083, 1149243, 1, k13},       {49400, 49400, 500084, 1146322, 1, k13},
    {49402, 49402, 500084, 1146322, 1, k13},       {49406, 49406, 500085, 1146342, 1, k13},
    {49408, 49408, 500085, 1146342, 1, k13},       {49410, 49410, 500068, 1146354, 1, k13},
    {49412, 49412, 500068, 1146354, 1, k13},       {49414, 49414, 500086, 1146364, 1, k13},
    {49416, 49416, 500086, 1146364, 1, k13},       {61022, 61022, 500006, 1111110, 2, k10},
    {70202, 70202, 500031, 1074295, 1, k13},       {70212, 70212, 500051, 1080078, 1, k13},
    {70436, 70436, 500032, 1074295, 1, k13},       {70566, 70566, 500018, 1074079, 1, k13},
    {70568, 70568, 500019, 1073076, 1, k13},       {70570, 70570, 500022, 1072031, 1, k13},
    {70572, 70572, 500023, 1074389, 1, k13},       {70574, 70574, 500040, 1015047, 7, k13},
    {70657, 70657, 500043, 1083036, 4, k10 | k11 | k12 | k13}, {70659, 70659, 500060, 1074387, 1, 0},
    {70683, 70683, 500052, 1015115, 1, k13},       {70772, 70772, 500064, 1074572, 1, 0},
    {70880, 70880, 500066, 1074597, 1, k13},       {70939, 70939, 500070, 1140390, 1, k13},
};

// Works for any table whose rows have first and last. The scan is linear and the first matching
// row wins, so overlapping ranges would depend on their order.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int id) {
    for (const Row& r : rows)
        if (id >= r.first && id <= r.last) return &r;
    return nullptr;
}

// The clicked control's dialog loses the focus and hides; the control is forgotten.
void HideClickedDialog(CGUIControl*& control) {
    // The caller's pointer keeps its value here and only the mouse-over mark is cleared.
    // OpenServicePanel sets the pointer to null itself after this call.
    if (!control) return;
    CGUIDialog* dialog = control->m_pDialog;
    CGUIDialog::ClearFocus();
    control->m_bMouseOver = false;
    if (dialog) dialog->SetVisible(false);
}

bool Shown(int id) { return AnyDialogVisible({id}); }

// True means the answer ends here. The tests run in a fixed order and some have side effects on
// the way, so moving one changes what has already been set, sent or reset when a later one
// refuses.
bool Refused(int id, CGUIControl*& control) {
    if (id >= 49275 && id <= 49279) {
        // 49277 gives 502. The kind is stored before the item test, so it changes even when an
        // item is missing.
        g_nPanelProcessKind = 500 + (id - 49275);
        // All five items 8980092 to 8980096 must be held. The first one missing turns the NPC's
        // speech into the refusal, and the NPC dialog stays open.
        for (int32_t item = 8980092; item <= 8980096; ++item) {
            if (FirstSlotHolding(4, item) >= 0) continue;
            g_NpcDialog.RemoveTempControls();
            CGUIDialog::ClearFocus();
            g_NpcDialog.SetSpeechText(GetStringText(1112037) ? GetStringText(1112037) : u"");
            g_NpcDialog.UpdateRects();
            // The temporary controls were just removed and the clicked button may have been one of
            // them, so the caller must not touch it again.
            control = nullptr;
            return true;
        }
    }
    // Goes out before the remaining tests, so the request is sent even if one of them then
    // refuses.
    if (id == 49339) SendFieldRequest(769, {{12, 1, 0}, {13, 1, 255}, {16, 4, 0}});
    if ((id == 49151 || id == 49158) && Shown(kTradeWindow)) {
        HideClickedDialog(control);
        RefuseBox(1042019);
        return true;
    }
    // An open panel blocks a second service, except while the enchant bar 70891 is shown. In that
    // case OpenServicePanel resets the panel and reuses it.
    if (Shown(kPanel) && !Shown(kEnchantBar)) {
        HideClickedDialog(control);
        NoticeLine(1010062, 255, 0, 0, 1600);
        return true;
    }
    if (Shown(kMixture)) {
        HideClickedDialog(control);
        RefuseBox(1080110);
        return true;
    }
    // These answers start without a pending item. 28034 and 70683 are left out because
    // OpenServicePanel reads the pending item for them.
    if ((id >= 30018 && id <= 30025) || id == 49010 || id == 49042 || id == 49091) g_PendingUseItem.Reset();
    if (Shown(70434) || Shown(70200)) {
        HideClickedDialog(control);
        NoticeLine(1010062, 255, 0, 0, 1600);
        return true;
    }
    // The gauges count tenths of a percent, so 1000 is full and 999 still passes. Unlike the
    // refusals above, this one leaves the clicked dialog open.
    if (const Gauge* g = FindRow(kGauges, id)) {
        // 49306 and 49308 show the same notice but are measured on different gauges.
        const int16_t gauge = id == 49308 ? g_nEventGauge2 : g_nEventGauge;
        if (gauge >= 1000) {
            NoticeLine(g->notice, 255, 255, 0, 1600);
            return true;
        }
    }
    return false;
}

// The item of the inventory slot the item use keeps (page 3).
int32_t ItemUseSlotItem() {
    // The slot is checked against the array bounds before use. The -1 for a bad slot matches no
    // item id, so answer 70566 then falls back to its default title.
    const int slot = ItemUseSlot();
    if (slot < 0 || slot >= MyInfoState::kInvenSlots) return -1;
    return g_MyInfoState.m_aInven[2][slot].nItemID;
}

// The order is fixed, because a reader finds each value by index: 0-3 the stats, 4-7 their edits,
// 8 the free points, 9 and 10 attack maximum before minimum, 11-13 the last three fields. The
// reference to an array of 14 makes the compiler reject a buffer of another size.
void TakePanelStatSnapshot(int32_t (&out)[14]) {
    const MyInfoState& m = g_MyInfoState;
    const int32_t values[14] = {m.m_asStat[0],     m.m_asStat[1],     m.m_asStat[2],     m.m_asStat[3],
                                m.m_asStatEdit[0], m.m_asStatEdit[1], m.m_asStatEdit[2], m.m_asStatEdit[3],
                                m.m_sStatEditFree, m.m_lAttackMax,    m.m_lAttackMin,    m.m_lField20,
                                m.m_lField21,      m.m_lField22};
    std::copy(std::begin(values), std::end(values), out);
}

// Taken from the option dialog's slider at the moment of playing. Without that slider the volume
// is 0.
int VoiceVolume() {
    auto* slider = dynamic_cast<CGUISlider*>(g_OptionDialog.GetControl(17016, GUI_CONTROL_SLIDER));
    return slider ? slider->GetValue() : 0;
}

// Text id 0, or an id without a string, blanks the line, which clears what the previous service
// wrote. With show false the visibility stays as it was.
void Text(CGUIStatic* s, int textId, bool show) {
    if (!s) return;
    const char16_t* t = textId ? GetStringText(textId) : nullptr;
    s->SetText(t ? t : u"");
    if (show) s->SetVisible(true);
}

// The inventory beside the panel; its notification rows give way to it.
void ShowInventoryBeside() {
    CGUIDialog& inv = g_Dialog11000;
    inv.SetVisible(true);
    // The old choice is tested before 11083 gets checked below, since the expanded view is reset
    // only when 11084 was the one selected.
    if (auto* second = inv.GetRadioButton(11084); second && second->GetChecked()) ResetInventoryExpandView();
    if (auto* first = inv.GetRadioButton(11083)) first->SetCheckedInternal(true, true, true);
    // The offset moves the inventory's right edge, which lands at offset + 310 whatever its width.
    // At -15 that is x 295, five short of the panel's 300; with the notification rows hidden it is
    // 346.
    int offset = -15;
    if (CGUIStatic* row = inv.GetStatic(11062); row && row->GetVisible()) {
        for (int id = 11062; id <= 11065; ++id)
            if (CGUIStatic* s = inv.GetStatic(id)) s->SetVisible(false);
        for (int id : {11060, 11061})
            if (CGUIButton* b = inv.GetButton(id)) b->SetVisible(false);
        offset = 36;
    }
    inv.SetLocation(offset + 310 - inv.m_width, 150);
    inv.UpdateRects();
}

}  // namespace servicepanel

// Looks at kEntering alone, so it says nothing about whether the tests in Refused will pass.
bool IsServiceAnswer(int id) { return servicepanel::FindRow(servicepanel::kEntering, id) != nullptr; }

// The control may be null on return, both after a refusal that refilled the NPC dialog and after
// the panel has opened.
void CheckServiceAnswer(int id, CGUIControl*& control) {
    if (servicepanel::Refused(id, control)) return;
    OpenServicePanel(id, control);
}

// Only 49009 and 49010 have voices. 30019 opens the same mode as 49010 but stays silent.
const char* ServiceVoicePath(int id, int32_t npc) {
    const bool soul = id == 49009;
    if (!soul && id != 49010) return nullptr;
    switch (npc) {
    case 4213002: return soul ? "sound/voice/moungju_bookseller_3.mp3" : "sound/voice/moungju_bookseller_4.mp3";
    case 4214002: return soul ? "sound/voice/chungum_bookseller_3.mp3" : "sound/voice/chungum_bookseller_4.mp3";
    case 4215004: return soul ? "sound/voice/yeongrim_bookseller_3.mp3" : "sound/voice/yeongrim_bookseller_4.mp3";
    default: return nullptr;
    }
}

// Runs none of the tests in Refused, so a direct caller skips them. The controls are collected and
// checked first, then the old state is wiped, and only then is the row applied.
void OpenServicePanel(int id, CGUIControl*& control) {
    using namespace servicepanel;
    // Every mode is closed first, so the one flag set further down belongs to the new service.
    // This happens even if the function then returns early.
    for (CWindowMode* m : g_WindowModeList)
        if (m) m->m_bOpen = 0;
    if (!control) return;
    CGUIDialog& panel = g_Dialog800000;
    CGUISlot* slots[7] = {};
    for (int i = 0; i < 7; ++i) slots[i] = panel.GetSlot(kFirstSlot + i);
    CGUIStatic* texts[6] = {};
    for (int i = 0; i < 6; ++i) texts[i] = panel.GetStatic(kTitle + i);
    CGUIButton* buttons[3] = {panel.GetButton(800014), panel.GetButton(800015), panel.GetButton(800016)};
    CGUIControl* combo = panel.GetControl(800017, GUI_CONTROL_COMBOBOX);
    // A missing control stops the opening before the clicked dialog is hidden. The last static,
    // the hint, is left out of this test by the - 1 and gets its own check after the reset.
    if (std::find(std::begin(slots), std::end(slots), nullptr) != std::end(slots) ||
        std::find(std::begin(texts), std::end(texts) - 1, nullptr) != std::end(texts) - 1 ||
        std::find(std::begin(buttons), std::end(buttons), nullptr) != std::end(buttons) || !combo)
        return;
    if (id == 49207 || id == 30025) ReloadSprite(g_pRareBoxSlotSprite, u"slot_RareBox.spr");
    // Has to be read before the control is set to null. Both answer 37829 and the choice of voice
    // need it at the end.
    const int32_t kept = KeptValueOf(control);
    HideClickedDialog(control);
    control = nullptr;
    // Each slot is emptied as well as hidden, so no item of the previous service remains when the
    // slot is shown again.
    for (CGUISlot* s : slots) {
        s->SetSlot(-1, -1, -1);
        s->SetVisible(false);
    }
    for (int i = 0; i < 5; ++i) texts[i]->SetVisible(false);
    for (CGUIButton* b : buttons) b->SetVisible(false);
    combo->SetVisible(false);
    CGUIStatic* hint = texts[5];
    if (!hint) return;
    const Service* row = FindRow(kServices, id);
    // By now the clicked dialog is hidden and the panel cleared, so an id without a row ends with
    // no service opened.
    if (!row) return;
    g_ProtectCharm.LoadResources();
    int mode = row->mode;
    // The pending item picks one of five modes: 8844113 gives 500052 + 2 = 500054. Any other item
    // ends the opening here.
    if (id == 70683) {
        const int32_t item = g_PendingUseItem.nItemID;
        if (item < 8844111 || item > 8844115) return;
        mode = 500052 + (item - 8844111);
    }
    int title = row->title;
    // The item in use picks the title: 8844024 gives 1074079, 8844025 to 8844027 give 1074060 to
    // 1074062, and everything else gives 1080103.
    if (id == 70566) {
        const int32_t item = ItemUseSlotItem();
        title = item >= 8844024 && item <= 8844027 ? (item == 8844024 ? 1074079 : 1074060 + (item - 8844025)) : 1080103;
    }
    // Text id for the hint line, used only when the row has k13. Left at 0, it blanks the line.
    int line4 = 0;
    if (id == 28034) line4 = g_PendingUseItem.nItemID == 8844015 || g_PendingUseItem.nItemID == 8844030 ? 1080009 : 1110023;
    if (id == 49042) line4 = 300006;
    // These three answers bring up the enchant bar, and its presence is what lets Refused accept
    // another service while the panel is open.
    if (id == 30019 || id == 30020 || id == 30021) {
        if (CGUIDialog* bar = FindGameDialog(kEnchantBar)) {
            if (!bar->IsVisible()) bar->SetVisible(true);
            bar->m_bFocus = true;
            bar->UpdateRects();
        }
    }
    if (id == 30020 || id == 49038) HideDialogIfShown(kRecommendPanel);
    Text(texts[0], title, true);
    Text(texts[1], 0, true);
    // The first slot and the buttons 800014 and 800016 belong to every service. The row only adds
    // the slots after the first, capped at the seven that exist.
    slots[0]->SetVisible(true);
    buttons[0]->SetVisible(true);
    buttons[2]->SetVisible(true);
    for (int i = 1; i < std::min(row->slots, 7); ++i) slots[i]->SetVisible(true);
    const bool cancel = ((row->texts & k10) && id != 49339) || id == 30024 || id == 49206 || id == 49217 ||
                        id == 49234 || id == 49322 || id == 49327;
    if (row->texts & k10) Text(texts[2], 0, true);
    if (row->texts & k11) Text(texts[3], 0, true);
    if (row->texts & k12) Text(texts[4], 0, true);
    if (row->texts & k13) Text(hint, line4, true);
    if (cancel) buttons[1]->SetVisible(true);
    if (id == 49327) combo->SetVisible(true);
    // Without a record the panel still opens, and its slots, buttons and captions stay where they
    // were last placed.
    if (CWindowMode* record = mode == kNoMode ? nullptr : FindWindowMode(mode)) {
        record->m_bOpen = 1;
        for (int i = 0; i < std::min(row->slots, 7); ++i)
            slots[i]->SetLocation(record->m_aptSlot[i].x, record->m_aptSlot[i].y);
        // The buttons stand where this service's layout puts them, not where the last mode
        // registered left them: a three-button service's cancel otherwise lies over its start
        // and close.
        for (int i = 0; i < 3; ++i)
            if (i != 1 || CWindowMode::PlacesCancel(record->m_nLayout))
                buttons[i]->SetLocation(record->m_aptButton[i].x, record->m_aptButton[i].y);
        // The shown captions 800009-800012 likewise; a caption the layout gives no place keeps
        // its own.
        const int placed = std::min(CWindowMode::PlacedStatics(record->m_nLayout), 4);
        // Record entry 0 belongs to 800009, hence the 1 + i that skips the title. Hidden captions
        // are not moved.
        for (int i = 0; i < placed; ++i)
            if (texts[1 + i]->GetVisible())
                texts[1 + i]->SetLocation(record->m_aptStatic[i].x, record->m_aptStatic[i].y);
    }
    // Done outside the record block, so the hint gets this place for every service, with or
    // without a record.
    hint->SetLocation(panel.m_width / 2, 314);
    if (id == 37829) g_nServicePanelParam = kept;
    // Copied at opening, so stat changes made while the panel is open do not reach the snapshot.
    if (id == 70574) TakePanelStatSnapshot(g_PanelStatSnapshot.anValue);
    CGUIDialog::ClearFocus();
    panel.SetVisible(true);
    panel.SetLocation(300, 150);
    panel.UpdateRects();
    ShowInventoryBeside();
    // Set after the inventory has been shown, so the panel is the last of the two to be given the
    // focus flag.
    panel.m_bFocus = true;
    if (g_pMSound) {
        if (const char* voice = ServiceVoicePath(id, kept)) g_pMSound->PlayVoice(0, voice, VoiceVolume(), 0);
    }
}
