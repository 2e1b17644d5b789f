// The window-mode records' layouts on the item-process window: a window missing one of its
// seventeen controls leaves a record untouched; a layout moves the controls it names once and
// the record keeps the places; the registration leaves the last kind-1 mode's places.
#include <gtest/gtest.h>

#include <utility>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/CWindowMode.h"

namespace {

// Dialog 800000 with its controls, all at (1, 1) except the one left out.
void BuildItemDialog(CGUIDialog& d, int missing = 0) {
    // The default of 0 matches no id and gives a complete window: three buttons, a combo box,
    // seven slots and six statics. As everything starts at (1, 1), a control still there was not
    // moved by a layout.
    d.m_nID = 800000;
    d.m_x = 250, d.m_y = 150;
    for (int id = 800014; id <= 800016; ++id)
        if (id != missing) d.AddButton(id, 1, 1, nullptr, 0, true);
    if (missing != 800017) d.AddComboBox(800017, 1, 1, 230, 15, nullptr, 0, 0);
    for (int id = 800001; id <= 800007; ++id)
        if (id != missing) d.AddSlot(id, 1, 1, 0, 34, 34, true);
    for (int id = 800008; id <= 800013; ++id)
        if (id != missing) d.AddStatic(id, 1, 1, nullptr, 0, true);
}

// Gives (-999, -999) for a missing control, which no expected place equals.
std::pair<int, int> At(CGUIDialog& d, int id) {
    const CGUIControl* c = d.FindControl(id);
    return c ? std::pair{c->m_x, c->m_y} : std::pair{-999, -999};
}

}  // namespace

TEST(ItemDialogLayout, AWindowWithoutAnyOfItsControlsLeavesTheRecordAlone) {
    // The first and last slot, static and button and the combo box, so a check that stops one id
    // short in a range is caught.
    for (int missing : {800001, 800007, 800008, 800013, 800014, 800016, 800017}) {
        CGUIDialog d;
        BuildItemDialog(d, missing);
        EXPECT_FALSE(IsItemDialogComplete(d)) << missing;
        CWindowMode r;
        r.Init(d, 500013, 13);
        // -1 and 1 are what the record held before Init. A complete window would have given 500013
        // and 13, and 800009 would stand at (60, 167).
        EXPECT_EQ(r.m_nModeId, -1) << missing;
        EXPECT_EQ(r.m_nLayout, 1) << missing;
        EXPECT_EQ(At(d, 800009), (std::pair{1, 1})) << missing;
    }
    CGUIDialog whole;
    BuildItemDialog(whole);
    EXPECT_TRUE(IsItemDialogComplete(whole));
}

TEST(ItemDialogLayout, ALayoutMovesWhatItNamesAndTheRecordKeepsThePlaces) {
    struct Case {
        int kind;
        // Slots count from 1, so slot1 is 800001, but statics count from 800008 as 0: static1 is
        // 800009 and static4 is 800012. A {1, 1} means that the kind does not name that control.
        std::pair<int, int> start, cancel, close, slot1, slot2, static1, static4, combo;
    } cases[] = {
        {13, {43, 344}, {101, 344}, {158, 344}, {45, 193}, {175, 193}, {60, 167}, {1, 1}, {1, 1}},
        {1, {69, 344}, {1, 1}, {135, 344}, {110, 210}, {1, 1}, {125, 263}, {1, 1}, {1, 1}},
        {4, {43, 344}, {101, 344}, {158, 344}, {50, 207}, {108, 150}, {66, 188}, {125, 257}, {1, 1}},
        {10, {43, 344}, {101, 344}, {158, 344}, {111, 257}, {41, 193}, {124, 299}, {126, 168}, {1, 1}},
        {11, {43, 344}, {101, 344}, {158, 344}, {110, 210}, {1, 1}, {125, 263}, {1, 1}, {5, 288}},
        {14, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},  // no such kind
    };
    for (const Case& c : cases) {
        CGUIDialog d;
        BuildItemDialog(d);
        // Must come before Init, which copies the flag into m_bOpen.
        d.SetVisible(true);
        CWindowMode r;
        r.Init(d, 500050, c.kind);
        EXPECT_EQ(r.m_nModeId, 500050);
        EXPECT_EQ(r.m_nLayout, c.kind);
        EXPECT_EQ(r.m_bOpen, 1) << "the window's visible flag";
        EXPECT_EQ(At(d, 800014), c.start) << c.kind;
        EXPECT_EQ(At(d, 800015), c.cancel) << c.kind;
        EXPECT_EQ(At(d, 800016), c.close) << c.kind;
        EXPECT_EQ(At(d, 800001), c.slot1) << c.kind;
        EXPECT_EQ(At(d, 800002), c.slot2) << c.kind;
        EXPECT_EQ(At(d, 800009), c.static1) << c.kind;
        EXPECT_EQ(At(d, 800012), c.static4) << c.kind;
        EXPECT_EQ(At(d, 800017), c.combo) << c.kind;
        EXPECT_EQ(At(d, 800008), (std::pair{1, 1})) << "800008 is never placed";
        // Kind 14 stores its id and layout but places nothing, so its record has no places to
        // compare with the controls.
        if (c.kind >= 1 && c.kind <= 13) {
            EXPECT_EQ((std::pair{r.m_aptSlot[0].x, r.m_aptSlot[0].y}), c.slot1) << c.kind;
            EXPECT_EQ((std::pair{r.m_aptButton[0].x, r.m_aptButton[0].y}), c.start) << c.kind;
        }
    }
}

// Both records lay out one window, so their order matters: a control ends where the last kind
// naming it put it. 800001 goes to (45, 193) and then (110, 210), while 800002 stays at kind 13's
// place.
TEST(ItemDialogLayout, EveryLaterModeMovesTheSharedControlsAgain) {
    CGUIDialog d;
    BuildItemDialog(d);
    CWindowMode combine, heal;
    combine.Init(d, 500013, 13);
    heal.Init(d, 500079, 1);
    // The window shows the last mode's places; the first record keeps its own.
    EXPECT_EQ(At(d, 800001), (std::pair{110, 210}));
    EXPECT_EQ(At(d, 800002), (std::pair{175, 193})) << "kind 1 does not name a second slot";
    EXPECT_EQ(At(d, 800015), (std::pair{101, 344})) << "nor the cancel button";
    EXPECT_EQ(combine.m_aptSlot[0].x, 45);
    EXPECT_EQ(combine.m_aptSlot[2].y, 263);
    EXPECT_EQ(combine.m_aptStatic[2].x, 110);
    // The window's second slot stands at x 175, but the record does not take over places left by
    // an earlier mode.
    EXPECT_EQ(heal.m_aptSlot[1].x, 0) << "a record keeps only what its layout names";
}
