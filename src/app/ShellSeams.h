#pragma once
// Registers the shell's rules with the engine seams: the dialog layout that a device reset
// for a new resolution applies, and the resolution the stage's leave puts back. Start-up calls
// it first; so do the shell's test fixtures.
void RegisterShellSeams();
