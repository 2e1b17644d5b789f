#pragma once
// A font manager on the stand-in device with fonts written by our own .fnt writer:
// printable ASCII 6 pixels wide (space 3), the double-byte codes 0xB0A1 and 0xB0A2 12 wide.
#include <gtest/gtest.h>

#include <string>

#include "app/FontSlotsPending.h"
#include "core/TextUtil.h"
#include "media/jD3DDevicePending.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nCodePage = 949;
        SetPendingScreenSize(800, 600);
        m_font12 = m_dir.Write("f12.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16, {0xB0A1, 0xB0A2}), 16))
                       .string();
        m_font10 = m_dir.Write("f10.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(10, 4), 4)).string();
        ASSERT_TRUE(m_mgr.SelectFont(m_font12.c_str()));
    }
    void TearDown() override { SetPendingScreenSize(800, 600); }

    int Count() const { return m_mgr.GetQueuedCount(); }
    const TextQueueEntry& At(int i) const { return m_mgr.GetQueued(i); }
    std::string TextAt(int i) const { return At(i).pItem ? At(i).pItem->m_strText : std::string("<none>"); }

    fixture::FixtureDir m_dir{"text"};
    std::string m_font12, m_font10;
    jD3DDevice m_dev;
    jFontManager m_mgr{&m_dev};
};
