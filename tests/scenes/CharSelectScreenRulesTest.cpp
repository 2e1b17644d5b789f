/*
 * Checks the rules of the character-select screens as plain functions, without a scene, a device
 * or a connection. Most tests walk a table of inputs and expected results and print the failing
 * input. Several functions answer through reference arguments, and some leave these untouched when
 * they have no value to give, so the order of calls matters in the job range and picture height
 * tests. The item and button tables are checked in both directions, from job or body to id and
 * from id back.
 */
#include "scenes/CharSelectScreenRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Forward the path runs 0, 1, 4, 2, 3, 5 and back to 4, and backward from 5 it runs 3, 2, 4, 1, 0.
// So 4 is both the hub before 2 and the return from 5. The result -1 means there is no next
// sub-screen, as for going back from 0 or for an unknown number.
TEST(CharSelectScreenRules, FadedPanelsLeadToTheNextSubScreen) {
    const struct {
        int from;
        bool back;
        int to;
    } cases[] = {{0, false, 1}, {0, true, -1}, {1, false, 4}, {1, true, 0}, {4, false, 2}, {4, true, 1},
                 {2, false, 3}, {2, true, 4},  {3, false, 5}, {3, true, 2}, {5, false, 4}, {5, true, 3},
                 {6, false, -1}, {-1, true, -1}};
    for (const auto& c : cases) EXPECT_EQ(NextSubScreen(c.from, c.back), c.to) << c.from << " back " << c.back;
}

TEST(CharSelectScreenRules, PanelRisesAndFallsSeventeenAStep) {
    float alpha = 0.0f;
    int steps = 0;
    // 255 / 17 is exactly 15 steps. A rising panel returns false throughout, even when it arrives
    // at the top.
    while (alpha < 255.0f) {
        EXPECT_FALSE(StepPanelAlpha(alpha, false));
        ++steps;
    }
    EXPECT_EQ(steps, 15);
    EXPECT_FALSE(StepPanelAlpha(alpha, false));
    EXPECT_EQ(alpha, 255.0f) << "held at 255";
    steps = 0;
    bool ended = false;
    while (!ended) {
        // The return value turns true in the very step that reaches 0, so the fifteenth call both
        // empties the panel and reports the end.
        ended = StepPanelAlpha(alpha, true);
        ++steps;
    }
    EXPECT_EQ(steps, 15);
    EXPECT_EQ(alpha, 0.0f);
    // A panel that is not a multiple of 17 away stops at the edge, not past it.
    alpha = 250.0f;
    // 250 + 17 would be 267 and is held at 255. Likewise 10 - 17 would be -7, is held at 0 and
    // counts as the end of the fall.
    StepPanelAlpha(alpha, false);
    EXPECT_EQ(alpha, 255.0f);
    alpha = 10.0f;
    EXPECT_TRUE(StepPanelAlpha(alpha, true));
    EXPECT_EQ(alpha, 0.0f);
}

TEST(CharSelectScreenRules, CaptionsByScreenAndFaction) {
    // Only screen 3 depends on the faction, with frame 3 or 4, so the screens after it are one
    // frame further on: 4 shows frame 5 and 5 shows frame 6. Frame -1 means no caption, for an
    // unknown faction or screen. Screen 3 also sets its caption higher, at 102.
    const struct {
        int screen, faction, frame, y;
    } cases[] = {{0, -1, 0, 162}, {1, -1, 1, 162}, {2, -1, 2, 162}, {3, 0, 3, 102}, {3, 1, 4, 102},
                 {3, 2, -1, 102}, {4, -1, 5, 162}, {5, -1, 6, 162}, {6, -1, -1, 162}};
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionFrame(c.screen, c.faction), c.frame) << c.screen << "/" << c.faction;
        EXPECT_EQ(CaptionY(c.screen), c.y) << c.screen;
    }
}

TEST(CharSelectScreenRules, DefaultChannelSkipsClosedAndNinetyPercent) {
    const struct {
        const char* what;
        // State, users and capacity in that order. Entries left out of a row are zero, which reads
        // as closed.
        ChannelLoad channels[9];
        int expected;
    } cases[] = {
        {"first open", {{1, 0, 100}}, 0},
        {"closed skipped", {{0, 0, 100}, {1, 10, 100}}, 1},
        {"state 2 is full", {{2, 0, 100}, {1, 10, 100}}, 1},
        {"exactly 90 % is full", {{1, 90, 100}, {1, 89, 100}}, 1},
        {"capacity 0 is full", {{1, 0, 0}, {1, 1, 100}}, 1},
        {"none of eight", {{0, 0, 0}, {2}, {1, 95, 100}, {0}, {0}, {0}, {0}, {1, 100, 100}, {1, 0, 100}}, -1},
        {"all closed", {}, -1},
    };
    // Nine channels are passed, but no more than the first eight are considered: in the row named
    // "none of eight" the ninth is open and empty, and the answer is still -1.
    for (const auto& c : cases) EXPECT_EQ(PickDefaultChannel(c.channels, 9), c.expected) << c.what;
    // A null list gives -1 as well, even with a count of 8.
    EXPECT_EQ(PickDefaultChannel(nullptr, 8), -1);
}

TEST(CharSelectScreenRules, DoubleClickClassesOfAChannel) {
    // The limit lies one user higher than for the default channel: 90 of 100 is still open here
    // and 91 is busy, while the default pick already skips 90. A capacity of 0 is busy, and state
    // 2 counts as closed.
    const struct {
        ChannelLoad c;
        ChannelClass expected;
    } cases[] = {{{0, 0, 100}, ChannelClass::Closed}, {{2, 0, 100}, ChannelClass::Closed},
                 {{1, 90, 100}, ChannelClass::Open},  {{1, 91, 100}, ChannelClass::Busy},
                 {{1, 0, 0}, ChannelClass::Busy},     {{1, 5, 100}, ChannelClass::Open}};
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyChannel(c.c), c.expected) << c.c.state << " " << c.c.users << "/" << c.c.capacity;
}

TEST(CharSelectScreenRules, JobTableOfBothFactions) {
    // Jobs 0 to 5 belong to faction 0 and jobs 6 to 10 to faction 1. The code is a number of its
    // own and does not follow the job's index: job 0 has code 3. Job 5 has a single weapon, so its
    // second item is 0.
    const struct {
        int job, faction, code, dress1, dress2, weapon1, weapon2, a, b;
    } cases[] = {
        {0, 0, 3, 8130011, 8130012, 8050012, 8060012, 170, 100},
        {1, 0, 1, 8110011, 8110012, 8010012, 8020012, 120, 130},
        {2, 0, 2, 8120011, 8120012, 8030012, 8040012, 110, 175},
        {3, 0, 4, 8140011, 8140012, 8070012, 8080012, 150, 125},
        {4, 0, 5, 8160011, 8160012, 7930012, 7940012, 155, 160},
        {5, 0, 11, 8150011, 8150012, 7910012, 0, 170, 100},
        {6, 1, 7, 18120601, 18120602, 18030601, 18080601, 170, 160},
        {7, 1, 8, 18130601, 18130602, 18050601, 18060601, 170, 160},
        {8, 1, 10, 18160601, 18160602, 17940601, 18010601, 170, 160},
        {9, 1, 6, 18110601, 18110602, 18020601, 18040601, 170, 160},
        {10, 1, 9, 18140601, 18140602, 18070601, 17950601, 170, 160},
    };
    for (const auto& c : cases) {
        const JobRow& r = GetJobRow(c.job);
        EXPECT_EQ(r.faction, c.faction) << c.job;
        EXPECT_EQ(r.code, c.code) << c.job;
        EXPECT_EQ(r.dress[0], c.dress1) << c.job;
        EXPECT_EQ(r.dress[1], c.dress2) << c.job;
        EXPECT_EQ(r.weapon[0], c.weapon1) << c.job;
        EXPECT_EQ(r.weapon[1], c.weapon2) << c.job;
        EXPECT_EQ(r.slideA, c.a) << c.job;
        EXPECT_EQ(r.slideB, c.b) << c.job;
    }
    EXPECT_STREQ(GetJobRow(0).preview, "Wizard");
    EXPECT_STREQ(GetJobRow(10).preview, "Berserker");
    // A job outside the table is clamped to the nearest end. Comparing addresses shows that the
    // very same row comes back, not a copy of it.
    EXPECT_EQ(&GetJobRow(-1), &GetJobRow(0));
    EXPECT_EQ(&GetJobRow(11), &GetJobRow(10));
}

TEST(CharSelectScreenRules, JobArrowsWrapInsideTheFaction) {
    int first = -1, current = -1, end = -1;
    // The end is exclusive: faction 0 covers jobs 0 to 5 and reports 6. The current value is the
    // job shown first, which is the last of the range and not the first.
    ASSERT_TRUE(JobRange(0, first, current, end));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(current, 5) << "faction 0 shows job 5 first";
    EXPECT_EQ(end, 6);
    // Stepping back from the first job lands on end - 1, here 5, and stepping on from 5 returns to
    // 0.
    EXPECT_EQ(PrevJob(0, first, end), 5);
    EXPECT_EQ(NextJob(5, first, end), 0);
    EXPECT_EQ(PrevJob(3, first, end), 2);
    EXPECT_EQ(NextJob(3, first, end), 4);
    ASSERT_TRUE(JobRange(1, first, current, end));
    EXPECT_EQ(current, 10);
    EXPECT_EQ(NextJob(10, first, end), 6);
    EXPECT_EQ(PrevJob(6, first, end), 10);
    // An unknown faction returns false and writes nothing, so the values of faction 1 from the
    // call before are still there.
    EXPECT_FALSE(JobRange(2, first, current, end));
    EXPECT_EQ(first, 6) << "another faction leaves the range";
    EXPECT_FALSE(JobRange(-1, first, current, end));
}

TEST(CharSelectScreenRules, PictureHeightsAndSidesByJob) {
    const struct {
        int job, y2, y1;
        bool swapped;
    } cases[] = {{0, 450, 450, false}, {1, 400, 450, false}, {2, 400, 450, true},  {3, 455, 430, true},
                 {4, 420, 470, true},  {5, 450, 450, false}, {6, 450, 450, false}, {7, 420, 470, false},
                 {8, 450, 450, false}, {9, 450, 450, false}, {10, 450, 450, false}};
    // In job order: jobs 2 and 6 show the heights of the job before them.
    int y2 = 0, y1 = 0;
    // The two heights live outside the loop and carry over from job to job. Job 2 is expected to
    // show 400 and 450 because job 1 set them, so the cases must stay in job order.
    for (const auto& c : cases) {
        JobPictureHeights(c.job, y2, y1);
        EXPECT_EQ(y2, c.y2) << c.job;
        EXPECT_EQ(y1, c.y1) << c.job;
        EXPECT_EQ(JobPicturesSwapped(c.job), c.swapped) << c.job;
    }
}

TEST(CharSelectScreenRules, WeaponButtonsByJobWithTheirDefault) {
    // The default is compared as an item, not as an index. For jobs 8, 9 and 10 it is the second
    // button's item, for the others the first's.
    const struct {
        int job, count, kind0, kind1, item0, item1, defaultItem;
        const char* sprite0;
    } cases[] = {
        {0, 2, 1531530, 1531531, 8050012, 8060012, 8050012, "Bttn_Wp_Wiz_1.spr"},
        {1, 2, 1531532, 1531533, 8010012, 8020012, 8010012, "Bttn_Wp_Warr_1.spr"},
        {2, 2, 1531534, 1531535, 8030012, 8040012, 8030012, "Bttn_Wp_Ass_1.spr"},
        {3, 2, 1531536, 1531537, 8070012, 8080012, 8070012, "Bttn_Wp_Bar_2.spr"},
        {4, 2, 1531538, 1531539, 7930012, 7940012, 7930012, "Bttn_Wp_Rang_1.spr"},
        {5, 1, 1531540, 0, 7910012, 0, 7910012, "Bttn_Wp_Gs_1.spr"},
        {6, 2, 1531541, 1531542, 18030601, 18080601, 18030601, "Bttn_Wp_Ass2_1.spr"},
        {7, 2, 1531543, 1531544, 18050601, 18060601, 18050601, "Bttn_Wp_Mg_1.spr"},
        {8, 2, 1531545, 1531546, 18010601, 17940601, 17940601, "Bttn_Wp_Je_1.spr"},
        {9, 2, 1531547, 1531548, 18040601, 18020601, 18020601, "Bttn_Wp_ML_2.spr"},
        {10, 2, 1531549, 1531550, 17950601, 18070601, 18070601, "Bttn_Wp_Ber_2.spr"},
    };
    std::set<int> kinds;
    for (const auto& c : cases) {
        const WeaponButtons& w = GetWeaponButtons(c.job);
        EXPECT_EQ(w.count, c.count) << c.job;
        EXPECT_EQ(w.kind[0], c.kind0) << c.job;
        EXPECT_EQ(w.item[0], c.item0) << c.job;
        EXPECT_EQ(w.item[w.defaultIndex], c.defaultItem) << c.job;
        EXPECT_STREQ(w.sprite[0], c.sprite0) << c.job;
        // Job 5 has one button, so its second entry is not compared.
        if (c.count == 2) {
            EXPECT_EQ(w.kind[1], c.kind1) << c.job;
            EXPECT_EQ(w.item[1], c.item1) << c.job;
        }
        for (int i = 0; i < w.count; ++i) {
            kinds.insert(w.kind[i]);
            int job = -1, index = -1;
            // The lookup by id must lead back to the same job and the same button position.
            ASSERT_TRUE(FindWeaponButton(w.kind[i], job, index));
            EXPECT_EQ(job, c.job);
            EXPECT_EQ(index, i);
        }
    }
    // Ten jobs with two buttons and one with a single button make 21. A set of that size with the
    // expected first and last id leaves no room for a gap or a duplicate.
    EXPECT_EQ(kinds.size(), 21u) << "every id of 1531530-1531550 once";
    EXPECT_EQ(*kinds.begin(), kFirstWeaponKind);
    EXPECT_EQ(*kinds.rbegin(), kLastWeaponKind);
    int job = -1, index = -1;
    EXPECT_FALSE(FindWeaponButton(1531551, job, index));
    EXPECT_FALSE(FindWeaponButton(0, job, index));
}

TEST(CharSelectScreenRules, HairAndEyeItemsAndButtonsByBody) {
    // The ids alternate between the bodies: body 1 has the odd ones and body 2 the even ones, two
    // apart from one choice to the next. Hair choice 2 of body 2 is 9050322 + 4 = 9050326.
    const int hair1[] = {9050321, 9050323, 9050325, 9050327}, hair2[] = {9050322, 9050324, 9050326, 9050328};
    const int eye1[] = {9150941, 9150943, 9150945, 9150947, 9150949};
    const int eye2[] = {9150942, 9150944, 9150946, 9150948, 9150950};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(HairItem(1, i), hair1[i]);
        EXPECT_EQ(HairItem(2, i), hair2[i]);
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(EyeItem(1, i), eye1[i]);
        EXPECT_EQ(EyeItem(2, i), eye2[i]);
    }
    // A choice outside the four hairs or five eyes gives item 0.
    EXPECT_EQ(HairItem(1, 4), 0);
    EXPECT_EQ(EyeItem(2, -1), 0);
    // Button ids run on from body to body: four hairs each, so body 2 starts at 2020205, and five
    // eyes each, so body 2 starts at 3030306.
    EXPECT_EQ(FirstHairKind(1), 2020201);
    EXPECT_EQ(FirstHairKind(2), 2020205);
    EXPECT_EQ(FirstEyeKind(1), 3030301);
    EXPECT_EQ(FirstEyeKind(2), 3030306);
    EXPECT_STREQ(HairButtonSprite(2020201), "Bttn_Hair_Boy_1.spr");
    EXPECT_STREQ(HairButtonSprite(2020208), "Bttn_Hair_Girl_4.spr");
    EXPECT_EQ(HairButtonSprite(2020209), nullptr);
    // The third and fifth pictures are exchanged: button 3030308 shows picture 5 and 3030310 shows
    // picture 3. The picture number therefore cannot be worked out from the id.
    const char* girlEyes[] = {"Bttn_Eye_Girl_1.spr", "Bttn_Eye_Girl_2.spr", "Bttn_Eye_Girl_5.spr",
                              "Bttn_Eye_Girl_4.spr", "Bttn_Eye_Girl_3.spr"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(EyeButtonSprite(3030306 + i), girlEyes[i]);
    EXPECT_STREQ(EyeButtonSprite(3030305), "Bttn_Eye_Boy_5.spr");
    // Ids just below and just above the ten eye buttons have no sprite and give null, so a caller
    // has to check before using the name.
    EXPECT_EQ(EyeButtonSprite(3030300), nullptr);
    EXPECT_EQ(EyeButtonSprite(3030311), nullptr);
}

}  // namespace
