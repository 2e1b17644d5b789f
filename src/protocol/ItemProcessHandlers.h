#pragma once
// The field messages that answer the item-processing windows.
struct PKT_SC_733;

void OnProcessResult(const PKT_SC_733& r);
