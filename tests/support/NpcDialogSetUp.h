#pragma once
// The NPC dialog for the tests that talk to NPCs: built by the game's dialog builder, listed in
// the GUI manager like the game's, on a 450 x 340 background of our sprite writer when no test
// filled that slot (black, so only what the dialog holds shows; its speech static is 280 wide),
// and taken down again.

namespace fixture {

constexpr int kNpcDialogW = 450, kNpcDialogH = 340;
// Its kept controls: the close button, four statics, four reward slots, the buttons 49188 and
// 16014 and, last, the speech static; the script buttons follow them.
constexpr int kNpcDialogFixedControls = 12;

// Builds it once (again after DestroyNpcDialog).
void BuildNpcDialog();
// Draws it as the game does (its statics through the game's drawings, as the shell registers
// them), the hook put back after.
void RenderNpcDialog();
// Out of the manager, no controls, hidden; the background slot emptied when BuildNpcDialog filled it.
void DestroyNpcDialog();

}  // namespace fixture
