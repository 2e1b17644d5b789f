/*
 * Handles single buttons of small windows. Most handlers check their input, then send a packet or
 * pass the work to the stage, while the buff bar toggle only changes windows. The panic purchase
 * and the value dialog hide their window once the packet is sent, so a refused purchase leaves its
 * window open. Saving a position changes the shared g_SavedWarpPoints before its record is sent
 * and the choice list is rebuilt.
 */
#include "ui/handlers/travel/SmallWindowButtons.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CDailyMission.h"
#include "features/CashShop.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpPoints.h"
#include "ui/handlers/travel/TravelKit.h"

namespace {

constexpr int32_t kPanicItem = 8890137;
constexpr int64_t kPanicPoints = 660;
constexpr int kPanicNameBytes = 32;
constexpr int kFirstBuffIcon = 18611, kFirstSecondBarIcon = 18622, kBuffCell = 32;
constexpr int kSearchEdit = 24339, kSearchChars = 48, kSearchMissionKind = 11;

// Both balances are widened before the addition, so the sum cannot overflow 32 bits. Without a
// shop the result is 0, which the buyer's check then refuses.
int64_t PanicPoints() {
    const CashShop* shop = GetCashShop();
    return shop ? int64_t{shop->m_Balance.Cash()} + int64_t{shop->m_Balance.Second()} : 0;
}

// The position in the list counted from 1, so a checked 70590 gives 3; 0 means that no radio is
// checked.
int PanicOption() {
    constexpr int kRadios[] = {70588, 70589, 70590, 70602};
    for (int i = 0; i < 4; ++i) {
        const auto* r = dynamic_cast<const CGUIRadioButton*>(g_Dialog70576.GetControl(kRadios[i], GUI_CONTROL_RADIOBUTTON));
        if (r && r->GetChecked()) return i + 1;
    }
    return 0;
}

void PanicNotice(const std::u16string& text) { ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// Limited before the cast, so a value of 40000 is stored as 32767 instead of wrapping to a
// negative one.
int16_t PlaceCell(double v) { return static_cast<int16_t>(std::clamp(travel::TenthTruncated(v), -32768, 32767)); }

}  // namespace

void OnPanicEffectBuy() {
    // Exactly 660 points are enough; 659 are refused.
    if (PanicPoints() < kPanicPoints) return RedNotice(1130025, 1000);
    const int option = PanicOption();
    // The result is used as the item's name: it goes into the packet, and a null or empty one ends
    // the purchase.
    const char16_t* name = g_ItemManager.IsClassCode1Or2(kPanicItem);
    if (!name || !name[0]) {
        if (g_nAccountGrade >= 1) PanicNotice(FormatFilled(u"[GM]Error NonItem [ID = %d]", {int64_t{kPanicItem}}));
        else PanicNotice(u"Error Non Item");
        return;
    }
    PKT_637 r;
    r.Init();
    r.Set<uint32_t>(12, static_cast<uint32_t>(option));
    travel::PutNarrow(r.Data() + 16, kPanicNameBytes, name);
    g_FieldServer.Send(r.Data(), static_cast<int>(sizeof r.m_abData));
    g_Dialog70576.SetVisible(false);
}

void OnSavePosition() {
    SavedWarpPoints& p = g_SavedWarpPoints;
    // The count is used as an array index below, so one out of range starts the list again. A
    // count equal to kPlaces is kept and means full.
    if (p.nCount < 0 || p.nCount > SavedWarpPoints::kPlaces) p.nCount = 0;
    // Kept from before the increment, because the request needs the slot just filled: with one
    // place saved, entry is 1 and the count becomes 2.
    const int entry = p.nCount;
    jObject_MyPlayer* me = g_pMyPlayer;
    if (me && entry < SavedWarpPoints::kPlaces) {
        p.anTheme[entry] = static_cast<int16_t>(g_nTheme);
        p.anStage[entry] = static_cast<int16_t>(g_nStage);
        p.anX[entry] = PlaceCell(me->GetX());
        p.anY[entry] = PlaceCell(me->GetY());
        // Clearing the whole name removes a longer old one and leaves the terminator, since the
        // copy stops one character short of the end.
        std::memset(p.aszName[entry], 0, sizeof p.aszName[entry]);
        if (const char16_t* name = g_pMapTbl ? g_pMapTbl->GetMapName(g_nTheme, g_nStage) : nullptr)
            for (int i = 0; i < SavedWarpPoints::kNameChars - 1 && name[i]; ++i) p.aszName[entry][i] = name[i];
        ++p.nCount;
    }
    // With the list full there is no entry to send: the request's arrays end at the third.
    if (entry < SavedWarpPoints::kPlaces) SendWarpPointRecord(1, entry, entry, LastWarpPointItemSlot());
    g_MyStage.RebuildDialog50301Choices(p.nCount);
    RefuseBox(1010157);
}

// The mission progress is reported before the text is looked at, so a search that is too short
// counts as well.
void OnNpcSearch() {
    // A search counts towards a daily mission of the search kind.
    if (g_MyInfoState.m_byLevel > 10) g_DailyMission.ReportProgress(kSearchMissionKind);
    char16_t text[kSearchChars + 1] = {};
    if (CGUIIMEEditBox* e = g_Dialog24337.GetIMEEditBox(kSearchEdit)) e->GetText(text, kSearchChars);
    // Needs at least two characters; a single letter gets the box.
    if (text[0] && text[1]) return g_MyStage.SearchWorldMapNames(text);
    RefuseBox(1010033);
}

void OnBuffBarToggle() {
    // The first bar folds to its toggle alone or opens to one cell an icon; the second follows.
    if (g_Dialog18609.IsVisible()) {
        // Counts the icons by id, then addresses them as consecutive ids from 18611, so the icon
        // ids must have no gaps.
        int icons = 0;
        for (int i = 0; i < g_Dialog18609.GetControlCount(); ++i)
            if (const CGUIControl* c = g_Dialog18609.GetControlAt(i); c && c->m_nID >= kFirstBuffIcon) ++icons;
        for (int i = 0; i < icons; ++i) {
            CGUIControl* slot = g_Dialog18609.FindControl(kFirstBuffIcon + i);
            if (!slot) continue;
            // Each icon flips its own state and the last one found sets the width: five icons open
            // to 160 and fold to 32.
            const bool open = !slot->GetVisible();
            slot->SetVisible(open);
            g_Dialog18609.SetSize(open ? icons * kBuffCell : kBuffCell, g_Dialog18609.m_height);
        }
        // The second bar flips from its own visibility, and only while the first bar is shown.
        const bool show = !g_Dialog18621.IsVisible();
        g_Dialog18621.SetVisible(show);
        for (int i = 0; i < g_Dialog18621.GetControlCount(); ++i)
            if (CGUIControl* c = g_Dialog18621.GetControlAt(i); c && c->m_nID >= kFirstSecondBarIcon) c->SetVisible(show);
    }
    // Dialog 32100 is the opposite of the first icon: shown while the bar is folded, hidden while
    // it is open.
    if (const CGUIControl* first = g_Dialog18609.FindControl(kFirstBuffIcon)) g_Dialog32100.SetVisible(!first->GetVisible());
    if (g_Dialog29100.IsVisible()) g_Dialog29100.m_bFocus = true;
    g_Dialog29100.UpdateRects();
}

void OnValueDialogSend() {
    PKT_692 r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(g_Dialog24321.m_nUserValue));
    r.Set<uint8_t>(13, 0);
    // The four values lie at offsets 14, 16, 18 and 20, between the zero byte at 13 and the zero
    // word at 22.
    for (int i = 0; i < 4; ++i) r.Set<int16_t>(14 + 2 * i, g_MyInfoState.m_asStatEdit[i]);
    r.Set<int16_t>(22, 0);
    g_FieldServer.Send(r.Data(), static_cast<int>(sizeof r.m_abData));
    g_Dialog24321.SetVisible(false);
}
