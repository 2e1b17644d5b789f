#pragma once
// The loading scene's preload for a stage test: the sample's preload files in a folder of the
// test's own (the current folder while it lives), a sprite pack list of its own, and on
// destruction everything the preload made undone, so that other tests find the globals as before.
#include <gtest/gtest.h>

#include <memory>

#include "features/CItemProperty.h"
#include "features/CWedding.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "media/jSpritePack.h"
#include "protocol/CGembleSystem.h"
#include "scenes/MyResource.h"
#include "support/SamplePreloadFiles.h"
#include "support/ScopedCwd.h"
#include "ui/GameDialogs.h"

namespace stagefix {

class PreloadedFiles {
public:
    explicit PreloadedFiles(const char* tag) : m_cwd(tag) {
        EXPECT_TRUE(fixture::WritePreloadFiles(m_cwd.Path(), m_cwd.Path()));
        m_packs = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
    }
    ~PreloadedFiles() {
        loader.DeleteHolders();
        DestroyGameDialogs();
        // The preload made the gamble wheel, the item-property window, the wedding and the board
        // game; other tests point those globals at objects of their own.
        delete g_pGembleSystem;
        g_pGembleSystem = nullptr;
        DeleteItemProperty();
        DeleteWedding();
        DeleteVLKeeper();
        delete g_pSpritePackList;
        g_pSpritePackList = m_packs;
    }
    PreloadedFiles(const PreloadedFiles&) = delete;
    PreloadedFiles& operator=(const PreloadedFiles&) = delete;

    const fixture::ScopedCwd& Cwd() const { return m_cwd; }

    MyResource loader;

private:
    fixture::ScopedCwd m_cwd;
    jSpritePackList* m_packs = nullptr;
};

}  // namespace stagefix
