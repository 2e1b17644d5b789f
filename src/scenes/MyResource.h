#pragma once
// The loading scene (scene 4): once per run, between the character choice and the first entry
// into the world, the main thread loads the shared in-game resources and builds the dialogs
// while the scene's thread draws a loading screen with a progress bar on the device itself.
#include <atomic>
#include <cstdint>
#include <vector>

#include "net/Monitor.h"
#include "scenes/CMyChapter.h"

class jSprite;
class jMotion;
class jObject;

// 0 before the first preload, 1 after a complete one, 2 after one that stopped at a failure.
extern std::atomic<uint8_t> g_bResourcesLoaded;

class MyResource : public CMyChapter, public Thread {
public:
    // Sprite and motion files that fill the bar; the bar's full width and place.
    static constexpr int kFullCount = 2900;
    static constexpr int kBarWidth = 487;
    static constexpr int kTextId = 1150115;
    static constexpr int kBarSpriteSlot = 266;

    // What one step of the preload chain filled. Holders are kept until the program ends.
    struct Holder {
        jSprite* pSprite = nullptr;
        jMotion* pMotion = nullptr;
        jObject* pObject = nullptr;
    };

    MyResource();
    ~MyResource() override;

    void Init() override;
    void FadeIn() override;
    int Render() override;
    void Update() override;
    void FadeOut() override;
    // The loading screen; see DrawLoadingFrame.
    int Run() override;

    // Loads everything on the calling thread; false at the first step that must not fail.
    bool Preload();
    // Points the shared display globals at the objects the steps built (null for a missing one).
    void BindSharedObjects();
    // One frame of the loading screen: background, text with its dots, the bar; presented.
    void DrawLoadingFrame(int alpha, int dotTick);
    // Width of the bar's inner part for a load count (rounded, never past the frame).
    static int BarWidth(int count);

    // A file the preload reads, for the writers of its data: a name without a folder is found
    // through the resource path table.
    struct File {
        const char16_t* name;
        enum Kind { Sprite, Motion, SpritePack, MotionPack } kind;
    };
    static std::vector<File> Files();

    // The holders of the step that loads a file of this name (sprite, motion or pack file,
    // compared without case and folder); null when no step loads it.
    const Holder* FindHolder(const char16_t* fileName) const;
    // Deletes every holder's sprite, motion and object (program end).
    void DeleteHolders();

    int m_bInitialised = 0;
    jSprite* m_pBackground = nullptr;
    int m_nBackgroundFrame = 0;
    // The loaders below the scenes count while this is set.
    std::atomic<int>& m_bCounting;
    std::atomic<int>& m_nLoadCount;
    // The file of the step that ended the last preload (null after a complete one).
    const char16_t* m_pszFailedFile = nullptr;

private:
    bool RunStep(size_t index);
    void ReleaseBackground();
    void StopThread();
    void ReportFailure();

    bool PreloadSteps();
    std::vector<Holder> m_Holders;
    // Set by the thread at its end; the main thread joins it then.
    std::atomic<int> m_bThreadDone{0};
    // The failed preload has been reported (once each time the scene starts).
    std::atomic<int> m_bFailureReported{0};
};

extern MyResource g_MyResource;

// The holders that the loading scene filled; deleted once at the program's end.
void DeleteLoadingSceneHolders();
