// The divination table's animation: the eight states the pen and the cards run through, one
// step per fixed update, and what each state draws.
#include <algorithm>

#include "core/ScreenSize.h"
#include "features/CDivination.h"
#include "features/OverlayDialogs.h"
#include "media/device/jSprite.h"
#include "media/sound/EffectSound.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"

namespace {

constexpr uint32_t kWhiteDivination = 0xFFFFFFFFu;

// Only sets the target; the object moves when Arrived or Landed is called.
void Fly(jObject* o, float x, float y) {
    if (o) o->SetTarget(x, y, 0.0f);
}
// Not a plain query: each call moves the object one step. It must run once per update for a
// flight, and its place in a condition decides when the movement starts.
bool Arrived(jObject* o) { return o && o->StepToTargetFast(); }
// Arrived in this step, or no flight set.
bool Landed(jObject* o) { return o && (o->StepToTargetFast() || !o->m_bHasTarget); }
// The fraction is cut off, so 412.9 gives 412. The object must not be null.
int PosX(const jObject* o) {
    double x = 0, y = 0;
    o->GetPosition(&x, &y);
    return static_cast<int>(x);
}
int PosY(const jObject* o) {
    double x = 0, y = 0;
    o->GetPosition(&x, &y);
    return static_cast<int>(y);
}
// Expects an alpha from 0 to 255: 128 gives 0x80FFFFFF. A negative one wraps, -3 giving 0xFDFFFFFF
// and a nearly opaque piece, so fades are clamped before they get here.
uint32_t Faded(int alpha) { return static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu; }
void DrawFaded(jSprite* s, int frame, int x, int y, int alpha) {
    if (s) s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, Faded(alpha), 0.0f, 0.0f);
}
void DrawPlain(jSprite* s, int frame, int x, int y) {
    if (s) s->Draw(frame, x, y);
}
void Sound(int slot, const char16_t* path) { PlayEffectSound(slot, path, 0, 0); }

}  // namespace

// Runs one step of the current state. m_nTicks grows here and is set back when a timed step
// begins, so waits and fades both read it as the age of that step. States 2 and 5 have no case:
// the row lies dealt until a card is picked.
void CDivination::Update() {
    // A table that isn't loaded gives up the open flag; otherwise the GUI would go on refusing
    // input for a window that draws nothing.
    if (!m_bLoaded) {
        m_bOpen = 0;
        return;
    }
    ++m_nTicks;
    switch (m_nState) {
    case 0: UpdatePen(); break;
    case 1: UpdateDeal(true); break;
    case 3: UpdateChosen(true); break;
    case 4: UpdateDeal(false); break;
    case 6: UpdateChosen(false); break;
    case 7: UpdateBoard(); break;
    default: break;
    }
}

// Substates -1 to 5 take the pen through two flights to the scroll, action 1 played in place, a
// stroke to the right, action 2 and the flight away. RenderPaper reads the substate, the pen's
// frame and its remaining distance to uncover the scroll, so changing the path or the frames
// changes that too.
void CDivination::UpdatePen() {
    jObject* pen = m_pPen;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const float px = static_cast<float>(m_nPaperX), py = static_cast<float>(m_nPaperY);
    switch (m_nSubState) {
    case -1:
        pen->SetPos(W * 0.65, H - 30);
        Fly(pen, px + 6, py - 100);
        pen->m_fSpeed = 12.0f, pen->m_fAccel = 0.0f;
        m_nSubState = 0;
        break;
    case 0:
        if (Arrived(pen)) {
            Fly(pen, px + 102, py - 60);
            pen->m_fSpeed = 4.0f, pen->m_fAccel = 0.0f;
            m_nSubState = 1;
        } else if (pen->GetDistanceToTarget() < 200.0f) {
            // Brakes over the last 200 units; the next flight sets the acceleration back to 0.
            pen->m_fAccel = -0.4f;
        }
        break;
    case 1:
        if (Arrived(pen)) {
            Sound(483, u"sound/ETC/divination1.wav");
            pen->ChangeAction(1);
            pen->SetLoop(false);
            m_nSubState = 2;
        }
        break;
    case 2:
        pen->Update();
        // The last frame must also have used up its delay, or the action would be cut off as soon
        // as that frame appeared.
        if (pen->IsLastFrame() && pen->GetFrameDelay() < 1) {
            Fly(pen, px + 378, py - 74);
            pen->m_fSpeed = 7.0f;
            // Full length of the stroke, taken after the target is set and before the first step.
            // From (102, -60) to (378, -74) it is about 276; RenderPaper divides by it.
            m_fPenDistance = pen->GetDistanceToTarget();
            m_nSubState = 3;
        }
        break;
    case 3:
        if (Arrived(pen)) {
            Fly(pen, px + 398, py - 114);
            pen->SetFrame(0);
            pen->m_fSpeed = 3.0f, pen->m_fAccel = 0.0f;
            pen->ChangeAction(2);
            pen->SetLoop(false);
            m_nSubState = 4;
        }
        break;
    case 4: {
        pen->Update();
        const bool done = pen->IsLastFrame() && pen->GetFrameDelay() < 1;
        // The order matters: Arrived isn't reached until the action has ended, so the pen doesn't
        // set off while it is still animating.
        if (done && Arrived(pen)) {
            Fly(pen, px + 577, py - 404);
            pen->SetFrame(2);
            pen->m_fSpeed = 6.0f, pen->m_fAccel = 0.4f;
            m_nSubState = 5;
        } else if (pen->GetFrame() == 2) {
            pen->SetPos(px + 385, py - 84);
        }
        break;
    }
    case 5:
        if (Arrived(pen)) {
            SetState(1);
            // Written after SetState so that this value stands: -2 gives the lucky deal its title
            // fade before the places appear.
            m_nSubState = -2;
        }
        break;
    default: break;
    }
}

// Substate -2 is the title fade (lucky row only), -1 the wait before dealing, and 0 to 3 the
// number of the card in flight. Each landing starts the next card, and the fourth hands over to
// the picking state, 2 or 5.
void CDivination::UpdateDeal(bool lucky) {
    // The lucky row deals 101..104 from the left onto places 0..3, the monster row 108..105
    // from the right onto places 3..0.
    const int W = GetScreenWidth();
    // Here n is the dealing order. For n = 1 the lucky row sends card 102 to place 1, the monster
    // row card 107 to place 2.
    auto card = [&](int n) { return lucky ? m_apCard[n] : m_apCard[7 - n]; };
    auto place = [&](int n) { return lucky ? n : 3 - n; };
    if (lucky && m_nSubState == -2) {
        if (m_nTicks >= 40) m_nTicks = 0, m_nSubState = -1;
        return;
    }
    if (m_nSubState == -1) {
        // Leaves time for the fades in RenderRows: 6 * 40 = 240 for the lucky places, 12 * 20 =
        // 240 for the monster title.
        if (m_nTicks < (lucky ? 40 : 20)) return;
        card(0)->SetPos(lucky ? -100 : W + 100, PlaceY());
        // The other three wait on the first card's place and slide out from there. They aren't
        // visible yet, as RenderRows draws cards only up to the current substate.
        for (int n = 1; n < 4; ++n) card(n)->SetPos(PlaceX(place(0)), PlaceY());
        for (int n = 0; n < 4; ++n) SetCardMotion(card(n));
        Fly(card(0), PlaceX(place(0)), PlaceY());
        m_nSubState = 0;
        return;
    }
    if (m_nSubState < 0 || m_nSubState > 3) return;
    const int n = m_nSubState;
    if (!Arrived(card(n))) return;
    Sound(484, u"sound/ETC/divination2.wav");
    if (n == 3) {
        SetState(lucky ? 2 : 5);
        return;
    }
    Fly(card(n + 1), PlaceX(place(n + 1)), PlaceY());
    m_nSubState = n + 1;
}

// Turns the picked card over and sends its face beside the row. m_nHoverCard must keep the picked
// id (101 to 108) throughout, because RenderRows uses it to leave that card out. With any other id
// the face isn't moved onto a card first.
void CDivination::UpdateChosen(bool lucky) {
    jObject* face = lucky ? m_pLuckyCard : m_pMonsterCard;
    const int chosen = m_nHoverCard - 101;
    jObject* card = chosen >= 0 && chosen < kCards ? m_apCard[chosen] : nullptr;
    switch (m_nSubState) {
    case -1:
        if (card) face->SetPos(PosX(card), PosY(card));
        m_nSubState = 0;
        Sound(486, u"sound/ETC/divination4.wav");
        break;
    case 0:
        // Time for the turn in RenderFace: 40 ticks of 4.5 degrees make 180.
        if (m_nTicks >= 40) {
            const int w = OverlayFrameWidth(m_pMonsterCardSprite, 0);
            // The lucky face goes left of card 101, the monster face right of card 108.
            if (lucky) Fly(face, PosX(m_apCard[0]) - w - m_nGap, PosY(m_apCard[0]));
            else Fly(face, PosX(m_apCard[7]) + w + m_nGap - 2, PosY(m_apCard[7]));
            SetCardMotion(face);
            m_nSubState = 1;
            m_nTicks = 0;
        }
        break;
    case 1:
        m_nTicks = std::min(m_nTicks, 40);
        // Landed stands first because it moves the face; behind the tick test it would hold the
        // face still for 40 ticks. Waiting for both gives the other cards time to fade even when
        // the flight is short.
        if (Landed(face) && m_nTicks >= 40) {
            m_nTicks = 0;
            if (lucky) SetState(4);
            else m_nSubState = 2;
        }
        break;
    case 2:
        if (!lucky && m_nTicks >= 40) SetState(7);
        break;
    default: break;
    }
}

// Sends both faces to the sides of the board, then adds its contents in substates 1 to 4, 20 ticks
// each. Substate 5 holds the full board for up to 800 ticks. Substates 7 and 8 both fade it out, 7
// into another round and 8 into closing.
void CDivination::UpdateBoard() {
    const int wb = EtcWidth(1);
    switch (m_nSubState) {
    case -1:
        m_nTicks = 0;
        // Ends 9 right of and 10 below the card place that RenderBoard draws at m_nBoardX - m_nGap
        // - 100, the inset PlaceX and PlaceY also use. The right side matches, with -9 against
        // -18.
        Fly(m_pLuckyCard, m_nBoardX - m_nGap - 91, m_nBoardY + 10);
        Fly(m_pMonsterCard, m_nBoardX + wb + m_nGap - 9, m_nBoardY + 10);
        m_nSubState = 0;
        break;
    case 0: {
        m_nTicks = std::min(m_nTicks, 40);
        // Both faces step every update, whichever lands first.
        const bool a = Landed(m_pLuckyCard), b = Landed(m_pMonsterCard);
        if (a && b && m_nTicks >= 40) {
            m_nTicks = 0;
            m_nSubState = 1;
            Sound(465, u"sound/ETC/jobchange.wav");
        }
        break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
        if (m_nTicks >= 20) m_nTicks = 0, ++m_nSubState;
        break;
    case 5:
        if (m_nTicks >= 800) m_nTicks = 0, m_nSubState = 8;
        break;
    case 7:
        if (m_nTicks >= 40) {
            // Copied only after the fade, because the fading board and faces still draw the shown
            // values; an earlier copy would swap the fortunes in view.
            m_nLuckyShown = m_nLuckyResult;
            m_nMonsterShown = m_nMonsterResult;
            SetState(1);
        }
        break;
    case 8:
        if (m_nTicks >= 40) {
            Release();
            m_bOpen = 0;
        }
        break;
    default: break;
    }
}

// Draws from back to front, so the faces pass over the board, the rows and the scroll.
void CDivination::Render() {
    if (!m_bLoaded) return;
    if (m_nState == 7) RenderBoard();
    RenderRows();
    // The hover mark over the card under the mouse.
    const bool luckyHover = m_nState == 2 && m_nHoverCard >= 101 && m_nHoverCard <= 104;
    const bool monsterHover = m_nState == 5 && m_nHoverCard >= 105 && m_nHoverCard <= 108;
    if (luckyHover || monsterHover) {
        // The hover ranges above keep this index within 0 to 7.
        const jObject* c = m_apCard[m_nHoverCard - 101];
        DrawPlain(m_pEtcSprite, 3, PosX(c) - 8, PosY(c) - 9);
    }
    RenderPaper();
    RenderFace(true);
    RenderFace(false);
}

void CDivination::RenderBoard() {
    // Full at tick 43, where 258 is cut to 255. The ticks restart with each substate, so one alpha
    // serves whichever piece is appearing.
    const int a = std::min(6 * m_nTicks, 255);
    // 7 and 8 also pass each "s >= n" test below, so on closing all the contents are still drawn
    // and fade together.
    const bool closing = m_nSubState == 7 || m_nSubState == 8;
    const int alpha = closing ? 255 - a : a;
    const int wb = EtcWidth(1), s = m_nSubState;
    auto piece = [&](jSprite* sp, int frame, int x, int y, bool faded) {
        if (faded) DrawFaded(sp, frame, x, y, alpha);
        else DrawPlain(sp, frame, x, y);
    };
    if (s != -1) {
        const bool faded = s == 0 || closing;
        piece(m_pEtcSprite, 1, m_nBoardX, m_nBoardY, faded);
        piece(m_pEtcSprite, 0, m_nBoardX - m_nGap - 100, m_nBoardY, faded);
        piece(m_pEtcSprite, 0, m_nBoardX + wb + m_nGap - 18, m_nBoardY, faded);
    }
    if (s >= 1) piece(m_pLuckyTextSprite, m_nLuckyShown, m_nBoardX + 5, m_nBoardY + 5, s == 1 || closing);
    SelectFontSlot(0);
    jFontManager* fm = g_pFontManager;
    auto text = [&](const char16_t* t, int x, int y, bool faded) {
        if (fm && t) fm->DrawTextEx(x, y, 233.0f, 15.0f, t, 1, 1.0f, faded ? Faded(alpha) : kWhiteDivination, false, false, false);
    };
    if (s >= 2) text(m_pLuckyText, m_nBoardX + 8, m_nBoardY + 49, s == 2 || closing);
    if (s >= 3) {
        const int w = OverlayFrameWidth(m_pMonsterTextSprite, m_nMonsterShown);
        // Right-aligned: the frame ends at m_nBoardX + 239 whatever its width, so one 100 wide
        // starts at + 139.
        piece(m_pMonsterTextSprite, m_nMonsterShown, m_nBoardX - w + 239, m_nBoardY + 103, s == 3 || closing);
    }
    if (s >= 4) text(m_pMonsterText, m_nBoardX + 8, m_nBoardY + 131, s == 4 || closing);
    if (s >= 5 && fm) {
        // Two short blinks of the reward line once it is shown.
        const bool blink = !closing && ((m_nTicks >= 41 && m_nTicks <= 44) || (m_nTicks >= 61 && m_nTicks <= 64));
        const uint32_t colour = closing ? static_cast<uint32_t>(alpha) << 24 | 0x00FFFFu : 0xFF00FFFFu;
        if (!blink)
            fm->DrawTextEx(m_nBoardX + 7, m_nBoardY + 185, 235.0f, 15.0f, m_strReward.c_str(), 0x10001, 1.0f, colour,
                           false, false, false);
    }
    if (fm) fm->Flush();
    // The button is drawn only in substate 5, and the clamp keeps its frame within 10 to 12.
    if (s == 5) DrawPlain(m_pEtcSprite, 10 + std::clamp(m_nButtonState, 0, 2), m_nButtonX, m_nButtonY);
}

// Draws the stage that UpdateDeal and UpdateChosen have reached; states 0 and 7 draw no rows. In
// the helpers below a negative alpha means opaque, so a real fade must stop at 0.
void CDivination::RenderRows() {
    const int W = GetScreenWidth();
    const int a = std::min(6 * m_nTicks, 255);
    const int titleY = m_nPaperY + 108;
    auto places = [&](int alpha) {
        for (int k = 0; k < 4; ++k) {
            const int x = m_nRowX + k * (m_nGap + 102);
            if (alpha < 0) DrawPlain(m_pEtcSprite, 0, x, m_nRowY);
            else DrawFaded(m_pEtcSprite, 0, x, m_nRowY, alpha);
        }
    };
    auto title = [&](int frame, int alpha) {
        const int x = (W - EtcWidth(frame)) / 2;
        if (alpha < 0) DrawPlain(m_pEtcSprite, frame, x, titleY);
        else DrawFaded(m_pEtcSprite, frame, x, titleY, alpha);
    };
    auto card = [&](int id, int alpha) {
        const jObject* c = m_apCard[id - 101];
        if (alpha < 0) DrawPlain(m_pEtcSprite, 2, PosX(c), PosY(c));
        else DrawFaded(m_pEtcSprite, 2, PosX(c), PosY(c), alpha);
    };
    const int s = m_nSubState;
    switch (m_nState) {
    case 4:
        places(-1);
        if (s == -1) {
            title(9, std::min(12 * m_nTicks, 255));
        } else if (s >= 0) {
            title(9, -1);
            // At s = 1 this draws 108 and 107, the cards sent out so far.
            for (int id = 108; id >= 108 - std::min(s, 3); --id) card(id, -1);
        }
        break;
    case 5:
    case 6:
        if (m_nState == 6 && s == 2) {
            places(255 - a);
            break;
        }
        places(-1);
        if (m_nState == 6 && s == 1) {
            // The picked card is left out because RenderFace draws its face in flight meanwhile.
            for (int id = 105; id <= 108; ++id)
                if (id != m_nHoverCard) card(id, 255 - a);
            title(9, 255 - a);
        } else {
            title(9, -1);
            for (int id = 105; id <= 108; ++id)
                if (m_nState == 5 || id != m_nHoverCard) card(id, -1);
        }
        break;
    case 1:
        if (s == -2) {
            title(8, a);
        } else if (s == -1) {
            places(a);
            title(8, -1);
        } else if (s >= 0) {
            title(8, -1);
            places(-1);
            for (int id = 101; id <= 101 + std::min(s, 3); ++id) card(id, -1);
        }
        break;
    case 2:
    case 3:
        places(-1);
        if (m_nState == 3 && s == 1) {
            for (int id = 101; id <= 104; ++id)
                if (id != m_nHoverCard) card(id, std::max(255 - 6 * m_nTicks, 0));
            title(8, std::max(255 - 6 * m_nTicks, 0));
        } else {
            title(8, -1);
            for (int id = 101; id <= 104; ++id)
                if (m_nState == 2 || id != m_nHoverCard) card(id, -1);
        }
        break;
    default: break;
    }
}

// In state 0 the scroll is uncovered from the left: nothing before substate 2, then 10 percent per
// pen frame, then the rest along the stroke. The pen is drawn last to lie on top.
void CDivination::RenderPaper() {
    const RECT screen{0, 0, 0, 0};
    if (m_nState == 0) {
        const int s = m_nSubState;
        if (s == 2 && m_pEtcSprite) {
            m_pEtcSprite->DrawPercent(7, m_nPaperX, m_nPaperY, 0.0f, 0.0f, static_cast<float>(m_pPen->GetFrame() * 10), 100.0f,
                                      kWhiteDivination);
        } else if (s == 3 && m_pEtcSprite && m_fPenDistance > 0.0f) {
            // Starts at 20 percent and adds up to 80 for the distance covered: 138 of 276 gives
            // 60. The test above rules out a zero length.
            const float right = (80.0f / m_fPenDistance) * (m_fPenDistance - m_pPen->GetDistanceToTarget()) + 20.0f;
            m_pEtcSprite->DrawPercent(7, m_nPaperX, m_nPaperY, 0.0f, 0.0f, right, 100.0f, kWhiteDivination);
        } else if (s >= 4) {
            DrawPlain(m_pEtcSprite, 7, m_nPaperX, m_nPaperY);
        }
        m_pPen->Draw(screen, kWhiteDivination);
    } else if (m_nState == 7 && m_nSubState == 8) {
        // Only closing fades the scroll; in substate 7 it stays for the next round.
        DrawFaded(m_pEtcSprite, 7, m_nPaperX, m_nPaperY, std::max(255 - 6 * m_nTicks, 0));
    } else {
        DrawPlain(m_pEtcSprite, 7, m_nPaperX, m_nPaperY);
    }
}

void CDivination::RenderFace(bool lucky) {
    jObject* face = lucky ? m_pLuckyCard : m_pMonsterCard;
    jSprite* faces = lucky ? m_pLuckyCardSprite : m_pMonsterCardSprite;
    const int shown = lucky ? m_nLuckyShown : m_nMonsterShown;
    const int turning = lucky ? 3 : 6;
    if (!face || !faces) return;
    const int x = PosX(face), y = PosY(face);
    if (m_nState == turning) {
        if (x == 0 || y == 0) return;
        if (m_nSubState == 0) {
            // The card turns over about its upright axis: its back until 90 degrees, then the
            // mirrored face.
            const float g = static_cast<float>(m_nTicks) * 4.5f;
            // Tick 19 gives 85.5 degrees and still the back, tick 20 gives 90 and the face.
            if (g < 90.0f) m_pEtcSprite->DrawEx(2, x, y, 1, 1.0f, g, kWhiteDivination, 0.0f, 10000.0f);
            else faces->DrawEx(shown, x, y, -1, 1.0f, g, kWhiteDivination, 0.0f, 10000.0f);
        } else if (m_nSubState >= 1) {
            faces->Draw(shown, x, y);
        }
        return;
    }
    // The lucky face stays up while the monster row is played. The monster face is handled by the
    // branch above in state 6, so only state 7 remains for it.
    const bool shownState = lucky ? (m_nState >= 4 && m_nState <= 7) : m_nState == 7;
    if (!shownState) return;
    if (m_nState == 7 && (m_nSubState == 7 || m_nSubState == 8))
        DrawFaded(faces, shown, x, y, 255 - std::min(6 * m_nTicks, 255));
    else
        faces->Draw(shown, x, y);
}
