#pragma once
// Writes the interface layout (the game-info panel's place, the chat-show flag, the chat
// window's sizes and the chat-tab table) to ./UserData/GameUISetting.ini, one key at a time;
// the loader of ui/events/windows/UISetting.h reads it back at the next start.
void SaveGameUISetting();
