#pragma once
// The buff bar's rule for using a buff item.

// False (after the refusal message) when a kind-47 buff item in slot 0-71 of inventory
// page 3 is weaker than or as strong as a buff of that kind already shown.
bool CanUseBuffItem(int slot);
