/*
 * Turns clicks on key-window controls into edits of g_KeyConfig's table. A control id is looked up
 * in kRanges to get its table entry and its group, and the group decides whether the slot may take
 * a value and how a replaced one is released. Between clicks the value on the mouse lives in
 * m_Picked.nAction, where -1 means the hand is empty.
 */
#include "ui/KeyBindingSlots.h"

#include "media/input/CKeyConfig.h"

namespace {

enum class KeyGroup { None, Action, JoyAction, Keyboard, Keypad, Joystick };

struct KeySlotRange {
    int first, last;
    int firstEntry;
    KeyGroup group;
};
// The window's slot ranges and the table entry of each range's first slot.
constexpr KeySlotRange kRanges[] = {
    {60006, 60019, 0, KeyGroup::Action},      {60021, 60067, 14, KeyGroup::Action},
    {60186, 60191, 61, KeyGroup::Action},     {60069, 60073, 67, KeyGroup::JoyAction},
    {60075, 60082, 72, KeyGroup::JoyAction},  {60083, 60151, 80, KeyGroup::Keyboard},
    {60154, 60163, 149, KeyGroup::Keypad},    {60174, 60185, 159, KeyGroup::Joystick},
};

const KeySlotRange* KeyBindingSlotsRangeOf(int id) {
    for (const KeySlotRange& r : kRanges)
        if (id >= r.first && id <= r.last) return &r;
    return nullptr;
}

// The keyboard slots that stand for one action and always show the same value.
int PairOf(int id) {
    constexpr int kPairs[][2] = {{60128, 60139}, {60140, 60144}, {60141, 60143}};
    for (const auto& p : kPairs) {
        if (id == p[0]) return p[1];
        if (id == p[1]) return p[0];
    }
    return 0;
}

// The two joystick groups share one release call; every other group takes the keyboard one.
void Release(KeyGroup g, int value) {
    if (g == KeyGroup::Joystick || g == KeyGroup::JoyAction)
        g_KeyConfig.ReleaseJoyKey(value);
    else
        g_KeyConfig.ReleaseKey(value);
}

// Writes the value into the slot's entry and, for a keyboard pair, into its twin's.
void Write(int id, KeyGroup g, int32_t value) {
    if (KeyBindSlot* e = g_KeyConfig.Entry(KeyBindingEntry(id))) e->nAction = value;
    // Only keyboard slots have twins. PairOf answers 0 for a slot without one, which no slot id
    // can be.
    if (g != KeyGroup::Keyboard) return;
    if (const int twin = PairOf(id))
        if (KeyBindSlot* e = g_KeyConfig.Entry(KeyBindingEntry(twin))) e->nAction = value;
}

void DropHeld() {
    g_KeyConfig.m_Picked.nAction = -1;
    g_KeyConfig.m_Picked.nIndex = -1;
}

}  // namespace

// Entry = firstEntry plus the offset in the range: 60025 lies in the range from 60021, so it gives
// 14 + 4 = 18.
int KeyBindingEntry(int controlId) {
    const KeySlotRange* r = KeyBindingSlotsRangeOf(controlId);
    return r ? r->firstEntry + controlId - r->first : -1;
}

// Wider than kRanges: 60020, 60068 and 60074 pass here but have no entry, so a true result does
// not promise that KeyBindingEntry finds one.
bool IsKeyBindingSlot(int controlId) {
    return (controlId >= 60006 && controlId <= 60151) || (controlId >= 60154 && controlId <= 60163) ||
           (controlId >= 60174 && controlId <= 60191);
}

void KeyBindingLeftClick(int controlId) {
    const KeySlotRange* r = KeyBindingSlotsRangeOf(controlId);
    KeyBindSlot* entry = r ? g_KeyConfig.Entry(r->firstEntry + controlId - r->first) : nullptr;
    if (!entry) return;
    const int32_t held = g_KeyConfig.m_Picked.nAction;
    const bool placing = r->group == KeyGroup::Keyboard || r->group == KeyGroup::Keypad || r->group == KeyGroup::Joystick;
    if (held != -1) {
        if (!placing) {
            // A free-list slot takes nothing: the held value goes back to its list.
            Release(r->group, held);
            DropHeld();
            return;
        }
        // The right Shift keeps its binding against value 9.
        if (r->group == KeyGroup::Keyboard && held == 9 && (controlId == 60140 || controlId == 60144)) return;
        // The value being replaced is released before Write overwrites it; 0 counts as a value,
        // only negatives are empty.
        if (entry->nAction > -1) Release(r->group, entry->nAction);
        Write(controlId, r->group, held);
        DropHeld();
        return;
    }
    // The value must be copied to the mouse first, since Write then empties this entry and, on a
    // keyboard pair, its twin. An empty slot just leaves -1 held.
    g_KeyConfig.m_Picked.nAction = entry->nAction;
    Write(controlId, r->group, -1);
}

// Works only with an empty hand and only on keyboard, keypad and joystick slots; the free lists
// ignore it.
void KeyBindingRightClick(int controlId) {
    const KeySlotRange* r = KeyBindingSlotsRangeOf(controlId);
    if (!r || g_KeyConfig.m_Picked.nAction != -1) return;
    if (r->group != KeyGroup::Keyboard && r->group != KeyGroup::Keypad && r->group != KeyGroup::Joystick) return;
    KeyBindSlot* entry = g_KeyConfig.Entry(KeyBindingEntry(controlId));
    if (!entry) return;
    if (entry->nAction > -1) Release(r->group, entry->nAction);
    Write(controlId, r->group, -1);
}
