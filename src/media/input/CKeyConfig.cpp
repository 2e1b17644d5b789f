#include "media/input/CKeyConfig.h"

#include <set>

CKeyConfig g_KeyConfig;

namespace {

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
    std::set<int32_t> actions{action};
    for (int i = 0; i < count; ++i)
        if (slots[i].nAction >= 0) actions.insert(slots[i].nAction);
    auto it = actions.begin();
    for (int i = 0; i < count; ++i) slots[i].nAction = it != actions.end() ? *it++ : -1;
}

}  // namespace

CKeyConfig::CKeyConfig() {
    for (int i = 0; i < kKeyboardSlots; ++i) m_astrKeyName[i] = kKeyNames[i];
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

KeyBindSlot* CKeyConfig::Entry(int entry) {
    if (entry < 0 || entry >= kEntries) return nullptr;
    for (int g = 0; g < kGroups; ++g)
        if (entry >= kGroupFirst[g] && entry < kGroupFirst[g] + kGroupSize[g]) return &Group(g)[entry - kGroupFirst[g]];
    struct Run {
        int first, count;
        KeyBindSlot* slots;
    };
    const Run runs[] = {{67, 5, m_aPadGroup0}, {72, 8, m_aPadGroup1}, {80, kKeyboardSlots, m_aKeyboardPage},
                        {149, kPage1Slots, m_aPage1}, {159, kPage2Slots, m_aPage2}};
    for (const Run& r : runs)
        if (entry >= r.first && entry < r.first + r.count) return &r.slots[entry - r.first];
    return nullptr;
}
