/*
 * Runs the divination window, from the server's result through two card picks to the closing
 * button. OnDivinationResult passes the record to OnResult, then either sends an open window to
 * its end step or opens a new one. OnResult has to run before Open, which copies the stored
 * results into the shown fields. Mouse moves set the hovered card or button, and clicks act on
 * that: state 2 picks from cards 101 to 104, state 5 from 105 to 108, and state 7 handles the
 * button. Sprites, motions and cards are loaded and freed as one set.
 */
#include "features/CDivination.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "features/OverlayDialogs.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CChatWindow.h"

CDivination g_Divination;

namespace {
constexpr int kInventoryDivination = 11000, kHelperDivination = 40000;
constexpr int kResultBox = 31102;

template <class T>
void DeleteDivination(T*& p) {
    delete p;
    p = nullptr;
}
}  // namespace

bool CDivination::IsOpen() { return g_Divination.m_bOpen != 0; }

CDivination::~CDivination() { Release(); }

int CDivination::EtcWidth(int frame) const { return OverlayFrameWidth(m_pEtcSprite, frame); }

// The frame's box is relative to where it is drawn, so the origin is added before comparing. All
// four edges count as inside: a box from 0 to 100 drawn at 300 covers 300 to 400. A missing sprite
// or frame is never hit.
bool CDivination::HitsBox(int frame, int ox, int oy, int x, int y) const {
    jSpriteFrame* f = m_pEtcSprite ? m_pEtcSprite->GetFrame(frame) : nullptr;
    if (!f) return false;
    const jBox b = f->GetBox(0, 1.0f, 1);
    return x >= b.left + ox && x <= b.right + ox && y >= b.top + oy && y <= b.bottom + oy;
}

bool CDivination::LoadSprite(jSprite*& sprite, const char16_t* fileName) {
    if (LoadSpriteByName(sprite, fileName)) return true;
    // Frees whatever was loaded before the failure, so Load can simply return false.
    Release();
    return false;
}

jObject* CDivination::CreateCard(jSprite* sprite, jMotion* motion, int id, int action, int x, int y, int coordMode,
                                 int8_t direction, float scale) {
    // The object only points at the sprite and motion, which several cards share; CDivination owns
    // them and they must outlive the card's use.
    if (!sprite || !motion) return nullptr;
    jObject* o = new jObject;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->m_nKind = id;
    o->m_bActive = true;
    o->SetDirection(direction);
    o->SetScale(scale);
    o->SetLoop(true);
    o->SetAction(action);
    o->SetFrame(0);
    o->SetPos(x, y);
    o->m_fSpeed = 10.0f;
    o->m_nCoordMode = coordMode;
    o->m_dwStartTime = o->m_dwPrevTime = o->m_dwTime = plat::clock::Ms();
    return o;
}

bool CDivination::Load() {
    Release();
    // The chain stops at the first sprite that fails.
    if (!LoadSprite(m_pLuckyTextSprite, u"divine_Lucky_Text.spr") ||
        !LoadSprite(m_pMonsterTextSprite, u"divine_Monster_Text.spr") ||
        !LoadSprite(m_pLuckyCardSprite, u"divine_Lucky_Card.spr") ||
        !LoadSprite(m_pMonsterCardSprite, u"divine_Monster_Card.spr") || !LoadSprite(m_pEtcSprite, u"divine_Etc.spr"))
        return false;
    m_pCardMotion = new jMotion;
    m_pPenMotion = new jMotion;
    if (!m_pCardMotion->Load(u"./Image/Ui/Motion/3btn.mot") || !m_pPenMotion->Load(u"./Image/Ui/Motion/divine_pen.mot")) {
        Release();
        return false;
    }
    m_pPen = CreateCard(m_pEtcSprite, m_pPenMotion, 100, 0, 0, 0, 2, 1, 1.0f);
    bool ok = m_pPen != nullptr;
    for (int i = 0; i < kCards; ++i) {
        m_apCard[i] = CreateCard(m_pEtcSprite, m_pCardMotion, 101 + i, 0, 0, 0, 2, 1, 1.0f);
        // Once false, ok stays false. The loop still finishes, and the check below frees
        // everything together.
        ok = ok && m_apCard[i];
    }
    m_pLuckyCard = CreateCard(m_pLuckyCardSprite, m_pCardMotion, 202, 0, 0, 0, 2, 1, 1.0f);
    m_pMonsterCard = CreateCard(m_pMonsterCardSprite, m_pCardMotion, 203, 0, 0, 0, 2, 1, 1.0f);
    if (!ok || !m_pLuckyCard || !m_pMonsterCard) {
        Release();
        return false;
    }
    // Set last, because Layout takes it to mean that all sprites are there.
    m_bLoaded = 1;
    return true;
}

// Each pointer is nulled after deletion, so this may run repeatedly: at the start of Load, after a
// failure and in the destructor. It leaves m_bOpen alone, so whoever closes the window must clear
// that too, as OnResult does.
void CDivination::Release() {
    DeleteDivination(m_pLuckyTextSprite);
    DeleteDivination(m_pMonsterTextSprite);
    DeleteDivination(m_pLuckyCardSprite);
    DeleteDivination(m_pMonsterCardSprite);
    DeleteDivination(m_pEtcSprite);
    DeleteDivination(m_pPen);
    DeleteDivination(m_pCardMotion);
    DeleteDivination(m_pPenMotion);
    for (jObject*& c : m_apCard) DeleteDivination(c);
    DeleteDivination(m_pLuckyCard);
    DeleteDivination(m_pMonsterCard);
    m_bLoaded = 0;
}

bool CDivination::Open() {
    if (!Load()) return false;
    m_bOpen = 1;
    SetState(0);
    m_nHoverCard = 0;
    m_nButtonState = 0;
    // Needs the sprites loaded above, since the positions come from frame widths.
    Layout();
    m_nLuckyShown = m_nLuckyResult;
    m_nMonsterShown = m_nMonsterResult;
    return true;
}

void CDivination::SetState(int state) {
    m_nState = state;
    // Each state starts at sub-state -1 with no ticks, so no progress carries over from the one
    // before.
    m_nSubState = -1;
    m_nTicks = 0;
}

// Changes only the sub-state; m_nState stays as it is.
void CDivination::SetEndState(bool again) {
    m_nTicks = 0;
    m_nSubState = again ? 7 : 8;
}

void CDivination::SetCardMotion(jObject* card) {
    if (!card) return;
    card->m_fSpeed = 2.0f;
    card->m_fAccel = 1.5f;
}

void CDivination::Layout() {
    if (!m_bLoaded) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    m_nPaperX = (W - EtcWidth(7)) / 2;
    // Everything vertical hangs on the paper's top edge. On a screen 768 high it is 118, which
    // puts the cards at 256 and the button at 265.
    m_nPaperY = static_cast<int>(static_cast<double>(H) * 0.154);
    // Centres four cards plus 42 pixels of spacing: with cards 100 wide on a 1024 screen the row
    // starts at 291.
    m_nRowX = (W - 4 * EtcWidth(0) - 42) / 2;
    m_nRowY = m_nPaperY + 138;
    m_nBoardX = (W - EtcWidth(1)) / 2;
    m_nBoardY = m_nPaperY + 138;
    m_nButtonX = m_nBoardX + 227;
    m_nButtonY = m_nPaperY + 147;
}

bool CDivination::OnResult(const PKT_SC_2060& record) {
    const int32_t result = record.Get<int32_t>(12), reward = record.Get<int32_t>(16), value = record.Get<int32_t>(20);
    if (g_nAccountGrade == 1) {
        const std::u16string line = FormatSafe(u"GM] Result: %d, RewardType: %d, Rate or itemNo: %d\n",
                                               {int64_t{result}, int64_t{reward}, int64_t{value}});
        CChatWindow::AddLineSafe(g_pChatWindow, 6, line.c_str());
    }
    // Any result but 0 closes the window; only -1 and -2 also show a message.
    if (result != 0) {
        if (result == -1) ShowMessageBox(GetStringText(1016085), kResultBox, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        if (result == -2) ShowMessageBox(GetStringText(1033003), kResultBox, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        Release();
        m_bOpen = 0;
        return false;
    }
    m_nLuckyResult = reward;
    m_nMonsterResult = value;
    // Keys are reward x 10 + r and value x 10 + r: anything the key cannot hold has no text.
    const auto fortune = [](int32_t base) -> const char16_t* {
        // Picks one of four texts, r being 0 to 3: base 103 with r 2 gives key 1032. The key is
        // built in 64 bits so that a large value from the server cannot overflow before the range
        // check. The two calls below draw r separately.
        const int r = plat::Rand() % 4;
        const int64_t key = int64_t{base} * 10 + r;
        if (!g_pFortuneTextTbl || key < 0 || key > 0xFFFF) return nullptr;
        const TB_FORTUNETEXT* t = g_pFortuneTextTbl->Find(static_cast<int>(key));
        return t ? g_pFortuneTextTbl->Text(t->szText) : nullptr;
    };
    const char16_t* lucky = fortune(reward);
    if (!lucky) {
        g_Log.Write("divination: no fortune text for reward type %d", reward);
        return false;
    }
    m_pLuckyText = lucky;
    const char16_t* monster = fortune(value);
    if (!monster) {
        g_Log.Write("divination: no fortune text for value %d", value);
        return false;
    }
    m_pMonsterText = monster;
    // An item reward names its item from the base record of the value; any other reward takes
    // the base record of its type. A missing record is refused like a missing text.
    const TB_FORTUNEBASE* base = g_pFortuneBaseTbl ? g_pFortuneBaseTbl->Find(reward == 100 ? value : reward) : nullptr;
    if (!base) {
        g_Log.Write("divination: no fortune base record for %d", reward == 100 ? value : reward);
        return false;
    }
    if (reward == 100) {
        int32_t item = 0;
        // The item id lies in bytes 4 to 7 of the base record, and byte 8 is the number put into
        // the text beside the item's name.
        std::memcpy(&item, base->aby4 + 4, sizeof item);
        const char16_t* name = g_MyInfoState.GetItemName(item, false);
        if (!name) return false;
        m_strReward = FormatFilled(GetStringText(1033001), {std::u16string(name), int64_t{base->aby4[8]}});
    } else {
        const char16_t* t = g_pFortuneBaseTbl->Text(base->szText);
        m_strReward = t ? t : u"";
    }
    // Done last because the lookups above need the values as sent. A reward of 103 becomes 3, and
    // a value of 205 becomes 5.
    m_nLuckyResult -= 100;
    m_nMonsterResult -= 200;
    return true;
}

bool CDivination::CardHit(int first, int last, int x, int y) {
    // Remembered so that the result is true only on going from no card to a card. OnMouseMove then
    // plays its sound once, and not again while the pointer rests there or passes straight to a
    // neighbour.
    const bool wasNone = m_nHoverCard == 0;
    m_nHoverCard = 0;
    for (int id = first; id <= last; ++id) {
        // Ids start at 101, so the range passed in must stay within 101 to 100 + kCards. Where
        // cards overlap, the lowest id wins.
        jObject* c = m_apCard[id - 101];
        if (!c) continue;
        double cx = 0, cy = 0;
        c->GetPosition(&cx, &cy);
        if (HitsBox(2, static_cast<int>(cx), static_cast<int>(cy), x, y)) {
            m_nHoverCard = id;
            break;
        }
    }
    return m_nHoverCard != 0 && wasNone;
}

void CDivination::OnMouseMove(int x, int y) {
    if (m_nState == 2 || m_nState == 5) {
        const bool lucky = m_nState == 2;
        if (CardHit(lucky ? 101 : 105, lucky ? 104 : 108, x, y)) PlayEffectSound(485, u"sound/ETC/divination3.wav", 0, 0);
    } else if (m_nState == 7 && m_nSubState >= 1 && m_nSubState <= 5) {
        if (HitsBox(10, m_nButtonX, m_nButtonY, x, y)) {
            // A pressed button (2) stays pressed while the pointer is on it. Leaving it resets the
            // state to 0, so a press dragged off is dropped.
            if (m_nButtonState != 2) m_nButtonState = 1;
        } else {
            m_nButtonState = 0;
        }
    }
}

void CDivination::OnLButtonDown(int x, int y) {
    if (m_nState == 2) {
        // The pick goes by the card found at the last mouse move, not by this click's position.
        if (m_nHoverCard >= 101 && m_nHoverCard <= 104) SetState(3);
    } else if (m_nState == 5) {
        if (m_nHoverCard >= 105 && m_nHoverCard <= 108) SetState(6);
    } else if (m_nState == 7 && m_nSubState >= 1 && m_nSubState <= 5) {
        if (!HitsBox(2, m_nButtonX, m_nButtonY, x, y)) m_nButtonState = 0;
        else if (m_nButtonState == 1) m_nButtonState = 2;
    }
}

void CDivination::OnLButtonUp(int x, int y) {
    if (m_nState != 7 || m_nSubState != 5) return;
    // The button works only on release, after a press that was not dragged off, and only in
    // sub-state 5, although it can be hovered and pressed from sub-state 1.
    if (HitsBox(2, m_nButtonX, m_nButtonY, x, y) && m_nButtonState == 2) {
        m_nTicks = 0;
        m_nSubState = 8;
    }
}

bool IsSetItem(int32_t itemId) {
    if (!g_pSetequipitemTbl) return false;
    // Walk gives back the matching record or null, so the comparison turns it into a yes or no.
    return g_pSetequipitemTbl->Walk([itemId](const TB_SETEQUIPITEM& r) { return r.nItemID == itemId; }) != nullptr;
}

void OnDivinationResult(const PKT_SC_2060& record) {
    if (CGUIDialog* d = FindGameDialog(kHelperDivination); d && d->IsVisible()) d->SetVisible(false);
    bool ok = g_Divination.OnResult(record);
    // Asked after OnResult, because an error result closes the window there. An error therefore
    // ends at the return below and does not open the window again.
    if (CDivination::IsOpen()) g_Divination.SetEndState(true);
    else if (!ok) return;
    else ok = g_Divination.Open();
    if (!ok) return;
    // The inventory is hidden only when the result was accepted and, for a new window, loading
    // succeeded.
    if (CGUIDialog* inv = FindGameDialog(kInventoryDivination)) {
        inv->SetVisible(false);
        inv->OnFocusOut();
    }
}
