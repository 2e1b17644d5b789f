#pragma once
// What the handlers of these windows share: a window by id.

class CGUIDialog;

// The dialog the manager holds under the id; without one a detached empty dialog, so that a
// handler of a window not built yet changes nothing that is drawn.
CGUIDialog& GameWindow(int id);
