/*
 * Answers the character select's questions about screen order, captions, channels, jobs and item
 * buttons from constant tables. The functions keep no state: results come back as return values or
 * through reference parameters, so the caller owns the current screen, job and panel alpha. Job
 * numbers index the job and weapon tables alike, while button kinds are turned into table
 * positions by search or by subtracting the first kind. Input out of range is clamped for job rows
 * and otherwise answered with -1, 0, false or null.
 */
#include "scenes/CharSelectScreenRules.h"

namespace {

// Both tables are indexed by the current sub-screen, so their entries must stay in the order of
// the sub-screen numbers. The first one has no way back, hence -1.
constexpr int kForward[kSubScreenCount] = {kSubChannel, kSubCharList, kSubJob, kSubCreate, kSubFaction, kSubCharList};
constexpr int kBack[kSubScreenCount] = {-1, kSubServer, kSubCharList, kSubFaction, kSubChannel, kSubJob};

// The row number is the job number used everywhere here. Rows 0 to 5 and 6 to 10 must stay
// together, since JobRange gives them out as two unbroken ranges.
constexpr JobRow kJobs[kJobCount] = {
    {"Wizard", 0, 3, {8130011, 8130012}, {8050012, 8060012}, 170, 100},
    {"warrior", 0, 1, {8110011, 8110012}, {8010012, 8020012}, 120, 130},
    {"assassin", 0, 2, {8120011, 8120012}, {8030012, 8040012}, 110, 175},
    {"barbarian", 0, 4, {8140011, 8140012}, {8070012, 8080012}, 150, 125},
    {"ranger", 0, 5, {8160011, 8160012}, {7930012, 7940012}, 155, 160},
    {"spearman", 0, 11, {8150011, 8150012}, {7910012, 0}, 170, 100},
    {"assassin2", 1, 7, {18120601, 18120602}, {18030601, 18080601}, 170, 160},
    {"magi", 1, 8, {18130601, 18130602}, {18050601, 18060601}, 170, 160},
    {"jenissary", 1, 10, {18160601, 18160602}, {17940601, 18010601}, 170, 160},
    {"mamluk", 1, 6, {18110601, 18110602}, {18020601, 18040601}, 170, 160},
    {"Berserker", 1, 9, {18140601, 18140602}, {18070601, 17950601}, 170, 160},
};

// Rows run parallel to kJobs. In the last three, whose final field is 1, the two items stand in
// the reverse order of the job row.
constexpr WeaponButtons kWeapons[kJobCount] = {
    {2, {1531530, 1531531}, {"Bttn_Wp_Wiz_1.spr", "Bttn_Wp_Wiz_2.spr"}, {8050012, 8060012}, 0},
    {2, {1531532, 1531533}, {"Bttn_Wp_Warr_1.spr", "Bttn_Wp_Warr_2.spr"}, {8010012, 8020012}, 0},
    {2, {1531534, 1531535}, {"Bttn_Wp_Ass_1.spr", "Bttn_Wp_Ass_2.spr"}, {8030012, 8040012}, 0},
    {2, {1531536, 1531537}, {"Bttn_Wp_Bar_2.spr", "Bttn_Wp_Bar_1.spr"}, {8070012, 8080012}, 0},
    {2, {1531538, 1531539}, {"Bttn_Wp_Rang_1.spr", "Bttn_Wp_Rang_2.spr"}, {7930012, 7940012}, 0},
    {1, {1531540, 0}, {"Bttn_Wp_Gs_1.spr", nullptr}, {7910012, 0}, 0},
    {2, {1531541, 1531542}, {"Bttn_Wp_Ass2_1.spr", "Bttn_Wp_Ass2_2.spr"}, {18030601, 18080601}, 0},
    {2, {1531543, 1531544}, {"Bttn_Wp_Mg_1.spr", "Bttn_Wp_Mg_2.spr"}, {18050601, 18060601}, 0},
    {2, {1531545, 1531546}, {"Bttn_Wp_Je_1.spr", "Bttn_Wp_Je_2.spr"}, {18010601, 17940601}, 1},
    {2, {1531547, 1531548}, {"Bttn_Wp_ML_2.spr", "Bttn_Wp_ML_1.spr"}, {18040601, 18020601}, 1},
    {2, {1531549, 1531550}, {"Bttn_Wp_Ber_2.spr", "Bttn_Wp_Ber_1.spr"}, {17950601, 18070601}, 1},
};

// The first row serves every body but 2, the second serves body 2.
constexpr int kHairItems[2][kHairPerBody] = {{9050321, 9050323, 9050325, 9050327},
                                             {9050322, 9050324, 9050326, 9050328}};
constexpr int kEyeItems[2][kEyesPerBody] = {{9150941, 9150943, 9150945, 9150947, 9150949},
                                            {9150942, 9150944, 9150946, 9150948, 9150950}};

constexpr const char* kHairSprites[2 * kHairPerBody] = {
    "Bttn_Hair_Boy_1.spr",  "Bttn_Hair_Boy_2.spr",  "Bttn_Hair_Boy_3.spr",  "Bttn_Hair_Boy_4.spr",
    "Bttn_Hair_Girl_1.spr", "Bttn_Hair_Girl_2.spr", "Bttn_Hair_Girl_3.spr", "Bttn_Hair_Girl_4.spr"};
// The girl's eye buttons are not in file order.
constexpr const char* kEyeSprites[2 * kEyesPerBody] = {
    "Bttn_Eye_Boy_1.spr",  "Bttn_Eye_Boy_2.spr",  "Bttn_Eye_Boy_3.spr",  "Bttn_Eye_Boy_4.spr",
    "Bttn_Eye_Boy_5.spr",  "Bttn_Eye_Girl_1.spr", "Bttn_Eye_Girl_2.spr", "Bttn_Eye_Girl_5.spr",
    "Bttn_Eye_Girl_4.spr", "Bttn_Eye_Girl_3.spr"};

// Only 2 selects the second row; any other body value falls back to the first.
int BodyRow(int body) { return body == 2 ? 1 : 0; }

}  // namespace

int NextSubScreen(int from, bool back) {
    if (from < 0 || from >= kSubScreenCount) return -1;
    return back ? kBack[from] : kForward[from];
}

// Opening always returns false, even at full alpha. Closing returns true on the call that brings
// the alpha down to 0, which tells the caller that the panel is gone.
bool StepPanelAlpha(float& alpha, bool closing) {
    if (!closing) {
        alpha += kPanelStep;
        if (alpha > 255.0f) alpha = 255.0f;
        return false;
    }
    alpha -= kPanelStep;
    if (alpha > 0.0f) return false;
    alpha = 0.0f;
    return true;
}

int CaptionFrame(int subScreen, int faction) {
    switch (subScreen) {
    case kSubServer: return 0;
    case kSubChannel: return 1;
    case kSubFaction: return 2;
    // The job screen has one caption per faction, frame 3 or 4; another faction has none.
    case kSubJob: return faction == 0 || faction == 1 ? 3 + faction : -1;
    case kSubCharList: return 5;
    case kSubCreate: return 6;
    default: return -1;
    }
}

int CaptionY(int subScreen) { return subScreen == kSubJob ? 102 : 162; }

ChannelClass ClassifyChannel(const ChannelLoad& c) {
    if (c.state == 0 || c.state == 2) return ChannelClass::Closed;
    // A channel without capacity counts as full.
    if (c.capacity <= 0) return ChannelClass::Busy;
    // The cast avoids integer division. Exactly 90 users of 100 is still Open, 91 is Busy.
    return static_cast<double>(c.users) / c.capacity > 0.9 ? ChannelClass::Busy : ChannelClass::Open;
}

// Takes the first fitting channel among the first eight, not the emptiest. The limit is stricter
// than in ClassifyChannel: 90 of 100 counts as Open there but is passed over here.
int PickDefaultChannel(const ChannelLoad* channels, int count) {
    if (!channels) return -1;
    for (int i = 0; i < count && i < 8; ++i) {
        const ChannelLoad& c = channels[i];
        if (c.state != 1) continue;
        if (c.capacity <= 0 || static_cast<double>(c.users) / c.capacity >= 0.9) continue;
        return i;
    }
    return -1;
}

const JobRow& GetJobRow(int job) { return kJobs[job < 0 ? 0 : job >= kJobCount ? kJobCount - 1 : job]; }

// The range is first up to but not including end, and the job shown at the start is its last one.
// For another faction the references are left untouched.
bool JobRange(int faction, int& first, int& current, int& end) {
    if (faction == 0) {
        first = 0, current = 5, end = 6;
        return true;
    }
    if (faction == 1) {
        first = 6, current = 10, end = 11;
        return true;
    }
    return false;
}

// Stepping wraps inside the range: with first 6 and end 11, the job before 6 is 10 and the job
// after 10 is 6.
int PrevJob(int job, int first, int end) { return job > first ? job - 1 : end - 1; }
int NextJob(int job, int first, int end) { return job < end - 1 ? job + 1 : first; }

// The caller must keep both heights between calls, because some jobs do not write them.
void JobPictureHeights(int job, int& y2, int& y1) {
    switch (job) {
    case 0: case 5: case 8: case 9: case 10: y2 = 450, y1 = 450; break;
    case 1: y2 = 400, y1 = 450; break;
    case 3: y2 = 455, y1 = 430; break;
    case 4: case 7: y2 = 420, y1 = 470; break;
    default: break;  // 2 and 6 keep the heights of the job drawn before
    }
}

bool JobPicturesSwapped(int job) { return job >= 2 && job <= 4; }

const WeaponButtons& GetWeaponButtons(int job) {
    return kWeapons[job < 0 ? 0 : job >= kJobCount ? kJobCount - 1 : job];
}

// The search stops at each row's count, so the unused second entry of a one-weapon job never
// matches a kind of 0. Job and index are written only on success.
bool FindWeaponButton(int kind, int& job, int& index) {
    for (int j = 0; j < kJobCount; ++j)
        for (int i = 0; i < kWeapons[j].count; ++i)
            if (kWeapons[j].kind[i] == kind) {
                job = j, index = i;
                return true;
            }
    return false;
}

// Body 2 with index 1 gives 9050324; an index out of range gives 0, no item.
int HairItem(int body, int index) {
    if (index < 0 || index >= kHairPerBody) return 0;
    return kHairItems[BodyRow(body)][index];
}

int EyeItem(int body, int index) {
    if (index < 0 || index >= kEyesPerBody) return 0;
    return kEyeItems[BodyRow(body)][index];
}

const char* HairButtonSprite(int kind) {
    const int i = kind - kFirstHairKind;
    return i >= 0 && i < 2 * kHairPerBody ? kHairSprites[i] : nullptr;
}

// Kinds run through the five boy buttons first, then the girl's: offset 7 is the girl's third
// button, which shows Bttn_Eye_Girl_5.spr.
const char* EyeButtonSprite(int kind) {
    const int i = kind - kFirstEyeKind;
    return i >= 0 && i < 2 * kEyesPerBody ? kEyeSprites[i] : nullptr;
}
