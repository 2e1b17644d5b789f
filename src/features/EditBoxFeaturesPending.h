#pragma once
// TODO(features): the cash shop and the WhisperOfMonster event replace these; the edit box
// only reads them.

// The cash shop's window state byte: 2 while the shop window takes the keyboard.
extern int g_nCashShopWindowState;
// The event's waiting maps (theme 103, stages 1-3) and battle maps (theme 103, stages 11-15).
bool IsWhisperOfMonsterLobby(int theme, int stage);
bool IsWhisperOfMonsterField(int theme, int stage);
