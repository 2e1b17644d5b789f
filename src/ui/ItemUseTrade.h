#pragma once
// The grids beside the inventory that act on a press: the own trade offer 25005, grid 70564
// of dialog 70563, the preview grid 70931 and the list grid 71612.
class CGUIInvenListBox;

bool TradeOfferGridPress(CGUIInvenListBox& grid);
bool Grid70564Press(CGUIInvenListBox& grid);
bool Grid70564DoubleClick(CGUIInvenListBox& grid);
bool PreviewGridPress(CGUIInvenListBox& grid);
bool ListGrid71612Press(CGUIInvenListBox& grid);

// The feature's table of 80 values that grid 70564's double click reads (set entries may be
// chosen). TODO(features): kept by its feature.
extern int g_an70564Entries[80];
// The item ids of the preview grid 70931. TODO(features): kept by dialog 70928.
extern int g_anPreviewGridIds[64];
extern int g_nPreviewGridCount;
// The item records dialog 71605 lists: a page of 72. TODO(game): kept by the local player state.
struct _ITEM_INFO;
extern _ITEM_INFO g_a71605List[72];
extern int g_n71605Count;
