#pragma once
// The chat target menu's six targets (22002, 22003, 22005-22008) and the dispatcher's rows of
// the chat and whisper handlers of this folder.
class CGUIControl;

// Mode 0 all, 1 guild, 2 party, 4 alliance, 5 master, 6 system.
void SelectChatTarget(int mode);

void OnChatTargetEvent(int event, int controlId, CGUIControl*& control);
