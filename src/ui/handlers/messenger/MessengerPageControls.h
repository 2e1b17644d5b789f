#pragma once
// The controls a page of the messenger window (dialog 71300) makes for itself: temporary, each
// with its picture from the GUI sprite table and sized to it, so that the next page's build
// takes them away again and a page built twice stands once.
#include <initializer_list>

class CGUIDialog;

// A button or radio button of a page: its id, its place and its picture's file.
struct MessengerPageControl {
    int id, x, y;
    const char16_t* file;
};

// The page's buttons, temporary, each with its picture.
void AddMessengerPageButtons(CGUIDialog& d, std::initializer_list<MessengerPageControl> buttons);
// The page's radio buttons of one group, temporary, each with its picture; the one of
// `checkedId` checked.
void AddMessengerPageRadios(CGUIDialog& d, int group, std::initializer_list<MessengerPageControl> radios, int checkedId);
// The friends page: the earlier page's temporary controls taken away, then its bottom buttons,
// the list's sort tabs (the first checked) and the list's static.
void BuildMessengerFriendsPage(CGUIDialog& d);
