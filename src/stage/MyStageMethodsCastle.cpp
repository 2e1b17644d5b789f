// The field messages of the castle war, the guild window, the players' display flag and the
// board game's result, as the stage applies them.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

using namespace stagemsg;

namespace {

// Applies single field messages to stage fields, dialogs and players. Each method takes a record
// whose size its table row guarantees and reads fixed offsets in it, the first at byte 12, behind
// the header. The castle messages share state: ApplyCastleState stores the four state bytes that
// ShowCastleInfo later reads to set its dialog's user value. Dialogs and controls are looked up by
// id when a message arrives, and one that is not there is passed over while the stored state is
// still updated.
constexpr int kCastleNameBytes = 20;

// A name field of the record: at most its bytes, terminated or not.
void CopyName(char16_t (&out)[20], const uint8_t* field) {
    // The extra zero byte ends a name that fills all 20 bytes of its field.
    char narrow[kCastleNameBytes + 1] = {};
    std::memcpy(narrow, field, kCastleNameBytes);
    AnsiToWide(out, narrow, g_nCodePage, 20);
}

// Accepts a null dialog or a missing control, so callers can hand over a lookup's result untested.
void SetStaticText(CGUIDialog* d, int control, const char16_t* text) {
    if (!d) return;
    if (CGUIStatic* s = d->GetStatic(control)) s->SetText(text);
}

void ShowControl(CGUIDialog* d, int control, bool on) {
    if (!d) return;
    if (CGUIControl* c = d->FindControl(control)) c->SetVisible(on);
}

}  // namespace

void MyStage::ClearCastleInfo() { m_CastleInfo = {}; }

void MyStage::ApplyCastleState(const uint8_t* r) {
    // Two pairs of state and flag, one per side: bytes 0 and 1, then bytes 2 and 3.
    std::memcpy(m_aCastleState, r + 12, 4);
    // A side in its phase carries no flag.
    for (int side = 0; side < 2; ++side) {
        // Bytes 2, 1, 4, 1 become 2, 0, 4, 1: state 2 loses its flag, while state 4 keeps the one
        // ShowCastleInfo tests.
        const uint8_t state = m_aCastleState[2 * side];
        if (state >= 1 && state <= 3) m_aCastleState[2 * side + 1] = 0;
    }
    // One side with a state other than 0 is enough to ask for the dimmed light; the background is
    // reloaded only when both are 0.
    if (m_aCastleState[0] != 0 || m_aCastleState[2] != 0) {
        m_bDimLightPending = 1;
    } else {
        ReloadBackground();
    }
    // The first level starts the YangYak presentation: 1 its title and timed story, 3 its notice.
    CYangYakDirection& y = m_YangYakDirector;
    if (m_aCastleState[0] == 1) {
        y.StartTitle();
        // Set after StartTitle, so these values stand whatever that call leaves in the sequence
        // fields.
        y.m_bSeqActive = 1;
        y.m_nSeqTimer = 280;
        y.m_nSeqStep = 2;
    } else if (m_aCastleState[0] == 3) {
        const char16_t* text = GetStringText(1015514);
        y.StartMessage(2, 4, 280, 1, 0, text ? text : u"", 1);
    }
}

void MyStage::ShowCastleInfo(const uint8_t* r) {
    if (CGUIDialog* d = FindGameDialog(24317)) {
        d->SetVisible(true);
        d->CenterOnScreen(0, 0);
        // 1 when a side is in state 4 with its flag set, judged by the bytes stored from the last
        // castle state message.
        d->m_nUserValue = ((m_aCastleState[0] == 4 && m_aCastleState[1] == 1) ||
                           (m_aCastleState[2] == 4 && m_aCastleState[3] == 1))
                              ? 1
                              : 0;
        d->UpdateRects();
    }
    // The record is filled to its end: names at 12-211, values at 212-251, totals at 252-267, 268
    // bytes together. They are stored even without the dialog.
    for (int i = 0; i < 10; ++i) CopyName(m_CastleInfo.aszNames[i], r + 12 + kCastleNameBytes * i);
    for (int i = 0; i < 10; ++i) m_CastleInfo.anValues[i] = I32(r, 212 + 4 * i);
    for (int i = 0; i < 4; ++i) m_CastleInfo.anTotals[i] = I32(r, 252 + 4 * i);
}

void MyStage::ApplyPlayerFlag796(const uint8_t* r) {
    const int32_t id = I32(r, 12);
    if (!g_pProject || !g_pProject->GetMap() || id < 0) return;
    // The player's hidden byte: the local player's hide state (drawn see-through), another
    // player's hidden byte (not drawn, nor its balloon, plate or pet).
    const uint8_t hidden = I32(r, 16) == 0 ? 1 : 0;
    if (id == g_nMyPlayerIndex) {
        if (g_pMyPlayer) g_pMyPlayer->m_cHideState = static_cast<int8_t>(hidden);
        return;
    }
    // The loop does not stop at a match, so every slot holding this server id gets the byte.
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_nServerId == id) p->m_byHidden = hidden;
    }
}

void MyStage::ApplyGuildState797(const uint8_t* r) {
    // Stored before the dialog is used, so the state is kept when dialog 71300 is absent.
    g_nGuildWindowState = I16(r, 12);
    CGUIDialog* d = FindGameDialog(71300);
    switch (I32(r, 12)) {
        case 0:
            SetStaticText(d, 71478, GetStringText(1140398));
            SetStaticText(d, 71479, u"");
            break;
        case 1: {
            const int32_t stamp = I32(r, 16);
            // The runtime converts no time before 1970: nothing is shown for one.
            if (stamp >= 0) {
                const plat::clock::LocalTime t = plat::clock::ToLocal(stamp);
                const int parts[4] = {t.month, t.day, t.hour, t.minute};
                char16_t text[256];
                FormatWithInts(text, 256, GetStringText(1074016), parts, 4);
                SetStaticText(d, 71479, text);
            } else {
                SetStaticText(d, 71479, u"");
            }
            SetStaticText(d, 71478, GetStringText(1010186));
            // State 1 also ends a hide state that ApplyPlayerFlag796 gave the local player.
            if (g_pMyPlayer) g_pMyPlayer->m_cHideState = 0;
            break;
        }
        case 2: {
            SetStaticText(d, 71479, u"");
            CGUIRadioButton* radio = d ? d->GetRadioButton(71302) : nullptr;
            // State 2 shows control 71477 only while radio 71302 is checked; state 3 hides it
            // whatever is checked.
            if (radio && radio->GetChecked()) ShowControl(d, 71477, true);
            SetStaticText(d, 71478, GetStringText(1010135));
            break;
        }
        case 3:
            SetStaticText(d, 71479, u"");
            ShowControl(d, 71477, false);
            SetStaticText(d, 71478, GetStringText(1010135));
            break;
        default: break;
    }
}

void MyStage::ApplyKeeperResult(const uint8_t* r) {
    CVLKeeper* game = g_pVLKeeper;
    if (!game) return;
    // The result follows the 20-byte winner name at 12-31. Values other than 1 and 2 leave the
    // game as it is.
    const int32_t result = I32(r, 32);
    if (result == 1) {
        game->m_nStateTimer = 120;
        game->m_nState = 6;
    } else if (result == 2 && m_pMyPlayer) {
        char narrow[21] = {};
        std::memcpy(narrow, r + 12, 20);
        // Room for 20 characters and the terminator, so a name of full length is compared whole,
        // without regard to case.
        char16_t winner[21] = {};
        AnsiToWide(winner, narrow, g_nCodePage, 21);
        const bool won = plat::WcsIcmp(winner, m_pMyPlayer->m_szName.c_str()) == 0;
        game->m_nStateTimer = 160;
        game->m_nState = won ? 13 : 14;
    }
}
