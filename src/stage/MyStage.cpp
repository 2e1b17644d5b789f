#include "stage/MyStage.h"
#include "media/device/jDib16.h"
#include "media/misc/PFlashRun.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStageChoiceWindow.h"

#include "features/CGiftDoll.h"
#include "features/CTutorial.h"
#include "features/CashShop.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "ui/CChatWindow.h"

MyStage g_MyStage;

uint8_t g_byLoadingState = 0;
uint8_t g_byMyPcBangType = 0;
char16_t g_szPendingNotice[512] = {};

// Construction does nothing that can fail: the global exists before start-up.
MyStage::MyStage() : m_pCashShop(new CashShop) {
    // The message box reads the key window's open flag of the one stage.
    if (this == &g_MyStage) g_pKeyConfigOpenFlag = &m_bModalUi;
}

namespace {
// The tutorial object goes with the stage's resources (Release, without Reset).
void DeleteTutorial() {
    delete g_pTutorial;
    g_pTutorial = nullptr;
}
}  // namespace

void MyStage::ReleaseResources() {
    ReleaseHelperCharacter();
    DeleteTutorial();
    delete m_pChoiceWindow;
    m_pChoiceWindow = nullptr;
    delete m_pRetiredChoiceWindow;
    m_pRetiredChoiceWindow = nullptr;
}

MyStage::~MyStage() {
    delete m_pCashShop;
    m_pCashShop = nullptr;
    delete m_pChoiceWindow;
    delete m_pRetiredChoiceWindow;
    delete m_pGuideBook;
    delete m_pGuildMark;
    delete m_pGuildMark2;
    delete m_pGuildMarkImage;
    delete m_pFlashRun;
    m_bWebInit = 0;
    m_pMyPlayer = nullptr;
    m_bLoaded = false;
    ReleaseHelperCharacter();
    DeleteTutorial();
    delete m_pWorldMapCurPosObj;
    delete m_pGiftDoll;
    m_pGiftDoll = nullptr;
    delete m_pMotWorldMapCurPos;
    for (jSprite* s : {m_pSprWorldMap, m_pSprWorldMapAni, m_pSprWorldMapEtc, m_pSprWorldMapTotal, m_pSprWorldMapCurPos,
                       m_pSprBuffBoard, m_pSprSeanceLoading, m_pSprSeanceLoadingNew, m_pSprChannelSignal,
                       m_pSprResourceLoading, m_pSprBigNumber, m_pSprGuideArrow, m_pSprFadePanel,
                       m_pSprScreenPicture, m_pSprDarkness, m_pSprLinkMarker, m_pSprRouteArrow})
        delete s;
    // The stage thread ends before the manager it may still hand over is released.
    m_bThreadQuit = true;
    Stop();
    delete m_pNewParticleManager.exchange(nullptr);
    delete m_pParticleManager;
    for (jSprite* s : m_apTransformBodySprite) delete s;
    for (jMotion* m : m_apTransformBodyMotion) delete m;
    if (g_pChatWindow == m_pChatWindow.get()) g_pChatWindow = nullptr;
}
