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

    // Window state, used by the window code. The flag is set until the first opening hides
    // the keypad and gamepad controls.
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

    // The gamepad inputs of the gamepad page's entries.
    static const int16_t kPadInput[kPage2Slots];
    // Actions a key file may name: 0-66 on the keyboard pages, 9-21 on the gamepad page; any
    // other value is treated as no action.
    static bool IsKeyAction(int action) { return action >= 0 && action < 67; }
    static bool IsPadAction(int action) { return action >= 9 && action <= 21; }

    // Every key, keypad and free-list entry -1.
    void ResetKeyboardPages();
    // The free lists hold the actions no key of the map (entries 0-255) holds; each key and
    // keypad entry takes the action the map gives its scan code.
    void BuildKeyboardPages(const int32_t* map);
    // The gamepad page and its two free lists -1.
    void ResetPadPage();
    // The gamepad free lists hold the actions no input 256-291 holds; each gamepad entry takes
    // the action the map gives its input.
    void BuildPadPage(const int32_t* map);

    // The window (dialog 60000). Opening sets the stage's open flag and loads the icon and print
    // sprites; closing (only while the dialog is shown) clears the flag and frees them.
    void OpenWindow();
    void CloseWindow();
    // Writes every key, keypad and gamepad entry into the live action map, saves the key file
    // and empties the quick slots whose action lost its key.
    void Apply();
    // The current tab's pages built again from the live map.
    void Revert();
    // Every key of the current tab gives its action back to its free list.
    void ClearTab();
    // The defaults button: the gamepad tab shows the default map (the live map waits for
    // apply); the keyboard tabs copy the defaults over the live map first.
    void LoadDefaults();
    // A dragged action goes back to its free list and leaves the mouse.
    void DropPicked();
    // The dimmed screen, tabs, dialog, icons and print of the open window.
    void RenderWindow();
    // The key cap (0-68) showing the first key that holds the action; a keypad key shows the
    // digit cap of its digit; -1 when no drawn key holds it.
    int FindKeyCap(int action) const;
    int FindSlotKeyCap(int n) const;
    // The caption of the key cap FindKeyCap gives, empty when none.
    const char16_t* GetKeyLabel(int action) const;
    void FillSlotKeyCaps();
    // A bar slot is usable while its action has a key: the actions left in the quick-slot
    // free list lock theirs.
    void RefreshSlotFlags();
    // Bar rows 0-2: a slot whose action has no key is emptied.
    void ClearUnboundQuickSlots();
    // At the start of the in-game scene: the key-cap sprite, the pages from the live action
    // map (an unmapped one without an input layer), the slot key caps and flags.
    void InitShortcuts();

    // "spr_KeyConfigAction.spr" (frame n the icon of action n) and "spr_KeyConfigPrint.spr"
    // (frame 0 the keyboard print, 1 the keypad print), loaded while the window is open.
    jSprite* m_pActionSprite = nullptr;
    jSprite* m_pPrintSprite = nullptr;
    // Entries of free lists A-I and J-K.
    int32_t m_anGroupCount[kGroups + kPadGroups] = {};

    // "spr_ShortCutPrint.spr": frame i is the picture of key cap i (null while not loaded).
    jSprite* m_pShortcutSprite = nullptr;
    // Key cap of quick-slot action 14 + i (entries 0-17) and of action 59 (entry 18); -1 none.
    int32_t m_anSlotKeyCap[kSlotKeyCaps];
    // 1 while quick-slot action 14 + i has a key (its bar slot is usable), 0 locked.
    uint8_t m_abSlotKeyFlag[kSlotActions];
};

extern CKeyConfig g_KeyConfig;
