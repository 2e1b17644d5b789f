#pragma once
#include <cstdint>

#include "gui/HoverInfo.h"
// What the toolkit keeps about its own events for the whole interface: the tooltip hover
// records, the interface flags the controls read, the dialog lookup by id, and the two places
// where the game takes part (its event handler and its settings save), registered at start-up.
class CGUIControl;
class CGUIDialog;
// The same callback type the dialogs keep.
using GuiEventCallback = void (*)(int event, int controlId, CGUIControl* control);

// The skill id of the skill slot or row under the mouse (-1 none), for the skill tooltip.
extern int g_nHoverSkillId;

// The key-configuration window and one of the event panels are open (the message box then sits
// at the bottom centre of the screen whatever its caller asked; a server notice waits as a
// question while an event panel is open). Closing an event panel clears its flag. The key
// window's flag is the stage's, which the stage points here (null: never open).
extern const uint8_t* g_pKeyConfigOpenFlag;
inline bool KeyConfigWindowOpen() { return g_pKeyConfigOpenFlag && *g_pKeyConfigOpenFlag; }
extern bool g_bEventPanelOpen;

// Toggled by the event handlers: while set the GUI manager swallows mouse input.
extern bool g_bInterfaceLock;
// The ChatShow option of the interface settings (on by default).
extern bool g_bChatShow;
// Raised on the special map of theme 77: no control shows a hover look.
extern bool g_bMapModeNoHover;

// A dialog of the game by id, searched in the GUI manager's lists; null when none.
CGUIDialog* FindGameDialog(int id);

// The game's event handler, reached by the dialogs the toolkit builds itself (the message box)
// through GameEvent, which passes each event on when it comes (so the order of start-up does
// not matter) and drops it while no handler is registered.
void SetGameEventHandler(GuiEventCallback handler);
void GameEvent(int event, int controlId, CGUIControl* control);

// Writes the interface layout when a dialog is dropped after a drag; nothing until the game
// registers its settings writer.
void SetInterfaceSettingsWriter(void (*write)());
void WriteInterfaceSettings();
