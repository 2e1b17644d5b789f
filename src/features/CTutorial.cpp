/*
 * Runs the tutorial: its costume, its areas, its display objects and the locks it puts on the
 * keys. Start makes a fresh player object, resets the state, loads the displays and fills the
 * areas; Release undoes this. Between them Update checks the areas and the guide in each step and
 * then clears the events that SetEvent stored. Both Update and Render stand still while a flash
 * plays.
 */
#include "features/CTutorial.h"

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/BaseBodies.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/PreviewMap.h"
#include "world/WorldDrawSprites.h"
#include "world/jMap.h"
#include "world/jProject.h"

CTutorial* g_pTutorial = nullptr;

// Gender 1 takes the man's row and any other value the woman's. The caller's array must hold 11
// entries.
void TutorialCostume(int gender, int32_t out[11]) {
    static constexpr int32_t kMan[11] = {8092001, 8192001, 0, 8492001, 9092001, 0, 9192001, 8792001, 0, 0, -1};
    static constexpr int32_t kWoman[11] = {8092002, 8192002, 0, 8492002, 9092002, 0, 9192002, 8792001, 0, 0, -1};
    const int32_t* from = gender == 1 ? kMan : kWoman;
    for (int i = 0; i < 11; ++i) out[i] = from[i];
}

bool IsTutorialFieldMap(int theme, int stage) { return (theme == 1 && stage == 96) || (theme == 64 && stage == 91); }

namespace {

MyStage::WornItemSet TutorialCostumeSet(int gender) {
    int32_t values[11];
    TutorialCostume(gender, values);
    MyStage::WornItemSet set{};
    // The set takes its first kWornItems values from the 11 above, so that constant must not
    // exceed 11.
    for (int i = 0; i < MyStage::kWornItems; ++i) set[i] = values[i];
    return set;
}

// A hidden looping display object of the tutorial's own, at action 0 and frame 0.
jObject* MakeTutorialDisplay(jSprite* sprite, jMotion* motion, int id, double x, double y) {
    // The sprite and motion are borrowed: the caller keeps them and owns the returned object. It
    // starts active but hidden, so something has to set m_bShow before it appears.
    auto* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->m_nServerId = id;
    o->m_bActive = true;
    o->m_bShow = false;
    o->SetLoop(true);
    o->SetPos(x, y);
    return o;
}

// Taking the pointer by reference lets it be set to null, so that releasing twice is harmless.
template <typename T>
void DeleteTutorialPart(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

CTutorial::CTutorial() {
    for (_ITEM_INFO& item : m_Items) item.Clear();
    Reset();
}

CTutorial::~CTutorial() { Release(); }

// Only progress, events and locks are cleared; the loaded displays and the areas stay.
void CTutorial::Reset() {
    m_nStep = 0;
    for (int32_t& e : m_aEvent) e = 0;
    m_bPlayerLock = 0;
    m_abKeyLock[0] = m_abKeyLock[1] = 0;
    m_bPlayerLockSlide = 0;
    m_bDialogLock = 0;
    if (m_pPlayer) m_pPlayer->Reset();
}

void CTutorial::Start() {
    delete m_pPlayer;
    // The player must exist before Reset, which resets it along with the rest.
    m_pPlayer = new jObject_Player();
    Reset();
    LoadResources();
    SetupAreas();
}

// The cursor object goes without its sprite and motion because those are the shared global ones.
// The round and explain displays have their own, which are deleted here.
void CTutorial::FreeResources() {
    DeleteTutorialPart(m_pArrowMotion);
    DeleteTutorialPart(m_pCursorObj);
    DeleteTutorialPart(m_pRoundSprite);
    DeleteTutorialPart(m_pRoundMotion);
    DeleteTutorialPart(m_pRoundObj);
    DeleteTutorialPart(m_pExplainSprite);
    DeleteTutorialPart(m_pExplainMotion);
    DeleteTutorialPart(m_pExplainObj);
}

void CTutorial::LoadResources() {
    // Freeing first makes a repeated load possible without leaking the previous set.
    FreeResources();
    m_pArrowMotion = new jMotion();
    // A motion that fails to load is deleted at once, so a pointer that is not null means a usable
    // motion.
    if (!m_pArrowMotion->Load(u"./Image/Ui/Motion/Tutorial_ExplainArrow.mot")) DeleteTutorialPart(m_pArrowMotion);
    if (g_pCursorSprite && g_pCursorMotion)
        m_pCursorObj = MakeTutorialDisplay(g_pCursorSprite, g_pCursorMotion, 100001, GetScreenWidth() / 2,
                                         GetScreenHeight() / 2);
    LoadUIAnimation(m_pRoundSprite, u"tutorial_round.spr", m_pRoundMotion, u"tutorial_round.mot");
    if (m_pRoundMotion) m_pRoundObj = MakeTutorialDisplay(m_pRoundSprite, m_pRoundMotion, 100002, 0.0, 0.0);
    LoadUIAnimation(m_pExplainSprite, u"opening.spr", m_pExplainMotion, u"opening.mot");
    if (m_pExplainSprite && m_pExplainMotion)
        m_pExplainObj = MakeTutorialDisplay(m_pExplainSprite, m_pExplainMotion, 0, 0.0, 0.0);
}

void CTutorial::SetupAreas() {
    // Without a project neither the costume nor the areas are set.
    if (!g_pProject) return;
    static constexpr TUTORIAL_AREA kTable[kFilledAreas] = {
        {2, 575, 975, 1292, 1410},   {0, 1138, 1388, 1192, 1410}, {0, 1489, 1700, 1195, 1310},
        {7, 1800, 1950, 1010, 1250}, {7, 2045, 2245, 1047, 1127}, {7, 2155, 2355, 876, 990},
        {7, 1824, 2054, 611, 711},   {7, 2041, 2241, 350, 482},   {2, 2524, 2924, 108, 258},
        {8, 3192, 3452, 236, 386},   {8, 3109, 3368, 600, 706},   {3, 4226, 4626, 1210, 1410},
        {2, 100, 450, 1210, 1410},   {6, 3182, 3682, 1210, 1410}};
    if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) g_MyStage.DressMyPlayer(me, TutorialCostumeSet(me->m_byGender));
    // An area's index is its row in the table, so reordering the rows renumbers the areas.
    for (int i = 0; i < kFilledAreas; ++i) m_Areas[i] = kTable[i];
}

void CTutorial::Release() {
    FreeResources();
    DeleteTutorialPart(m_pPlayer);
    if (g_pClickMarker) g_pClickMarker->m_bShow = false;
    for (TUTORIAL_AREA& a : m_Areas) a = TUTORIAL_AREA{};
    // The guide is only forgotten, not deleted, since this class does not own it here.
    m_pGuide = nullptr;
    m_bGuideOut = 0;
    m_nGuideArea = -1;
}

void CTutorial::Update() {
    // Returning before the events are cleared keeps those set during a flash for the first step
    // after it.
    if (g_MyStage.IsFlashPlaying()) return;
    CheckAreas();
    if (m_pExplainObj && m_pExplainObj->m_bShow && g_pProject && g_pProject->GetMap())
        m_pExplainObj->Process(g_pProject->GetMap()->GetViewRect());
    UpdateGuide();
    // An event lasts until the end of one step, so it must be set before the Update that is to see
    // it.
    for (int32_t& e : m_aEvent) e = 0;
}

void CTutorial::Render() {
    if (g_MyStage.IsFlashPlaying()) return;
    if (m_pExplainObj && m_pExplainObj->m_bShow && g_pProject && g_pProject->GetMap())
        m_pExplainObj->Draw(g_pProject->GetMap()->GetViewRect(), 0xFFFFFFFFu);
}

bool TutorialKeysLocked(TutorialKeyGroup group) {
    // A lock counts only on the preview map, so one left set does not block keys elsewhere.
    return IsPreviewMap() && g_pTutorial && g_pTutorial->m_abKeyLock[group] != 0;
}

void CTutorial::SetEvent(int index, int value) {
    // Index 0 and anything outside the array are ignored without a message.
    if (index >= 1 && index < kEvents) m_aEvent[index] = value;
}

void CTutorial::DressTutorialCostume(int playerId) {
    if (!IsTutorialFieldMap(g_nTheme, g_nStage) || !g_pProject) return;
    // The local player is dressed through its own object; another player is first looked up by
    // server id, and an id that matches nobody changes nothing.
    if (playerId == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) g_MyStage.DressMyPlayer(me, TutorialCostumeSet(me->m_byGender));
        return;
    }
    for (int i = 0; i < jObject_Player::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_nServerId == playerId)
            g_MyStage.DressPlayer(p, TutorialCostumeSet(p->m_byGender));
}
