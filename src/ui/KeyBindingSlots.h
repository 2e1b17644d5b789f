#pragma once
// The slots of the key-configuration window (60006-60191): a left click takes the value a slot
// shows onto the mouse or puts the held one there, a right click clears a key's binding. The
// bindings are g_KeyConfig's table, edited in place.

// The table entry a slot shows (0-170), -1 for an id without one.
int KeyBindingEntry(int controlId);
// Whether the id is one the key window's slots react to at all.
bool IsKeyBindingSlot(int controlId);
void KeyBindingLeftClick(int controlId);
void KeyBindingRightClick(int controlId);
