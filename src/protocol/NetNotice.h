#pragma once
// The game message box for code off the main thread (the connect thread): the box and what
// it touches belong to the main thread, so a box asked for elsewhere is queued and shown
// when the main thread's message loop reaches it. On the main thread it shows at once.
#include <string>

// Creates the window the notices travel through (main thread, before the worker starts).
void PrepareNetNotices();
void PostGameMessageBox(std::u16string text, int kind);
// Shows every queued box (main thread); the count shown.
int RunNetNotices();
// Boxes queued and not shown yet.
int PendingNetNotices();
