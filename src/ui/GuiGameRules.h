#pragma once
// Hands the toolkit the game's rules: the event handler, the settings writer and the rows and
// hooks by which the game's windows change what particular controls do. Called once at
// start-up before the interface is built (and by the tests of those rules); calling it again
// sets the same rules.
void RegisterGuiGameRules();

// The part that fills the toolkit's hooks (gui/GuiGameHooks.h).
void RegisterGuiGameHooks();
