#pragma once
// TODO(ui): the interface's holders replace this: the release of the interface's, cursors' and
// features' sprite, motion and object holders at shutdown.
void ReleaseInterfaceHolders();
