#pragma once
// The character-select sub-screens' fixed data and the small rules they share: the order of
// the sub-screens, the panel fade, the default channel, the job table of the two factions and
// the creation choices (weapons, hair and eyes by body).
#include <cstdint>

enum CharSelectSubScreen : int {
    kSubServer = 0,
    kSubChannel = 1,
    kSubFaction = 2,
    kSubJob = 3,
    kSubCharList = 4,
    kSubCreate = 5,
    kSubScreenCount = 6,
};

// The sub-screen entered when a panel has faded out: forward, or back (the back button).
// -1 where there is none (going back from the server choice).
int NextSubScreen(int from, bool back);

// Panels fade 17 a step, 0-255. One step of a shown panel: rises while not closing, falls
// while closing; true when a closing panel has reached 0.
constexpr float kPanelStep = 17.0f;
bool StepPanelAlpha(float& alpha, bool closing);

// Frame of "ImgList_Caption.spr" for a sub-screen (faction 0 or 1 for the job choice) and the
// y it is centred on; -1 for no caption.
int CaptionFrame(int subScreen, int faction);
int CaptionY(int subScreen);

// What the channel choice needs of a channel entry.
struct ChannelLoad {
    int state = 0;  // 0 closed, 1 open, 2 full
    int users = 0;
    int capacity = 0;
};
// The default channel of a server: the first of the first eight that is open and below 90 %
// of its capacity; -1 when none is.
int PickDefaultChannel(const ChannelLoad* channels, int count);
// How a double click classifies a channel.
enum class ChannelClass { Open, Busy, Closed };
ChannelClass ClassifyChannel(const ChannelLoad& c);

// One job of the job choice.
struct JobRow {
    const char* preview;  // "./Image/Ui/Preview Job/<preview>.spr" and ".mot"
    int faction;
    int code;             // what the creation request sends
    int dress[2];         // body 1, body 2
    int weapon[2];        // first, second (0 when the job has one)
    int slideA, slideB;   // slide widths of the two pictures
};
constexpr int kJobCount = 11;
const JobRow& GetJobRow(int job);  // job clamped to the table
// The job range of a faction: first, the one shown first, one past the last. False (range
// unchanged) for a faction that is neither 0 nor 1.
bool JobRange(int faction, int& first, int& current, int& end);
// The job the arrows lead to, wrapping inside [first, end).
int PrevJob(int job, int first, int end);
int NextJob(int job, int first, int end);
// Heights of the two pictures (second body, first body); jobs 2 and 6 keep the ones given.
void JobPictureHeights(int job, int& y2, int& y1);
// Whether the job draws its first-body picture on the left (jobs 2-4 swap the lists).
bool JobPicturesSwapped(int job);

// The weapon buttons of a job: kind ids, sprites, items, and which is the default.
struct WeaponButtons {
    int count;
    int kind[2];
    const char* sprite[2];
    int item[2];
    int defaultIndex;
};
const WeaponButtons& GetWeaponButtons(int job);
// The job whose weapon button this kind id is, and the button's index; false for other ids.
bool FindWeaponButton(int kind, int& job, int& index);
constexpr int kFirstWeaponKind = 1531530, kLastWeaponKind = 1531550;

// Creation choices.
constexpr int kGenderBoyKind = 9090901, kGenderGirlKind = 9090902;
constexpr int kFirstHairKind = 2020201, kHairPerBody = 4, kHairPlaces = 3, kLastHairPage = 1;
constexpr int kFirstEyeKind = 3030301, kEyesPerBody = 5, kEyePlaces = 3, kLastEyePage = 2;
// Items of the hair and eye buttons in id order (body 1 first).
int HairItem(int body, int index);
int EyeItem(int body, int index);
// The first button kind of a body's hair or eyes.
inline int FirstHairKind(int body) { return kFirstHairKind + (body == 2 ? kHairPerBody : 0); }
inline int FirstEyeKind(int body) { return kFirstEyeKind + (body == 2 ? kEyesPerBody : 0); }
// Sprite file of a hair or eye button kind; null for other ids.
const char* HairButtonSprite(int kind);
const char* EyeButtonSprite(int kind);

// The chosen server's name (texts 101201-101204 for servers 0-3), shown by other screens.
#include <cstddef>
constexpr size_t kServerNameChars = 63;
extern char16_t g_szServerNameText[kServerNameChars + 1];
