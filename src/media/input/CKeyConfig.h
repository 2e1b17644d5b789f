#pragma once
// The model behind the key-configuration window: which actions are still free to bind,
// which action each slot of the window's three pages carries, and the key captions.
#include <cstdint>
#include <string>

class jSprite;

struct KeyBindSlot {
    int32_t nAction = -1;  // 0-66, -1 none
    int16_t nIndex = -1;   // index of the input layer's action map, -1 none
};

struct KeyConfigLabel {
    int32_t nId = -1;
    std::u16string strText;
};

class CKeyConfig {
public:
    static constexpr int kGroups = 9;
    static constexpr int kPadGroups = 2;
    static constexpr int kKeyboardSlots = 69;
    static constexpr int kPage1Slots = 10;
    static constexpr int kPage2Slots = 12;
    static constexpr int kLabels = 19;

    // First action and number of actions of each free-list category.
    static constexpr int kGroupFirst[kGroups] = {0, 9, 14, 32, 39, 45, 51, 56, 61};
    static constexpr int kGroupSize[kGroups] = {9, 5, 18, 7, 6, 6, 5, 5, 6};
    static constexpr int kPadGroupFirst[kPadGroups] = {9, 14};
    static constexpr int kPadGroupSize[kPadGroups] = {5, 8};

    CKeyConfig();

    // Puts an action 0-66 back into the free list of its category.
    void ReturnAction(int action);
    // Puts an action of 9-13 or 14-21 back into the matching list of page 2.
    void ReturnPadAction(int action);
    // A bound value that leaves its entry goes back to the free list it came from: a keyboard,
    // keypad or action value, or a joystick value.
    void ReleaseKey(int value) { ReturnAction(value); }
    void ReleaseJoyKey(int value) { ReturnPadAction(value); }

    // The binding table as the slot window edits it: entries 0-66 the free action lists, 67-79
    // the joystick lists, 80-148 the keyboard page, 149-158 page 1, 159-170 page 2; null
    // outside 0-170.
    static constexpr int kEntries = 171;
    KeyBindSlot* Entry(int entry);

    // Window state, used by the window code.
    void* m_pWindowSprite = nullptr;
    int32_t m_bWindowFlag = 1;
    int32_t m_anWindowState[4] = {};

    KeyBindSlot m_aGroup0[9], m_aGroup1[5], m_aGroup2[18], m_aGroup3[7], m_aGroup4[6], m_aGroup5[6],
        m_aGroup6[5], m_aGroup7[5], m_aGroup8[6];
    KeyBindSlot m_aPadGroup0[5], m_aPadGroup1[8];
    KeyBindSlot m_aKeyboardPage[kKeyboardSlots];
    KeyBindSlot m_aPage1[kPage1Slots];
    KeyBindSlot m_aPage2[kPage2Slots];
    // The value held on the mouse between two clicks of the window (-1 none) and its index.
    KeyBindSlot m_Picked;
    KeyConfigLabel m_aLabel[kLabels];
    std::u16string m_astrKeyName[kKeyboardSlots];
    int32_t m_nPage = 0;

    KeyBindSlot* Group(int group);
    KeyBindSlot* PadGroup(int group);

    // The drawn keyboard and keypad: the scan code of each key entry and keypad entry.
    static constexpr int kPadKeys = 10;
    static const int16_t kKeyScanCode[kKeyboardSlots];
    static const int16_t kPadScanCode[kPadKeys];
    // The quick-slot actions 14-31 (one per bar slot 19001-19018) and the extra slot's action.
    static constexpr int kFirstSlotAction = 14;
    static constexpr int kSlotActions = 18;
    static constexpr int kSlotKeyCaps = 19;
    static constexpr int kExtraSlotAction = 59;

    // Every key, keypad and free-list entry -1.
    void ResetKeyboardPages();
    // The free lists hold the actions no key of the map (entries 0-255) holds; each key and
    // keypad entry takes the action the map gives its scan code.
    void BuildKeyboardPages(const int32_t* map);
    // The key cap (0-68) showing the first key that holds the action; a keypad key shows the
    // digit cap of its digit; -1 when no drawn key holds it.
    int FindKeyCap(int action) const;
    int FindSlotKeyCap(int n) const;
    // TODO(features): the least caption of the key bound to an action: the name of the first
    // key cap that holds it, empty when none does.
    const char16_t* GetKeyLabel(int action) const;
    void FillSlotKeyCaps();
    // A bar slot is usable while its action has a key: the actions left in the quick-slot
    // free list lock theirs.
    void RefreshSlotFlags();
    // At the start of the in-game scene: the key-cap sprite, the pages from the live action
    // map (an unmapped one without an input layer), the slot key caps and flags.
    void InitShortcuts();

    // "spr_ShortCutPrint.spr": frame i is the picture of key cap i (null while not loaded).
    jSprite* m_pShortcutSprite = nullptr;
    // Key cap of quick-slot action 14 + i (entries 0-17) and of action 59 (entry 18); -1 none.
    int32_t m_anSlotKeyCap[kSlotKeyCaps];
    // 1 while quick-slot action 14 + i has a key (its bar slot is usable), 0 locked.
    uint8_t m_abSlotKeyFlag[kSlotActions];
};

extern CKeyConfig g_KeyConfig;
