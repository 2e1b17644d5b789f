#pragma once
// The grids beside the inventory that act on a press: the own trade offer 25005, grid 70564
// of dialog 70563, the preview grid 70931 and the list grid 71612.
class CGUIInvenListBox;

bool TradeOfferGridPress(CGUIInvenListBox& grid);
bool Grid70564Press(CGUIInvenListBox& grid);
bool Grid70564DoubleClick(CGUIInvenListBox& grid);
bool PreviewGridPress(CGUIInvenListBox& grid);
bool ListGrid71612Press(CGUIInvenListBox& grid);

// The table of 80 values of the feature behind dialog 70563 that grid 70564's double click reads
// (set entries may be chosen). No message or step names what sets an entry, so none is set.
extern int g_an70564Entries[80];
// The item ids of the look-change window's preview grid 70931 (dialog 70928); its closing
// empties them. No message or step names what fills the list, so it stays empty.
extern int g_anPreviewGridIds[64];
extern int g_nPreviewGridCount;
// The item records dialog 71605 lists, a page of 72: the appearance window's choices and the
// look shop's candidates fill it.
struct _ITEM_INFO;
extern _ITEM_INFO g_a71605List[72];
extern int g_n71605Count;
