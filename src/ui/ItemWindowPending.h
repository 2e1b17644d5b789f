#pragma once
// TODO(ui): the GUI handler's item window, least until the handlers that open it are built:
// the opens are counted with the last control or item id.
void OpenItemWindow(int code);
extern int g_nItemWindowOpens, g_nLastItemWindowCode;
