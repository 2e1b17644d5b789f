#pragma once
// The GUI sprite table: one sprite per GUI sprite number, alive for the whole run and filled
// at start-up (LoadRegistrySprite). The numbers are what the loading code and the dialogs agree on.
#include <cstdint>
#include <span>

class jSprite;

constexpr int kGUISpriteCount = 1122;
constexpr int kQuestUISpriteCount = 23;
constexpr int kQuestSpriteNameChars = 64;  // the bare name in the quest sprites' failure text

// GUI sprite numbers the toolkit itself draws with.
enum : int {
    GUI_SPRITE_IME = 0,                 // "ime_Renewal.spr": the IME's candidate list and bar
    GUI_SPRITE_BTN_CANCEL = 186,        // "btn_Cancel.spr"
    GUI_SPRITE_DIALOG_MESSAGE = 260,    // "Dialog_Message.spr": the message box's frames
    GUI_SPRITE_BTN_OK = 261,            // "btn_ok.spr"
    GUI_SPRITE_BTN_CASHSHOP_MSG = 263,  // "btn_CashshopMessage.spr"
    GUI_SPRITE_BTN_OK3 = 540,           // "btn_ok3.spr"
    GUI_SPRITE_BTN_YES = 644,           // "btn_Yes.spr"
    GUI_SPRITE_BTN_NO = 645,            // "btn_No.spr"
};

extern jSprite g_GUISprites[kGUISpriteCount];

// The sprite of a number when it holds frames; null for an empty slot or a number outside the
// table, so that a caller keeps its own look when a file failed to load.
jSprite* GetGUISprite(int number);
// The message box's frames (number 260).
jSprite* GetMessageBoxSprite();

// The quest, letter-quest and daily-mission windows' sprites (the quest tree draws from them).
extern jSprite g_QuestUISprites[kQuestUISpriteCount];

// One registration: a slot and the bare file name the resource path table finds.
struct GuiSpriteSlot {
    int16_t id;
    const char16_t* file;
};
// The slots of the shared start-up, in load order (821 twice).
std::span<const GuiSpriteSlot> CommonUISpriteSlots();
// The in-game dialogs' slots by id, without the messenger's (slot 240 holds the file of every
// edition but ORX; kOrxCashCloseFile is that edition's).
std::span<const GuiSpriteSlot> DialogSpriteSlots();
constexpr int kCashCloseSlot = 240;
// "chatBalloon_Renewal.spr": the speech balloons' pieces (frames 5-34) and the small bubbles.
constexpr int kChatBalloonSlot = 280;
// "radio_6a.spr" to "radio_6d.spr": the warehouse's four page tabs, in slots 274-277.
constexpr int kWarehouseTabSlot = 274;
constexpr const char16_t* kOrxCashCloseFile = u"cash_close1_orx.spr";
// The slots the feature objects' own loaders fill: the card album's 456-494, the soul windows'
// 592-611, the pocket window's 764-765 and the taehwa link information's 1085-1088.
std::span<const GuiSpriteSlot> FeatureSpriteSlots();
// The minimap, chat and messenger windows' twenty slots, in load order.
std::span<const GuiSpriteSlot> MessengerSpriteSlots();
// The quest windows' 21 slots, in load order.
std::span<const GuiSpriteSlot> QuestUISpriteSlots();

// Loads a file found by the resource path table into a slot of g_QuestUISprites and lets
// waiting messages through; a file that does not open is "OpenFail[%s]" to game masters.
bool LoadGuiSprite2(int id, const char16_t* file);
