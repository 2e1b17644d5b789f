// The stage's worker threads: the guild-mark file dialog, the image release and the duel's
// loader. Each body runs once and returns; the owner joins it before it starts again and at
// destruction, so no body stops itself or outlives its object.
#include <mutex>

#include "core/CLog.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/ReclaimLock.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "stage/MyStageWorkers.h"
#include "stage/Pvp.h"

std::atomic<uint8_t> g_bFileDialogOpen{0};
int g_nDuelOpponentId = -1;

namespace {
// A join waits for the body's end; the bodies are short, the wait only guards a hung system.
constexpr int kJoinWaitMs = 60000;

void JoinThread(Thread& t) {
    const int wait = t.StopWait();
    t.SetStopWait(kJoinWaitMs);
    t.Stop();
    t.SetStopWait(wait);
}

void StartOrLog(Thread& t, const char* what) {
    try {
        t.Start();
    } catch (const NetError&) {
        g_Log.Write("%s: the worker could not start", what);
    }
}
}  // namespace

// --- Dialog_FileOpen ---

Dialog_FileOpen::~Dialog_FileOpen() {
    JoinThread(*this);
    m_bDone = 0;
}

void Dialog_FileOpen::Join() { JoinThread(*this); }

void Dialog_FileOpen::Restart() {
    m_bDone = 0;
    JoinThread(*this);
    StartOrLog(*this, "Dialog_FileOpen");
}

int Dialog_FileOpen::Run() {
    g_bFileDialogOpen = 1;
    // This system has no file-open window for the guild mark: the dialog ends unanswered.
    g_Log.Write("Dialog_FileOpen: no file dialog on this system; the guild mark is not chosen");
    m_bDone = 1;
    g_bFileDialogOpen = 0;
    return 0;
}

// --- ResourceReset ---

ResourceReset::~ResourceReset() {
    JoinThread(*this);
    m_bDone = 0;
}

void ResourceReset::Join() { JoinThread(*this); }

void ResourceReset::Restart() {
    m_bDone = 0;
    JoinThread(*this);
    StartOrLog(*this, "ResourceReset");
}

int ResourceReset::Run() {
    m_bDone = 1;
    Lock();
    // The release holds the lock the frame draws under, so no image goes while it is drawn.
    if (g_pSpritePackList) g_pSpritePackList->ReclaimAll();
    Unlock();
    return 0;
}

// --- PVP: the thread side ---

PVP::~PVP() {
    JoinThread(*this);
    Free(m_pBuilt.exchange(nullptr));
    Release();
}

void PVP::Free(Built* built) {
    if (!built) return;
    delete built->pParticles;
    for (jSprite* s : built->apSprites) delete s;
    delete built;
}

void PVP::Join() { JoinThread(*this); }

int PVP::Run() {
    auto* built = new Built();
    built->generation = m_nGeneration.load();
    built->pParticles = new CParticleManager();
    built->pParticles->Start();
    const char16_t* names[4] = {u"f_number1.spr", u"f_number2.spr", u"f_state.spr", u"f_start.spr"};
    for (int i = 0; i < 4; ++i) LoadSpriteByName(built->apSprites[i], names[i]);
    Free(m_pBuilt.exchange(built));
    return 0;
}

void PVP::Restart() {
    Release();
    m_nGeneration.fetch_add(1);
    JoinThread(*this);
    // What an earlier body built belongs to the duel that is over.
    Free(m_pBuilt.exchange(nullptr));
    StartOrLog(*this, "PVP");
}

bool PVP::TakeLoaded() {
    Built* built = m_pBuilt.exchange(nullptr);
    if (!built) return false;
    if (built->generation != m_nGeneration.load()) {
        Free(built);
        return false;
    }
    std::lock_guard<std::recursive_mutex> drawing(PackImageLock());
    delete m_pParticleManager;
    delete m_pSprNumber1, delete m_pSprNumber2, delete m_pSprState, delete m_pSprStart;
    m_pParticleManager = built->pParticles;
    m_pSprNumber1 = built->apSprites[0];
    m_pSprNumber2 = built->apSprites[1];
    m_pSprState = built->apSprites[2];
    m_pSprStart = built->apSprites[3];
    delete built;
    m_bLoaded = 1;
    return true;
}

void PVP::Release() {
    std::lock_guard<std::recursive_mutex> drawing(PackImageLock());
    delete m_pParticleManager;
    m_pParticleManager = nullptr;
    delete m_pSprNumber1, delete m_pSprNumber2, delete m_pSprState, delete m_pSprStart;
    m_pSprNumber1 = m_pSprNumber2 = m_pSprState = m_pSprStart = nullptr;
    m_bLoaded = 0;
    m_nState = -2;
}
