#pragma once
// The recycle window's opening and category filter, and the remote auction search with its
// two page buttons.

// NPC button 49325: the list asked for (766), the window shown at (300, 150) with its
// categories, the inventory and its side panel put away.
void OpenRecycleWindow();
// Combo 70760: the received entries of the chosen category shown (11000 asks the server).
void FilterRecycleList();
// 70784 (through its check), 70794: the remote search 901 with the access item's place.
void SearchRemoteAuction();
// 70780, 70781: the remote results' pages (ten rows each, at most 20).
void NextRemoteAuctionPage();
void PrevRemoteAuctionPage();
