#pragma once
// Registers the shell's rules with the engine seams: the dialog layout that a device reset
// for a new resolution applies. Start-up calls it first; so do the shell's test fixtures.
void RegisterShellSeams();
