#pragma once
// The chat-room password rule: what the room options accept before a room is made or changed.

// Non-zero when the text is a room password: one to four digits 0-9 and nothing else.
int CheckRoomPasswordText(const char16_t* text);
