#pragma once
// The places where the toolkit's controls ask the game something or tell it something. Each
// hook is null until the game registers it at start-up, and the toolkit then does the plain
// thing written beside it (nothing, false, 0 or the value given).
#include <cstdint>

class CGUIControl;
class CGUIDialog;
class CGUIListBoxTree;
class CGUIStatic;
class CGUISlot;

struct GuiGameHooks {
    // GUI manager: a full-screen game window takes every mouse message (false: none does).
    bool (*inputTaken)() = nullptr;
    // GUI manager: a right press on buff icon `iconId` at (x, y) offers to cancel it.
    void (*offerBuffCancel)(int iconId, int x, int y) = nullptr;
    // Dialog drawing: the minimap's alert blinks (false: no alert).
    bool (*minimapAlert)() = nullptr;
    // Dialog drawing: the soul skill panel's overlay over window 18029's background.
    void (*drawSoulPanelOverlay)() = nullptr;
    // Dialog drawing: the appearance window's preview figure, placed at (x, y) and drawn after
    // the window's controls (nothing without the game).
    void (*drawAppearancePreview)(int x, int y) = nullptr;
    // Dialog mouse: a game window that reads the messages of particular dialogs before them
    // (the card album, the soul panel); true when it has taken the press of an open album.
    bool (*albumOpen)() = nullptr;
    void (*albumMouse)(int id, uint32_t msg, uintptr_t wp, intptr_t lp) = nullptr;
    void (*soulPanelMouse)(int id, uint32_t msg, uintptr_t wp, intptr_t lp) = nullptr;
    // Dialog messages: a key the game takes before any dialog sees it (the login's Enter).
    bool (*dialogKey)(uint32_t msg, uintptr_t wp) = nullptr;
    // Dialog mouse: the game's upkeep of its lists before a dialog routes a mouse message to its
    // controls, its restoring after, and a press on a dialog outside its controls.
    void (*dialogMouseUpkeep)(CGUIDialog* d, unsigned msg, int x, int y, uintptr_t wp, intptr_t lp) = nullptr;
    void (*dialogMouseRestore)(CGUIDialog* d) = nullptr;
    void (*pressOutsideControls)(CGUIDialog* d, int x, int y, bool inside) = nullptr;
    // Combo box 70142: the cash shop's limited-sale window draws its empty reward slots under it.
    void (*drawLimitedSaleSlots)() = nullptr;
    // The chat window's fading: the step the chat scroll bar's alpha takes towards `maximum`
    // (0: none) and the alpha a filter check box fades to (the given one when no chat window).
    int (*chatFadeStep)(int value, int maximum) = nullptr;
    int (*chatFilterFade)(int checkBoxId, int alpha) = nullptr;
    // The chat list's page size (0 without a chat window), and the reset of the two values the
    // chat input keeps when the chat window loses the press.
    int (*chatListPageSize)() = nullptr;
    void (*resetChatInput)() = nullptr;
    // The chat line lost the focus (a line was sent, or the focus left it): the stage's Enter
    // starts again from idle, so that the next two Enters open the line again.
    void (*chatLineLeft)() = nullptr;
    // Check boxes: whether the local player rides (false: no player).
    bool (*localPlayerRiding)() = nullptr;
    // Sliders: the current map's ambience value (0-8; 0 without a stage).
    int (*stageAmbience)() = nullptr;
    // Radio buttons of the card album: whether the album takes a press (true: none to refuse it),
    // and its right press.
    bool (*albumButtonMouse)(int id, uint32_t msg, uintptr_t wp, intptr_t lp) = nullptr;
    // Edit boxes: the cash shop's window takes the keyboard (box 15007 then gives up the focus
    // it is given), the map's event refuses the chat line, and whether an emoticon key text is
    // not yet a shortcut (1; 1 also without the key settings).
    bool (*cashShopTakesKeyboard)() = nullptr;
    bool (*chatInputRefused)() = nullptr;
    int (*emoticonTextFree)(const char16_t* text) = nullptr;
    // Edit box 14800 of the emoticon key settings: whether the name list beside it (14701 of
    // dialog `d`) does not hold `text` yet as a shortcut (1; 1 also without the list), and the
    // storing of the accepted shortcut in the list's cell under the box at (x, y) (nothing without
    // the list).
    int (*emoticonNameFree)(CGUIDialog* d, const char16_t* text) = nullptr;
    void (*storeEmoticonShortcut)(CGUIDialog* d, int x, int y, const char16_t* shortcut) = nullptr;
    // Scroll bar 70000, after it is drawn: the hover record of the first row of the store list
    // 70001 of dialog `d` while the mouse is over that list (nothing without the game).
    void (*scrollBar70000Drawn)(CGUIDialog* d) = nullptr;
    // Scroll bars: a release over the arrows or the track also clears the selection of the
    // game's member lists (nothing without the game).
    void (*scrollBarReleased)() = nullptr;
    // List boxes: the count of an item held in the first `slots` slots of an inventory tab (0
    // without a player), the local character's name (empty), the whisper to a chat line's
    // sender, and a chat line picked while the name-entry dialog is up.
    int (*heldItemCount)(int itemId, int tab, int slots) = nullptr;
    // List boxes: the usable slot count of an inventory tab (0 without a player).
    int (*invenSlotCount)(int tab) = nullptr;
    const char16_t* (*localCharacterName)() = nullptr;
    void (*beginWhisper)(const char16_t* name) = nullptr;
    void (*pickChatName)(const char16_t* line) = nullptr;
    // Quest trees: the quest window's node of a quest and the node built from the quest tables
    // (nothing is inserted without the quest windows).
    void (*insertQuestWindowNode)(CGUIListBoxTree* tree, int category, int questId) = nullptr;
    void (*insertTableQuestNode)(CGUIListBoxTree* tree, int category, int questId) = nullptr;
    // Statics: the game's own drawing of a static by its id; true when the id has one and it
    // ran, drawing nothing included (false: the toolkit's sprite frame, no text).
    bool (*drawStatic)(CGUIStatic& s) = nullptr;
    // Statics: the game's answer to a mouse message over a static (false: the message is not
    // used, as for every static the game gives no rule).
    bool (*staticMouse)(CGUIStatic& s, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) = nullptr;
    // Slots: the game's own drawing of a slot by its id (true when it drew; false: the sprite's
    // first frame), and its reaction to a mouse message.
    bool (*drawSlot)(CGUISlot& s) = nullptr;
    void (*slotMouse)(CGUISlot& s, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) = nullptr;
};
extern GuiGameHooks g_GuiGameHooks;
