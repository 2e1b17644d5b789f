#pragma once
// Whispers started from the guild window's lists, the whisper-name box and the minimap lists,
// the chat target's reset, and the chat list rebuilt for the checked tab boxes.
class CGUIControl;

// 14431, 14451 and 14952: a whisper to the name of the selected row of the button's list.
void WhisperFromGuildList(int buttonId, CGUIControl* button);
// 37066: the typed name (at most 40 characters) becomes the whisper target; a name of fewer
// than two characters gives notice 1022005 and false (the box stays).
bool WhisperToTypedName();
// Leaves whisper mode: the name box's edit removed, label 22009 emptied, mode 0, tab row 0.
void ResetChatTarget();
// 28021 and 28025: a whisper to the player picked in the minimap lists.
void OnMinimapWhisper();
// The chat list 20002 rebuilt from the history for the checked tab boxes 22101-22107.
void RefreshChatFilter();
