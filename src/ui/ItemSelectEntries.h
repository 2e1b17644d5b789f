#pragma once
// The item select box (dialog 50526) shows the entries a selection-box item offers; its grid,
// its hover and its scroll range all count the same filled entries.
#include "ui/WindowItemRecords.h"

// Entries with an item id above 0 among the box's records.
int CountFilledItemSelectEntries();
