#pragma once
// TODO(gui): the chat window's place (dialog 20000) for the system message lists; there is
// none until the chat window is built, so nothing is measured against it.

// The chat window's top edge and width; false while it does not exist.
bool GetChatWindowPlacePending(int& top, int& width);
// Marks the chat window to be brought to the front in the next drawing pass.
void BringChatWindowToFrontPending();
// Tests: a chat window of this place (exists = false removes it) and the marks made so far.
void SetChatWindowPlacePending(bool exists, int top, int width);
int ChatWindowFrontMarksPending();

// The local character's name, which a chat-log double click does not whisper to.
const char16_t* LocalCharacterNamePending();
void SetLocalCharacterNamePending(const char16_t* name);
// A whisper begun from a chat-log line: the chat window's target, label 22009, whisper mode,
// tab checks and the chat input's focus. Tests read the last target (empty: none).
void BeginWhisperPending(const char16_t* name);
const char16_t* LastWhisperTargetPending();
void ClearWhisperTargetPending();
