/*
 * Keeps the tables behind a key-setting window: which action sits on which key, and which actions
 * are still free. BuildKeyboardPages takes a map from scan code to action, clears the old pages,
 * lists unbound actions in their groups and fills the keyboard and keypad pages. The cap and label
 * lookups search those pages, so it has to run before them. ReturnAction puts an action back into
 * its group's list, and Entry turns one running number into a slot.
 */
#include "media/input/CKeyConfig.h"

#include <set>

#include "media/input/cInputLayer.h"

CKeyConfig g_KeyConfig;

namespace {

// Runs parallel to kKeyScanCode: the same index names the same key in both, so insert or move
// entries in both together. FindKeyCap returns indexes into this order.
const char16_t* const kKeyNames[CKeyConfig::kKeyboardSlots] = {
    u"F1", u"F2", u"F3", u"F4", u"F5", u"F6", u"F7", u"F8",
    u"`", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0", u"-", u"=", u"\\",
    u"Q", u"W", u"E", u"R", u"T", u"Y", u"U", u"I", u"O", u"P", u"[", u"]",
    u"A", u"S", u"D", u"F", u"G", u"H", u"J", u"K", u"L", u";", u"'",
    u"SHIFT", u"Z", u"X", u"C", u"V", u"B", u"N", u"M", u",", u".", u"/", u"SHIFT",
    u"CTRL", u"ALT", u"SPACE", u"ALT", u"CTRL",
    u"INSERT", u"HOME", u"PAGEUP", u"DELETE", u"END", u"PAGEDOWN",
    u"",
};

// Merges the action into the group's actions and writes them back in ascending order.
void ReturnInto(KeyBindSlot* slots, int count, int action) {
    // The set sorts the actions and drops duplicates, so returning an action already listed
    // changes nothing. Slots holding 12, -1, 10 that get 11 back become 10, 11, 12; unused slots
    // end up at the back with -1.
    std::set<int32_t> actions{action};
    for (int i = 0; i < count; ++i)
        if (slots[i].nAction >= 0) actions.insert(slots[i].nAction);
    auto it = actions.begin();
    for (int i = 0; i < count; ++i) slots[i].nAction = it != actions.end() ? *it++ : -1;
}

}  // namespace

// The right-hand and navigation keys carry a base code plus 128: right ctrl is 29 + 128 = 157.
// This keeps them apart from the left-hand and keypad keys that share the base code.
const int16_t CKeyConfig::kKeyScanCode[kKeyboardSlots] = {
    59, 60, 61, 62, 63, 64, 65, 66,                                  // F1-F8
    41, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 43,                  // ` 1-0 - = backslash
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,                  // Q ... ]
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,                      // A ... '
    42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,                  // left shift, Z ... /, right shift
    29, 56, 57, 184, 157,                                            // ctrl, alt, space, alt, ctrl
    210, 199, 201, 211, 207, 209,                                    // insert ... page down
    15,                                                              // tab
};
// Keypad 7 8 9 4 5 6 1 2 3 0.
const int16_t CKeyConfig::kPadScanCode[kPadKeys] = {71, 72, 73, 75, 76, 77, 79, 80, 81, 82};

CKeyConfig::CKeyConfig() {
    for (int i = 0; i < kKeyboardSlots; ++i) m_astrKeyName[i] = kKeyNames[i];
    // -1 stands for a slot with no key, the same value FindKeyCap returns when it finds none.
    for (int32_t& cap : m_anSlotKeyCap) cap = -1;
    for (uint8_t& flag : m_abSlotKeyFlag) flag = 1;
}

// Leaves the pad groups and m_aPage2 as they are.
void CKeyConfig::ResetKeyboardPages() {
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < kGroupSize[g]; ++i) Group(g)[i] = KeyBindSlot{};
    for (KeyBindSlot& s : m_aKeyboardPage) s = KeyBindSlot{};
    for (KeyBindSlot& s : m_aPage1) s = KeyBindSlot{};
    for (int g = 0; g < kGroups; ++g) m_anGroupCount[g] = 0;
}

// The map is indexed by scan code and must hold cInputLayer::kKeys entries.
void CKeyConfig::BuildKeyboardPages(const int32_t* map) {
    // Needed first, since the group counts below are counted up from 0 and old actions must not
    // remain behind the new ones.
    ResetKeyboardPages();
    bool held[cInputLayer::kActions] = {};
    // Marks the actions bound to some key. The IsKeyAction test also guards the index, as the
    // map's values come from a file.
    for (int e = 0; e < cInputLayer::kKeys; ++e)
        if (IsKeyAction(map[e])) held[map[e]] = true;
    // Group B lists its actions in the window's own order.
    static constexpr int kGroupB[5] = {9, 10, 12, 13, 11};
    for (int g = 0; g < kGroups; ++g) {
        KeyBindSlot* slots = Group(g);
        int& count = m_anGroupCount[g];
        for (int i = 0; i < kGroupSize[g]; ++i) {
            const int action = g == 1 ? kGroupB[i] : kGroupFirst[g] + i;
            // Free actions are packed without gaps. If 12 is bound, group 1 lists 9, 10, 13, 11
            // and its count is 4.
            if (!held[action]) slots[count++].nAction = action;
        }
    }
    // A value of the key file that names no action leaves its key empty: it is neither drawn
    // nor given back to a free list.
    auto action = [map](int e) { return IsKeyAction(map[e]) ? map[e] : -1; };
    // An empty key still stores its scan code, so the slot can be tied to its key when it has no
    // action.
    for (int i = 0; i < kKeyboardSlots; ++i) m_aKeyboardPage[i] = {action(kKeyScanCode[i]), kKeyScanCode[i]};
    for (int i = 0; i < kPadKeys; ++i) m_aPage1[i] = {action(kPadScanCode[i]), kPadScanCode[i]};
}

// The keyboard page is searched before the keypad, so an action bound on both shows its keyboard
// cap.
int CKeyConfig::FindKeyCap(int action) const {
    if (!IsKeyAction(action)) return -1;
    for (int i = 0; i < kKeyboardSlots; ++i)
        if (m_aKeyboardPage[i].nAction == action) return i;
    // Keypad 7-9, 4-6, 1-3 and 0 show the digit caps of the same digits.
    static constexpr int kPadCap[kPadKeys] = {15, 16, 17, 12, 13, 14, 9, 10, 11, 18};
    // Keypad 7 is entry 0 and gives cap 15, which is the index of "7" in kKeyNames.
    for (int i = 0; i < kPadKeys; ++i)
        if (m_aPage1[i].nAction == action) return kPadCap[i];
    return -1;
}

// Never null: an unbound action gives an empty string. The pointer leads into m_astrKeyName, so it
// is valid as long as this object and that string stay unchanged.
const char16_t* CKeyConfig::GetKeyLabel(int action) const {
    const int cap = FindKeyCap(action);
    return cap >= 0 && cap < kKeyboardSlots ? m_astrKeyName[cap].c_str() : u"";
}

// 32 is a marker for the extra slot, whose action lies outside the run that starts at
// kFirstSlotAction.
int CKeyConfig::FindSlotKeyCap(int n) const { return FindKeyCap(n == 32 ? kExtraSlotAction : n + kFirstSlotAction); }

// Stores a snapshot, so call it again after the pages change. The extra slot's cap goes right
// behind the regular ones.
void CKeyConfig::FillSlotKeyCaps() {
    for (int i = 0; i < kSlotActions; ++i) m_anSlotKeyCap[i] = FindSlotKeyCap(i);
    m_anSlotKeyCap[kSlotActions] = FindSlotKeyCap(32);
}

KeyBindSlot* CKeyConfig::Group(int group) {
    KeyBindSlot* groups[kGroups] = {m_aGroup0, m_aGroup1, m_aGroup2, m_aGroup3, m_aGroup4,
                                    m_aGroup5, m_aGroup6, m_aGroup7, m_aGroup8};
    return group >= 0 && group < kGroups ? groups[group] : nullptr;
}

KeyBindSlot* CKeyConfig::PadGroup(int group) {
    KeyBindSlot* groups[kPadGroups] = {m_aPadGroup0, m_aPadGroup1};
    return group >= 0 && group < kPadGroups ? groups[group] : nullptr;
}

// Finds the group whose number range holds the action; an action outside these ranges is ignored.
// The group comes back in ascending order, even group 1, which BuildKeyboardPages lists in its own
// order.
void CKeyConfig::ReturnAction(int action) {
    for (int g = 0; g < kGroups; ++g) {
        if (action >= kGroupFirst[g] && action < kGroupFirst[g] + kGroupSize[g]) {
            ReturnInto(Group(g), kGroupSize[g], action);
            return;
        }
    }
}

void CKeyConfig::ReturnPadAction(int action) {
    for (int g = 0; g < kPadGroups; ++g) {
        if (action >= kPadGroupFirst[g] && action < kPadGroupFirst[g] + kPadGroupSize[g]) {
            ReturnInto(PadGroup(g), kPadGroupSize[g], action);
            return;
        }
    }
}

// Entry numbers follow the groups' action ranges first, then the pad groups and the pages. They
// name a place, not the action now stored there. Numbers that fall in no range give null.
KeyBindSlot* CKeyConfig::Entry(int entry) {
    if (entry < 0 || entry >= kEntries) return nullptr;
    for (int g = 0; g < kGroups; ++g)
        if (entry >= kGroupFirst[g] && entry < kGroupFirst[g] + kGroupSize[g]) return &Group(g)[entry - kGroupFirst[g]];
    struct Run {
        int first, count;
        KeyBindSlot* slots;
    };
    // The starts must follow from the sizes: the keyboard's 69 slots run from 80 to 148, so page 1
    // begins at 149. Entry 90 is keyboard slot 10, the "2" key.
    const Run runs[] = {{67, 5, m_aPadGroup0}, {72, 8, m_aPadGroup1}, {80, kKeyboardSlots, m_aKeyboardPage},
                        {149, kPage1Slots, m_aPage1}, {159, kPage2Slots, m_aPage2}};
    for (const Run& r : runs)
        if (entry >= r.first && entry < r.first + r.count) return &r.slots[entry - r.first];
    return nullptr;
}
