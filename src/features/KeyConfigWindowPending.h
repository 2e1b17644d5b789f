#pragma once
// TODO(features): the key configuration window's binding operations replace these. Until the
// window is built each call is recorded (FeatureCallsPending) with its slot where it takes one.

// The slot redrawn with its current binding: an action-key slot, or one of the other page.
void RefreshActionSlotPending(int slot);
void RefreshPrintSlotPending(int slot);
// Every slot loses its key.
void ClearAllBindingsPending();
// The default table loaded into the action-key page; for the other page it is first copied
// over the current table, then loaded.
void LoadDefaultActionBindingsPending();
void LoadDefaultPrintBindingsPending();
