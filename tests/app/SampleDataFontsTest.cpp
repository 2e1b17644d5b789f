// Every font of the sample client data loads through the font reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "media/text/jFont.h"
#include "support/SampleDataCache.h"

TEST(FontFile, SampleDataFontsLoad) {
    // Only read: the shared folder itself.
    const std::filesystem::path& data = fixture::SharedSampleData();
    ASSERT_FALSE(data.empty());
    for (const char* name : {"vlfont1.fnt", "vlfont2.fnt", "vlfont3.fnt", "vlfont4.fnt", "vlfont_name.fnt",
                             "vlfont_fine.fnt"}) {
        jFont f;
        EXPECT_TRUE(f.Load((data / "Image" / "Font" / name).string().c_str())) << name;
        EXPECT_GT(f.GetHeight(), 0) << name;
        EXPECT_GT(f.GetGlyphWidth(0xB0A1), 0) << name;
    }
}
