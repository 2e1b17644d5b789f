// Activating an event board and setting its phase and clock.
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "stage/EventBoard.h"

void CEventBoard::Load() {
    if (m_bActive) return;
    // From the defaults, so no earlier picture is kept or loaded twice.
    Release();
    LoadSpriteByName(m_pSprState, u"cwstate2.spr");
    LoadSpriteByName(m_pSprStateBar, u"cwstate3.spr");
    LoadSpriteByName(m_pSprArrow, u"cwarrow.spr");
    LoadSpriteByName(m_pSprClock, u"cwtime.spr");
    LoadSpriteByName(m_pSprMap, u"cwmap.spr");
    LoadSpriteByName(m_pSprDigits, u"cwnum.spr");
    LoadSpriteByName(m_pSprStar, u"minigame_own_star.spr");
    LoadSpriteByName(m_pSprWarpMap, u"cwwarpmap.spr");
    LoadUIAnimation(m_pSprBase, u"CW_MonHaveBase.spr", m_pMotBase, u"CW_MonHaveBase.mot");
    // The object needs both picture and motion. Without them it stays null and DrawStateBar leaves
    // the animation out.
    if (m_pSprBase && m_pMotBase) {
        m_pBaseObject = new jObject();
        m_pBaseObject->SetSprite(m_pSprBase);
        m_pBaseObject->m_pMotion = m_pMotBase;
        m_pBaseObject->SetAction(0);
        m_pBaseObject->SetFrame(0);
        m_pBaseObject->m_nKind = 0;
        m_pBaseObject->m_bActive = true;
        m_pBaseObject->m_bShow = true;
        m_pBaseObject->SetLoop(true);
    }
    // Set last, and even when a picture failed to load, so a failed load is not repeated while
    // active and drawing has to test each pointer.
    m_bActive = 1;
}

void CEventBoard::SetState(int popupKind, int state) {
    // Must come first: Load goes through Release, which would wipe the values set below.
    if (!m_bActive) Load();
    m_nFadeStep = 0;
    m_byAlpha = 0;
    m_nClockRemaining = 0;
    m_dwClockTick = 0;
    m_nPopupKind = popupKind;
    m_nState = state;
}

void CEventBoard::SetClock(int minutes, int seconds) {
    if (!m_bActive) Load();
    const int m = static_cast<int8_t>(minutes), s = static_cast<int8_t>(seconds);
    // The tick is stamped before the remaining time, so the connect thread does not charge the new
    // countdown with time from before it. 3:30 gives 210000 ms.
    m_dwClockTick = plat::clock::Ms();
    m_nClockRemaining = m * 60000 + s * 1000;
}
