#pragma once
// The WhisperOfMonster event's map tests, asked all over the client to change its rules there.

// The event's waiting maps (theme 103, stages 1-3) and battle maps (theme 103, stages 11-15).
bool IsWhisperOfMonsterLobby(int theme, int stage);
bool IsWhisperOfMonsterField(int theme, int stage);
// Where the entry icon is not offered.
bool IsWhisperIconHiddenMap();
