#pragma once
// The interface hiding of the game master's Ctrl+F10: the quest helper leaves the screen while
// it is on and comes back to its place when it is switched off.

// Set while the hiding keeps the quest helper off the screen.
extern bool g_bInterfaceHidden;

// On: hides both forms of the quest helper (16053, 16060). Off: unless the player folded the
// helper away with its own toggle, shows the open form at its place again. Nothing on the
// league arena, whose panels the league keeps.
void ApplyInterfaceHiding(bool on);
