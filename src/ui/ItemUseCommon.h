#pragma once
// The outcome forms and id classes every item-use rule shares: places and clears in the
// interaction window's slots, the notice lines and boxes, the fee line, and the equipment
// classes the modes test.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "data/ItemInfo.h"
#include "data/ItemRecords.h"

class CGUIDialog;
class CGUISlot;

namespace itemuse {

// The interaction window's item slots.
constexpr int kSlot1 = 800001, kSlot2 = 800002, kSlot3 = 800003, kSlot4 = 800004;

// A trial of a rule: while one is open the outcome forms below change nothing, and Placed()
// tells whether the rule reached a place. The availability test asks a rule this way.
class TrialRun {
public:
    TrialRun();
    ~TrialRun();
    TrialRun(const TrialRun&) = delete;
    TrialRun& operator=(const TrialRun&) = delete;
    bool Placed() const;
};
bool InTrial();

inline bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
inline bool OneOf(int32_t v, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        if (v == id) return true;
    return false;
}

// Slot N (800001-800006) of the interaction window; null while it has none.
CGUISlot* Slot(int id);
void Place(int slotId, int32_t itemId, int page, int slot);
// A place in a slot of another window, under the same trial rule.
void PlaceIn(CGUIDialog* dialog, int slotId, int32_t itemId, int page, int slot);
void Clear(int slotId);
// A slot counts as filled when its index is 0 or more.
bool Filled(int slotId);
// Whether the slot holds exactly (page, slot) or (id, page, slot).
bool Holds(int slotId, int page, int slot);
bool HoldsItem(int slotId, int32_t itemId, int page, int slot);

// One line of the system messages.
void Line(int textId, int r, int g, int b, int life);
void LineText(const char16_t* text, int r, int g, int b, int life);
// The display text of a format text with one string filled in.
void FormatText(char16_t* out, size_t cap, int textId, const char16_t* arg);
inline void SoftNotice(int textId) { Line(textId, 250, 50, 50, 1000); }
inline void RedNotice(int textId) { Line(textId, 255, 50, 50, 1600); }
inline void PureRedNotice(int textId) { Line(textId, 255, 0, 0, 1000); }
inline void WhiteNotice(int textId) { Line(textId, 255, 255, 255, 1000); }
// The one-button notice box of a text, centred.
void Box(int textId);
// A confirmation box of its own kind, centred.
void Ask(int kind, int textId);
// Static 800013: text 1071009 (or another format text) with the fee comma-grouped.
void FeeLine(int64_t fee);
void FeeText(int textId, int64_t fee);
// Static 800009: a format text filled with the display text of another.
void TitleText(int formatId, int argId);
// A static of the interaction window.
void SetStaticText(int staticId, const char16_t* text);
void MoveStatic(int staticId, int x, int y);
// The interaction window's width (0 while it has none).
int WindowWidth();

// Shows a window on top: the topmost window loses the focus and the shown one keeps it.
void ShowFocused(CGUIDialog* dialog);
// The same at (300, 150) with the inventory moved to its left.
void ShowBesideInventory(CGUIDialog* dialog);

// The local player's record at (page, slot): page 0 the equipment, 1-5 the inventory; an empty
// record for anything else.
_ITEM_INFO Rec(int page, int slot);
// The stack counts of an id over the usable slots of page 4.
int StockOnPage4(int32_t itemId);

// The held item is dropped: (-1, 255, 255).
void DropHeld();
// The held item becomes (0, 0, 0).
void ZeroHeld();

// The item-table restriction classes and the inventory tab of an id on a page.
bool NoTransfer(int32_t id);
bool NotRenamable(int32_t id);
bool NotStorable(int32_t id);
bool NotStorableStack(int32_t id);
int Tab(int32_t id, int page);

bool ClassA(int32_t id);
bool ClassB(int32_t id);
bool TopGrade(int32_t id);
// The locked equipment list; `extended` adds 8090151, 8090161, 8090171-8090173, 8090181-8090183,
// 8090191 and 8090192.
bool LockedEquipment(int32_t id, bool extended);
bool FixedGrade(int32_t id);

// Skill books: the item-table record's value after its class value marks one.
constexpr uint32_t kSkillBookMark = 17009;
constexpr int kLearnedBookType = 47;
// The use kind of a consumable record: the 32-bit value after its first byte (which is the sex
// requirement, not the kind); the 32-bit value after the kind is the sub-type, for books the
// required value.
inline int UseKind(const ItemRec8800000& r) { return static_cast<int32_t>(r.d1); }
// Whether the list of dialog 18621 already holds a type-47 book whose required value is not
// below value.
bool LearnedBookAtLeast(int32_t value);

}  // namespace itemuse
