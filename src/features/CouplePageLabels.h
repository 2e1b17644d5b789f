#pragma once
// The words over the couple page's values (dialog 71300): each a static of the page's own,
// centred on the line above the value it names, its text from the string table. The page adds
// them with its buttons, so they go wherever another page takes the buttons away.
struct CouplePageLabel {
    int id;      // the static
    int x, y;    // in the window: the centre of its line's top
    int textId;  // its word
};

// Over the partner's number (71433) and job (71434) under the portraits, the two times (71437:
// when the partner was last seen, 71438: the bind) and the kind (71435). The second name (71436)
// has none: most records leave it empty, and a word over an empty place would name nothing.
inline constexpr CouplePageLabel kCouplePageLabels[] = {
    {71428, 122, 224, 160214}, {71429, 249, 224, 160215}, {71444, 140, 254, 160217},
    {71445, 310, 254, 160218}, {71441, 122, 286, 160216},
};
