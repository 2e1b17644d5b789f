#pragma once
// TODO(features): the panels and event windows replace these.

// Monster dictionary and world map data from their .etb files; results not used.
bool LoadMonsterDictionary(const char16_t* path);
bool LoadWorldMapData(const char16_t* path);
// Copies the records of the pocket-info table into the pocket item table.
void InitPocketItemTable();
