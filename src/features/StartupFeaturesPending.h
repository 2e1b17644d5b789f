#pragma once
// TODO(features): the panels and event windows replace these.

// The monster dictionary from its .etb file; result not used.
bool LoadMonsterDictionary(const char16_t* path);
// Copies the records of the pocket-info table into the pocket item table.
void InitPocketItemTable();
