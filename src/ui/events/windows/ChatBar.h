#pragma once
// The chat window's target button and target list (22000) and its show filter (22100).

class CGUIControl;

// Button 22001: the target list shown or hidden, unless a window that owns the chat is open
// or the player is on the league arena.
void ToggleChatTargetList();
// Radio 22004: whisper mode, and the name asked in box 1043034.
void AskWhisperTarget();

// The dispatcher's handler of these controls.
void OnChatBarEvent(int event, int controlId, CGUIControl*& control);
