#pragma once
// The lines of the face costume items of the item tooltip.
struct ItemTipCall;

// Faces 8710000-8799999: seven stats, the enhancement lines, the notes of listed faces.
void AddFaceLines(ItemTipCall& call);
// Second faces 9410000-9509999: seven stats and the notes of item 9419003.
void AddSecondFaceLines(ItemTipCall& call);
