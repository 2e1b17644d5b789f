#pragma once
// TODO(protocol): the field-server protocol replaces this.

// Per-frame upkeep of the field connection (status reports while in the stage).
void NetworkUpkeep();
// Reads the user's option values into the option globals.
void LoadOptinData();
void SaveTcpTrafficStats();
