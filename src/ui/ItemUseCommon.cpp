/*
 * Carries out what the item-use rules decide: it fills and tests the slots of dialog 800000,
 * writes its texts, shows messages, reads the player's records and sorts ids into classes. A live
 * TrialRun raises a shared counter, and while that is above 0 the slot, text, message and
 * held-item changes are skipped; a place only sets the shared placed mark. Windows are looked up
 * anew on each call, and a missing window or slot makes a change do nothing and a slot test answer
 * false.
 */
#include "ui/ItemUseCommon.h"

#include <algorithm>

#include "core/ItemRef.h"
#include "core/NumberText.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/InvenItemFields.h"

namespace itemuse {

namespace {
constexpr int kInteraction = 800000;
int s_nTrials = 0;
bool s_bTrialPlaced = false;
}  // namespace

// Only the outermost trial resets the mark. A place in a nested trial therefore counts for the
// outer one, and a nested trial starts with the mark the outer one already has.
TrialRun::TrialRun() {
    if (s_nTrials++ == 0) s_bTrialPlaced = false;
}
TrialRun::~TrialRun() { --s_nTrials; }
bool TrialRun::Placed() const { return s_bTrialPlaced; }
bool InTrial() { return s_nTrials > 0; }

CGUISlot* Slot(int id) {
    CGUIDialog* d = FindGameDialog(kInteraction);
    return d ? d->GetSlot(id) : nullptr;
}

void PlaceIn(CGUIDialog* dialog, int slotId, int32_t itemId, int page, int slot) {
    // The trial answers before the dialog and slot are looked at, so a place is recorded even when
    // the window is absent.
    if (InTrial()) {
        // Clearing a slot is no place.
        if (slot >= 0) s_bTrialPlaced = true;
        return;
    }
    if (CGUISlot* s = dialog ? dialog->GetSlot(slotId) : nullptr) s->SetSlot(itemId, page, slot);
}

void Place(int slotId, int32_t itemId, int page, int slot) { PlaceIn(FindGameDialog(kInteraction), slotId, itemId, page, slot); }

void Clear(int slotId) { Place(slotId, -1, -1, -1); }

// Reads the real slot during a trial too. Trial places are not written, so a rule that places into
// a slot and then tests it here still sees the earlier content.
bool Filled(int slotId) {
    const CGUISlot* s = Slot(slotId);
    return s && s->m_nSourceIndex >= 0;
}

bool Holds(int slotId, int page, int slot) {
    const CGUISlot* s = Slot(slotId);
    return s && s->m_nSourcePage == page && s->m_nSourceIndex == slot;
}

bool HoldsItem(int slotId, int32_t itemId, int page, int slot) {
    const CGUISlot* s = Slot(slotId);
    return s && s->m_nShownId == itemId && s->m_nSourcePage == page && s->m_nSourceIndex == slot;
}

void Line(int textId, int r, int g, int b, int life) {
    if (!InTrial()) g_SystemMsg.AddMsg(GetStringText(textId), r, g, b, life);
}

void LineText(const char16_t* text, int r, int g, int b, int life) {
    if (!InTrial()) g_SystemMsg.AddMsg(text, r, g, b, life);
}

void FormatText(char16_t* out, size_t cap, int textId, const char16_t* arg) {
    FormatWithText(out, cap, GetStringText(textId), arg ? arg : u"");
}

void Box(int textId) { Ask(31102, textId); }

void Ask(int kind, int textId) {
    if (!InTrial()) ShowMessageBox(GetStringText(textId), kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void FeeLine(int64_t fee) { FeeText(1071009, fee); }

void FeeText(int textId, int64_t fee) {
    char16_t number[32];
    FormatThousands(fee, number);
    char16_t text[256];
    FormatText(text, 256, textId, number);
    SetStaticText(800013, text);
}

void TitleText(int formatId, int argId) {
    char16_t text[256];
    FormatText(text, 256, formatId, GetStringText(argId));
    SetStaticText(800009, text);
}

void SetStaticText(int staticId, const char16_t* text) {
    if (InTrial()) return;
    CGUIDialog* d = FindGameDialog(kInteraction);
    if (CGUIStatic* s = d ? d->GetStatic(staticId) : nullptr) s->SetText(text);
}

void MoveStatic(int staticId, int x, int y) {
    if (InTrial()) return;
    CGUIDialog* d = FindGameDialog(kInteraction);
    if (CGUIStatic* s = d ? d->GetStatic(staticId) : nullptr) s->SetLocation(x, y);
}

int WindowWidth() {
    const CGUIDialog* d = FindGameDialog(kInteraction);
    return d ? d->m_width : 0;
}

// Does not ask InTrial, so it shows the window during a trial as well.
void ShowFocused(CGUIDialog* dialog) {
    if (!dialog) return;
    // Topmost is asked before the dialog is shown, so the window that was on top until now is the
    // one to lose the focus.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != dialog) top->OnFocusOut();
    dialog->SetVisible(true);
    dialog->m_bFocus = true;
}

void ShowBesideInventory(CGUIDialog* dialog) {
    if (!dialog) return;
    dialog->SetLocation(300, 150);
    // Puts the inventory's right edge at x 316 whatever its width, 16 past the dialog's left edge:
    // a width of 200 gives x 116.
    if (CGUIDialog* inv = FindGameDialog(11000)) inv->SetLocation(316 - inv->m_width, 150);
    ShowFocused(dialog);
}

_ITEM_INFO Rec(int page, int slot) {
    _ITEM_INFO r;
    // Must come before the casts to unsigned below, where -1 would become a huge index.
    if (page < 0 || page > 5 || slot < 0 || slot >= 72) return r;
    g_MyInfoState.GetItem(&r, static_cast<unsigned>(page), static_cast<unsigned>(slot));
    return r;
}

int StockOnPage4(int32_t itemId) {
    int sum = 0;
    // Capped at 72 because Rec gives an empty record from there on.
    const int slots = std::min(GetInvenSlotCount(4), 72);
    for (int i = 0; i < slots; ++i) {
        const _ITEM_INFO r = Rec(4, i);
        if (r.nItemID == itemId) sum += ItemCount(r);
    }
    return sum;
}

void DropHeld() {
    if (!InTrial()) g_HeldItem.Reset();
}
void ZeroHeld() {
    if (!InTrial()) g_HeldItem.Set(0, 0, 0);
}

bool NoTransfer(int32_t id) { return g_ItemManager.IsClassCode3To5(id); }
bool NotRenamable(int32_t id) { return g_ItemManager.IsClassCode6(id); }
bool NotStorable(int32_t id) { return g_ItemManager.IsClassCode7(id); }
bool NotStorableStack(int32_t id) { return g_ItemManager.GetClassValueKind(id) != 0; }
int Tab(int32_t id, int page) { return g_ItemManager.GetInvenTab(id, page); }

// Joined together the ranges are 7910000-7949999, 8010000-8099999, 17930000-17959999 and
// 18010000-18089999. The upper two are not plain shifts of the lower: 8090000 belongs to the
// class, 18090000 does not.
bool ClassA(int32_t id) {
    return In(id, 8010000, 8099999) || In(id, 7930000, 7939999) || In(id, 7940000, 7949999) ||
           In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
           In(id, 17950000, 17959999);
}
bool ClassB(int32_t id) { return In(id, 8110000, 8209999) || In(id, 18110000, 18209999); }
// The last decimal digit decides: 6 or 8 for ClassA, 6 to 9 for ClassB. So 8010006 passes, 8010007
// does not, and 8110007 does.
bool TopGrade(int32_t id) {
    const int d = id % 10;
    return (ClassA(id) && (d == 6 || d == 8)) || (ClassB(id) && d >= 6);
}
bool LockedEquipment(int32_t id, bool extended) {
    if (In(id, 8090011, 8090020) || In(id, 8090111, 8090141)) return true;
    return extended && (OneOf(id, {8090151, 8090161, 8090191, 8090192}) || In(id, 8090171, 8090173) ||
                        In(id, 8090181, 8090183));
}
bool FixedGrade(int32_t id) {
    return OneOf(id, {8010255, 8020255, 8030255, 8040255, 8050255, 8060255, 8070255, 8080255, 7930255, 7940255,
                      7910255});
}

// Walks the slots from 18622 up until GetSlot finds none, so their ids must have no gaps or the
// books behind one are missed. A slot whose id has no record is passed over, and without the
// dialog the answer is false. A book of value 3 satisfies 2 and 3, but not 4.
bool LearnedBookAtLeast(int32_t value) {
    CGUIDialog* d = FindGameDialog(18621);
    for (int k = 18622; d; ++k) {
        const CGUISlot* s = d->GetSlot(k);
        if (!s) break;
        const ItemRec8800000* r = g_ItemManager.FindItem8800000(s->m_nShownId);
        if (r && UseKind(*r) == kLearnedBookType && r->baseValue >= value) return true;
    }
    return false;
}

}  // namespace itemuse
