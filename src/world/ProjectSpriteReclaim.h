#pragma once
// The pass over project sprite list 0 (pets), 1 (toys) or 2 (Seance spirits): the entries no
// active, shown object of the list's pool uses are cleared.
void ReclaimProjectSprites(int list);
