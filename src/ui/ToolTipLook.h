#pragma once
// The lines of the look items of the item tooltip: hair styles, skin tones, eyes and the single
// item 9800006.
struct ItemTipCall;

// Hair 9010000-9109999 and skin 9000001-9000099: the title only; the main box is never compared.
void AddHairSkinLines(ItemTipCall& call);
// Item 9800006: one fixed green text.
void AddItem9800006Lines(ItemTipCall& call);
// Eyes 9110000-9209999: the title only.
void AddEyeLines(ItemTipCall& call);
