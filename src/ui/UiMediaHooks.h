#pragma once
// Registers what the engine's media asks of the interface: the chat window the system
// message lists make room for, and the windows the game cursor keeps out of. Called at
// start-up.
void RegisterUiMediaHooks();
