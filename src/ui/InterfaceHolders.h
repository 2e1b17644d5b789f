#pragma once
// The interface's own sprite and object holders, released at shutdown: the dialog and quest
// sprites, the skill icons and the single holders the interface windows load for themselves.
void ReleaseInterfaceHolders();
