#pragma once
// The small windows' buttons: the selection list's equip and clear buttons (800108, 800109),
// the menu bar's album button (29124), the guild list's information button (14462) and the
// limited-edition window's category combo (70142).

// 800108 (equip) or 800109 (clear): the selected entry's request 929 unless the delay runs;
// the buttons swap and the delay starts again.
void OnSelectionListButton(bool equip);

// 29124: the album opened when closed and closed when open, unless the TraGr event, a running
// Vaded Ezo or the Duder Avoruv Eva ground (or a preview) keeps it shut.
void ToggleSeanceAlbum();

// 14462: the card of the guild selected in the guild list; asked of the messenger (3114) unless
// it is the card on hand, which is shown at once.
void ShowSelectedGuildInfo();

// 70142: the limited-edition window shows the chosen category: its contents in list 70141, its
// name, remaining count and price in statics 70143-70145, and the pager moves to it.
void RefreshLimitedEditionCategory();
