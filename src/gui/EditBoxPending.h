#pragma once
// TODO(gui): the multi-column name list 14701 of the emoticon key settings comes with the game
// lists.

// The name list 14701: its scroll position, its rows, the shortcut test and the name cells
// (32 units each, two per row).
int NameListScrollPos();
int NameListRowCount();
// 1 for an empty text or a text no row uses as a shortcut (ignoring case), else 0.
int NameListIsNameFree(const char16_t* text);
// Writes the name cell (row, column 0-1) of an existing row; false for any other cell.
bool NameListSetName(int row, int column, const char16_t* text);
// Tests: a list of rows with these shortcuts, scrolled to scrollPos, and the cells written.
void SetNameListPending(int rows, int scrollPos, const char16_t* shortcut);
const char16_t* NameListName(int row, int column);
