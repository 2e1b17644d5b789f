#pragma once
// The mark drawn over an item of the seven marked id ranges: 0-6, or -1 for any other item.
int GetItemMarkIndex(int itemId);
