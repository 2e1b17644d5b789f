/*
 * Turns a pressed button or an NPC id into a warp request for a fixed or saved destination. Every
 * route ends in SendTrip, which hands place, fee and source to SendWarpTo; the routes differ in
 * the checks made first. Paid trips and button 49096 go out only after PrepareWarp succeeds.
 * Several routes take their source from one shared value that is cleared by reading it, so a route
 * may take it only once for a request.
 */
#include "ui/handlers/travel/NpcTrips.h"

#include <cmath>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "ui/events/ReturnWarp.h"
#include "stage/MyStage.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/WarpAnswers.h"
#include "protocol/FieldSenders.h"

// A reference, not a copy: clearing it in TakeNpcSource also clears g_nNpcWarpValue.
int32_t& g_NpcWarpSource = g_nNpcWarpValue;

namespace {

struct TripPlace {
    int16_t theme, stage, x, y;
};

struct TravelPaidTrip {
    int yes;
    TripPlace to;
    int32_t fee;
};
// Each yes id must stay unique, since SendPaidTrip keeps the last match. The first row sends 37042
// to theme 1 stage 1 at 975, 1480 for 1000.
constexpr TravelPaidTrip kPaidTrips[] = {
    {37042, {1, 1, 975, 1480}, 1000},    {37043, {10, 3, 1645, 870}, 1500},  {37044, {16, 1, 1985, 1080}, 1500},
    {37045, {12, 1, 1040, 745}, 3000},   {37073, {25, 1, 3510, 1276}, 18000}, {37074, {26, 13, 1819, 990}, 25000},
    {37075, {27, 1, 2399, 1325}, 1200},  {37063, {20, 70, 55, 600}, 3000},   {37064, {15, 2, 3580, 1035}, 5000},
    {37766, {50, 1, 735, 790}, 30000},
};

struct TravelNpcPlace {
    int32_t npc;
    TripPlace to;
};
constexpr TravelNpcPlace kNpcPlaces[] = {
    {4391105, {10, 29, 500, 500}},  {4391912, {10, 29, 500, 500}},   {4391107, {61, 1, 700, 570}},
    {4391108, {57, 2, 3450, 490}},  {4391109, {57, 2, 3450, 490}},   {4391113, {52, 60, 1278, 2853}},
    {4391115, {60, 19, 730, 790}},  {4391119, {52, 60, 1200, 2850}},
};
constexpr TripPlace kUnknownNpcPlace = {199, 1, 800, 840};

void SendTrip(const TripPlace& p, int32_t fee, int32_t source) { SendWarpTo(p.theme, p.stage, p.x, p.y, fee, source); }

// The source value of an NPC trip, given once.
int32_t TakeNpcSource() {
    // Copied before the reset, or the caller would get 0. With 4391105 stored, the first call
    // returns it and a second one returns 0 until a new id is stored.
    const int32_t source = g_NpcWarpSource;
    g_NpcWarpSource = 0;
    return source;
}

// A radio of the destination chooser is checked.
bool ChooserRadio(CGUIDialog* chooser, int id) {
    // A missing chooser, a missing control and a control of another class all end as null, which
    // counts as unchecked.
    const auto* r = chooser ? dynamic_cast<const CGUIRadioButton*>(chooser->GetControl(id, GUI_CONTROL_RADIOBUTTON)) : nullptr;
    return r && r->GetChecked();
}

// A coordinate of the return point as the request's 16-bit cell.
int16_t TripCell(double v) {
    // The negated test also catches NaN, which fails every comparison. What passes both limits
    // still fits after rounding: 100.5 gives 101 and -32767.6 gives -32768.
    if (!(v > -32768.0)) return -32768;
    if (v > 32767.0) return 32767;
    return static_cast<int16_t>(std::lround(v));
}

}  // namespace

bool NpcTripFeeWaived(bool onlyTheme10) {
    // onlyTheme10 drops just the theme 98 place; the account flag waives the fee either way.
    if (g_byAccountFlag == 2 || (g_nTheme == 10 && g_nStage == 38)) return true;
    return !onlyTheme10 && g_nTheme == 98 && g_nStage == 1;
}

bool IsPaidTripYes(int yesButton) {
    for (const TravelPaidTrip& t : kPaidTrips)
        if (t.yes == yesButton) return true;
    return false;
}

bool SendPaidTrip(int yesButton) {
    const TravelPaidTrip* trip = nullptr;
    for (const TravelPaidTrip& t : kPaidTrips)
        if (t.yes == yesButton) trip = &t;
    if (!trip) return false;
    // Hidden before the checks, so a refused trip closes the dialog too.
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    if (!PrepareWarp()) {
        RefuseBox(1010144);
        return false;
    }
    const TripPlace& p = trip->to;
    // Written before the money check, so a trip refused for money still leaves its destination in
    // these globals.
    g_WarpTheme = p.theme, g_WarpStage = p.stage, g_WarpX = p.x, g_WarpY = p.y;
    // The record takes the offering NPC before the purse is looked at: a refused trip uses it up.
    const int32_t source = TakeNpcSource();
    if (NpcTripFeeWaived()) {
        SendTrip(p, 0, source);
        return true;
    }
    // The fee is the client's word for the server, which charges it.
    if (g_MyInfoState.m_i64Money < trip->fee) {
        RefuseBox(1100031);
        return false;
    }
    SendTrip(p, trip->fee, source);
    return true;
}

// True means the id belongs here, not that a request went out: 49096 returns true even when the
// warp check refuses.
bool SendNpcButtonTrip(int controlId, CGUIControl* control) {
    switch (controlId) {
    case 49096:
        if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
        if (!PrepareWarp()) {
            RefuseBox(1010144);
            return true;
        }
        SendTrip({27, 2, 4086, 1300}, 0, TakeNpcSource());
        return true;
    case 49360: SendTrip({100, 44, 2020, 1030}, 0, TakeNpcSource()); return true;
    case 49361: SendTrip({1, 4, 3800, 1285}, 0, TakeNpcSource()); return true;
    case 49390: {
        // This trip uses the button's own value and leaves the shared source untouched; a control
        // of another class gives source 0.
        const auto* button = dynamic_cast<const CGUIButton*>(control);
        SendTrip({2, 1, 7750, 910}, 0, button ? button->m_nKeptValue : 0);
        return true;
    }
    default: return false;
    }
}

void SendTripByNpcId(int32_t npcId) {
    // Starts at the fallback, so an id absent from the table still sends a trip, to theme 199
    // stage 1.
    TripPlace to = kUnknownNpcPlace;
    for (const TravelNpcPlace& n : kNpcPlaces)
        if (n.npc == npcId) to = n.to;
    SendTrip(to, 0, npcId);
}

void SendReturnPointTrip() {
    const ReturnPoint& r = g_ReturnPoint;
    SendTrip({static_cast<int16_t>(r.nTheme), static_cast<int16_t>(r.nStage), TripCell(r.x), TripCell(r.y)}, 0, 1);
}

void SendChosenTrip() {
    CGUIDialog* chooser = FindGameDialog(29501);
    if (ChooserRadio(chooser, 29506)) {
        SendTrip({1, 1, 2611, 1144}, 0, 1);
    } else if (ChooserRadio(chooser, 29507)) {
        SendTrip({42, 2, 1114, 608}, 0, 1);
    } else {
        // Without a choice the chooser stays open, so the player can still pick.
        RedNotice(1010105);
        return;
    }
    if (chooser) {
        chooser->SetVisible(false);
        chooser->m_bFocus = false;
        chooser->RemoveTempControls();
    }
}

bool SendBeginnerTrip() {
    // Comes before the level check, so the skill is also used for a player who is then refused.
    if (g_MyInfoState.HasLearnedSkill(1)) {
        const _SKILL_INFO* skill = g_MyInfoState.FindSkill(1);
        if (skill && skill->bValue3) g_MyStage.UseSkill(0, 0, 0);
    }
    if (g_MyInfoState.m_byLevel > 5) {
        RefuseBox(1011012);
        return false;
    }
    SendTrip({99, 1, 948, 782}, 0, 1);
    return true;
}
