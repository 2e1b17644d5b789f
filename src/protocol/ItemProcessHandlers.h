#pragma once
// The field messages that answer the item-processing windows.
struct PKT_SC_733;
struct PKT_SC_410;
struct PKT_SC_466;
struct PKT_SC_492;
struct PKT_SC_569;
struct PKT_SC_571;

void OnProcessResult(const PKT_SC_733& r);
void OnProcessResult410(const PKT_SC_410& r);
void OnProcessResult466(const PKT_SC_466& r);
void OnProcessRefused(const PKT_SC_492& r);
void OnProcessResult569(const PKT_SC_569& r);
void OnProcessResult571(const PKT_SC_571& r);
// The inventory window's tab (1 or 2) selected by a click of its radio button, with its sound,
// unless it is hidden or the tab is selected already.
void SelectResultTab(int tab);
