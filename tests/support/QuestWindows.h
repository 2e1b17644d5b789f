#pragma once
// The two quest windows' controls as the game lays them out, on dialogs the caller owns, and the
// quest state the trees read put back to its start. Shared by the tree's tests, its benchmark and
// its fuzz target (no test framework here).
#include <cstddef>
#include <string>

class CGUIDialog;
class CGUIListBoxTree;

namespace fixture {

// Tree 15352 at (17, 69), the detail statics 15341 (at 20, 410, 300 wide), 15342 and 15344 and
// the reward slots 15354, 15355 on dialog 15335; null when a control cannot be added.
CGUIListBoxTree* AddQuestListWindowControls(CGUIDialog* d);
// Tree 16007 at (14, 70) and the detail static 16008 on dialog 16000; null on failure.
CGUIListBoxTree* AddQuestWindowControls(CGUIDialog* d);
// Checks one tab radio of a quest window (the others of that window unchecked), adding the tabs
// sizeless the first time so that they take no presses meant for the tree. False on failure.
bool CheckQuestTab(CGUIDialog* d, int radio);
// Every quest global the trees read or write back to its start, and no script provider.
void ResetQuestState();
// The same, but the script state is kept: a fuzz target's one state serves every input (an
// input sets only the answers of its fake scripts), where opening one per input was half of it.
void ResetQuestStateKeepingScripts();
// Copies a text into a fixed record field, cut to fit with its terminator.
void CopyRecordText(char16_t* out, size_t cap, const std::u16string& text);

}  // namespace fixture
