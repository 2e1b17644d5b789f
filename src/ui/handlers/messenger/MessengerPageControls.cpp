/*
 * Adds buttons and radio buttons to a messenger page from short tables of id, position and picture
 * file, and builds the friends page out of them. The page build first removes the temporary
 * controls, then adds its own.
 */
#include "ui/handlers/messenger/MessengerPageControls.h"

#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

void AddMessengerPageButtons(CGUIDialog& d, std::initializer_list<MessengerPageControl> buttons) {
    for (const MessengerPageControl& b : buttons) d.AddButton(b.id, b.x, b.y, DialogSprite(b.file), 0, false);
}

void AddMessengerPageRadios(CGUIDialog& d, int group, std::initializer_list<MessengerPageControl> radios, int checkedId) {
    // The comparison picks the checked button, so a checkedId that matches no entry leaves the
    // group with none checked.
    for (const MessengerPageControl& r : radios)
        d.AddRadioButton(r.id, group, r.x, r.y, DialogSprite(r.file), 0, false, r.id == checkedId);
}

void BuildMessengerFriendsPage(CGUIDialog& d) {
    d.RemoveTempControls();
    AddMessengerPageButtons(d, {{71310, 90, 346, u"btn_whisper.spr"},
                                {71311, 162, 346, u"btn_msg_fridel.spr"},
                                {71328, 235, 346, u"btn_msg_fricall_croom.spr"},
                                {71417, 310, 346, u"btn_block_ok.spr"},
                                {71313, 10, 330, u"btn_exchange_flist.spr"}});
    // Group 2 ties the four sort tabs together, and 71316, the first, starts checked.
    AddMessengerPageRadios(d, 2,
                           {{71316, 25, 63, u"radio_sort_1a.spr"},
                            {71317, 110, 63, u"radio_sort_1b.spr"},
                            {71318, 230, 63, u"radio_sort_1c.spr"},
                            {71319, 356, 63, u"radio_sort_1d.spr"}},
                           71316);
    d.AddStatic(71329, 0, 0, nullptr, 0, false);
}
