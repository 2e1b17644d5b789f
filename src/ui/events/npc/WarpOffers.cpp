// The NPC warp offers: a button asks for confirmation naming the destination; the OK of the
// box warps after the checks the destination needs (fee, level, entry item, the pet's state).
#include <cstdint>
#include <iterator>

#include "core/MapNumbers.h"
#include "features/CEventCeremonyPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "objects/jObject_PET.h"
#include "protocol/MessengerCommunity.h"
#include "stage/PlayerRecordCompanions.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/WarpOffers.h"

int16_t g_ReturnTheme = 0;
int16_t g_ReturnStage = 0;
PendingEntryAnswer g_PendingEntryAnswer;

namespace warpoffer {

// An offer button and the box it asks with.
struct Offer {
    int id, text, kind;
};
constexpr Offer kOffers[] = {
    {37696, 1015082, 37697}, {37726, 1150091, 37727}, {37729, 1040040, 37730}, {37732, 1100129, 37733},
    {37733, 1064006, 37734}, {37736, 1100066, 37737}, {37739, 1100065, 37740}, {37742, 1100116, 37743},
    {37749, 1112004, 37750}, {37752, 1100118, 37753}, {37755, 1100126, 37756}, {37762, 1100056, 37763},
    {37767, 1100056, 37768}, {37812, 1064028, 37813}, {37815, 1100050, 37816}, {37818, 1064037, 37819},
    {37821, 1100051, 37822}, {37824, 1100135, 37825}, {37836, 1100037, 37837}, {37839, 1100110, 37840},
    {37842, 1100110, 37843}, {37845, 1100020, 37846}, {37848, 1044039, 37849}, {37859, 1100099, 37861},
    {37860, 1100042, 37862}, {37865, 1100057, 37866}, {37868, 1100033, 37869}, {37871, 1100069, 37872},
    {37874, 1064038, 37875}, {37877, 1100090, 37878}, {37880, 1100120, 37881}, {37883, 1100054, 37884},
    {37896, 1100030, 37897}, {37942, 1100136, 37943}, {37969, 1100177, 37970}, {37972, 1100178, 37973},
    {37975, 1100179, 37976}, {37978, 1100180, 37979}, {37981, 1100181, 37982}, {37984, 1100182, 37985},
};

enum : uint8_t {
    kKeepNpcDialog = 1,  // the NPC dialog is not hidden
    kNoArg = 2,          // the last field stays 1 and the script's number is kept
    kOnlyTheme10 = 4,    // the fee is waived on theme 10 stage 38 only
    kHideBox = 8,        // the box closes without clearing the mouse-over control
    kLevel130 = 16,      // refused below level 130
    kEnchantPanel = 32,  // the item-enchant result panel goes too
};

// An OK answer that warps: destination, fee (0 none), the refusal text of the warp test (0:
// no test) and its variations.
struct Warp {
    int id;
    int16_t theme, stage, x, y;
    int32_t fee;
    int prepare;
    uint8_t flags;
};
constexpr int k181 = 1010181, k144 = 1010144;
constexpr Warp kWarps[] = {
    {37698, 35, 1, 1060, 600, 0, 0, kKeepNpcDialog},
    {37708, 42, 1, 720, 800, 0, 0, kNoArg},
    {37710, 42, 2, 1886, 610, 1000, k181, 0},
    {37712, 46, 2, 1400, 936, 1500, k181, 0},
    {37714, 39, 1, 970, 1160, 30000, k181, 0},
    {37716, 34, 6, 1075, 1290, 30000, 0, 0},
    {37718, 37, 0, 950, 720, 0, 0, 0},
    {37728, 42, 0, 325, 246, 3000, k181, 0},
    {37731, 1, 50, 709, 625, 1000, k181, 0},
    {37734, 42, 50, 770, 666, 1000, k181, kOnlyTheme10},
    {37744, 27, 2, 4086, 1300, 0, k181, 0},
    {37746, 36, 1, 830, 560, 0, k181, 0},
    {37751, 3, 1, 727, 569, 0, k181, kEnchantPanel | kNoArg},
    {37754, 1, 1, 2580, 1147, 0, k181, 0},
    {37757, 42, 2, 1113, 613, 0, k181, 0},
    {37764, 51, 1, 430, 295, 0, k181, kLevel130},
    {37769, 51, 4, 59, 494, 0, k181, kLevel130},
    {37838, 53, 4, 3479, 1377, 55000, k144, 0},
    {37841, 52, 19, 479, 1026, 0, 0, 0},
    {37844, 51, 19, 512, 1014, 0, 0, 0},
    {37847, 100, 6, 390, 380, 0, 0, 0},
    {37850, 2, 3, 930, 530, 0, k144, 0},
    {37882, 100, 7, 220, 1025, 0, k181, kKeepNpcDialog | kHideBox | kNoArg},
    {37887, 22, 11, 2335, 2020, 0, 0, 0},
    {37889, 23, 1, 1610, 1070, 0, 0, 0},
    {37891, 23, 11, 665, 3000, 0, 0, 0},
    {37893, 23, 15, 315, 470, 0, 0, 0},
    {37895, 23, 18, 670, 1115, 0, 0, 0},
    {37944, 56, 0, 510, 627, 300000, k144, 0},
    {37971, 18, 13, 1190, 650, 10000, k144, 0},
    {37974, 34, 6, 330, 1205, 0, k144, 0},
    {37977, 41, 0, 670, 810, 35000, k144, 0},
    {37980, 55, 0, 817, 624, 150000, k144, 0},
    {37983, 63, 3, 629, 742, 500000, k144, 0},
    {37986, 67, 2, 1800, 1200, 550000, k144, 0},
    // The two village buttons warp at once.
    {37962, 100, 9, 90, 710, 0, k144, 0},
    {37963, 1, 4, 150, 1420, 0, k144, 0},
};

// OK answers that enter a dungeon by number.
struct Dungeon {
    int id, number;
};
constexpr Dungeon kDungeons[] = {{37814, 4}, {37817, 5}, {37820, 6}, {37823, 7}, {37826, 8}, {37867, 104}, {37876, 105}};

// OK answers that need an entry item before they ask again.
struct Gate {
    int id;
    int32_t item;
};
constexpr Gate kGates[] = {{37735, 8991011}, {37738, 8991011}, {37741, 8991011}, {37870, 8991011},
                           {37873, 8991011}, {37879, 8991011}, {37885, 8991012}, {37898, 8991012}};

constexpr int kEntryAsk = 49120, kEntryText = 1064011, kNoTicket = 1074358;

template <class Row, size_t N>
const Row* Find(const Row (&rows)[N], int id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

// Steps 1-3 of every warp answer: the NPC dialog and the box go, then the warp test.
bool Begin(CGUIControl*& control, bool keepNpc, bool hideOnly, int prepare) {
    if (!keepNpc) CloseNpcDialog();
    if (hideOnly) HideControlDialog(control);
    else CloseControlDialog(control);
    if (prepare && !CanStartNpcWarp()) {
        RefuseBox(prepare);
        return false;
    }
    return true;
}

void RunWarp(const Warp& w, CGUIControl*& control) {
    if (!Begin(control, w.flags & kKeepNpcDialog, w.flags & kHideBox, w.prepare)) return;
    if ((w.flags & kLevel130) && g_MyInfoState.m_byLevel < 130) {
        RefuseBox(1015546);
        return;
    }
    if ((w.flags & kEnchantPanel) && g_EventCeremonyPanel.m_Dialog.IsVisible()) g_EventCeremonyPanel.Hide();
    int32_t argument = 1;
    if (!(w.flags & kNoArg)) {
        argument = g_NpcWarpSource;
        g_NpcWarpSource = 0;
    }
    int32_t fee = 0;
    if (w.fee > 0 && !NpcTripFeeWaived(w.flags & kOnlyTheme10)) {
        if (g_MyInfoState.m_i64Money < w.fee) {
            RefuseBox(1100031);
            return;
        }
        fee = w.fee;
    }
    SendWarpTo(w.theme, w.stage, w.x, w.y, fee, argument);
}

void SendScriptArgWarp(int theme, int stage, int x, int y) {
    const int32_t argument = g_NpcWarpSource;
    g_NpcWarpSource = 0;
    SendWarpTo(theme, stage, x, y, 0, argument);
}

// The way back from the event map: the theme left decides the spot.
void WarpBack(CGUIControl*& control) {
    Begin(control, false, false, 0);
    struct Spot {
        int theme, x, y;
    } constexpr kSpots[] = {{1, 210, 1685}, {10, 1738, 1055}, {15, 490, 1020}, {42, 810, 870},
                            {46, 820, 975},  {53, 2310, 925}, {57, 919, 677}};
    int x = 0, y = 0;
    for (const Spot& s : kSpots)
        if (s.theme == g_ReturnTheme) x = s.x, y = s.y;
    // An unset return point goes out as it is: the server decides.
    SendScriptArgWarp(g_ReturnTheme, g_ReturnStage, x, y);
}

void WarpToTemple(CGUIControl*& control) {
    Begin(control, false, false, 0);
    // The flags of the messenger's page-17 registration (replies 3801 and 3805, cleared by 3807).
    if (g_CommunityValues.bPageFlagA || g_CommunityValues.bPageFlagB) {
        RefuseBox(1050933);
        return;
    }
    if (!CanStartNpcWarp()) {
        RefuseBox(k181);
        return;
    }
    if (auto* pet = dynamic_cast<jObject_PET*>(record_companions::LocalPet()); pet && pet->GetMode() == 2) {
        RefuseBox(1113035);
        pet->SetMode(1);
        return;
    }
    SendScriptArgWarp(g_MyInfoState.m_byLevel >= 120 ? 1121 : 1101, 1, 182, 874);
}

// The silence temple's four rooms: the group byte picks the stage.
void WarpToRoom(int id, CGUIControl*& control) {
    Begin(control, false, false, 0);
    const int room = (id - 37955) / 2;
    constexpr int kStages[5][4] = {{63, 65, 67, 64}, {93, 95, 97, 94}, {83, 85, 87, 84}, {53, 55, 57, 54}, {73, 75, 77, 74}};
    constexpr int kX[4] = {187, 99, 97, 440}, kY[4] = {694, 696, 696, 680};
    const int group = g_MyInfoState.m_cFaction;
    if (group < 11 || group > 15) {
        // An unknown group goes out as it is: the server decides.
        SendWarpTo(0, 0, 0, 0, 0, 1);
        return;
    }
    int x = kX[room], y = kY[room];
    if (room == 3 && group == 14) x = 142, y = 273;
    SendScriptArgWarp(64, kStages[group - 11][room], x, y);
}

void EnterDungeon(int number, CGUIControl*& control) {
    if (!Begin(control, false, false, k181)) return;
    SendFieldRequest(679, {{12, 4, number}});
}

void AskEntryItem(const Gate& g, CGUIControl*& control) {
    Begin(control, false, false, 0);
    const int slot = FirstSlotHolding(4, g.item);
    if (slot < 0) {
        RefuseBox(kNoTicket);
        return;
    }
    g_PendingEntryAnswer = {g.id, 4, slot};
    AskBox(kEntryText, kEntryAsk);
}

}  // namespace warpoffer

bool OnWarpOfferAnswer(int id, CGUIControl*& control) {
    using namespace warpoffer;
    if (const Offer* o = Find(kOffers, id)) {
        AskBox(o->text, o->kind);
        return true;
    }
    if (id == 37693) {
        if (FirstSlotHolding(4, 8990085) >= 0) AskBox(1064030, 37694);
        else RefuseBox(1064031);
        return true;
    }
    if (const Warp* w = Find(kWarps, id)) {
        RunWarp(*w, control);
        return true;
    }
    if (const Dungeon* d = Find(kDungeons, id)) {
        EnterDungeon(d->number, control);
        return true;
    }
    if (const Gate* g = Find(kGates, id)) {
        AskEntryItem(*g, control);
        return true;
    }
    switch (id) {
    case 37695: {
        CloseControlDialog(control);
        const int slot = FirstSlotHolding(4, 8990085);
        if (slot >= 0) SendFieldRequest(452, {{12, 4, 0}, {16, 4, 4}, {20, 4, slot}});
        return true;
    }
    case 37835: WarpToTemple(control); return true;
    case 37863:
        g_ReturnTheme = static_cast<int16_t>(g_nTheme);
        g_ReturnStage = static_cast<int16_t>(g_nStage);
        Begin(control, false, false, 0);
        SendScriptArgWarp(199, 1, 280, 446);
        return true;
    case 37864: WarpBack(control); return true;
    case 37766:
        // After a refusal the box, now showing it, stays.
        if (SendPaidTrip(37766)) CloseControlDialog(control);
        return true;
    case 37955:
    case 37957:
    case 37959:
    case 37961: WarpToRoom(id, control); return true;
    default: return false;
    }
}
