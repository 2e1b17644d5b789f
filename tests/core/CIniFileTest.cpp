/*
 * Writes small Vesk.ini texts and checks which debug options CIniFile takes from them, for
 * present, missing, malformed and out-of-range values. The table cases go through ReadWith, which
 * puts the text in a scratch working directory, reads it and hands back plain values. The frame
 * tests tie the FRAME number to the two periods computed from it, which is where its lower limit
 * comes from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CIniFile.h"
#include "support/IniWriter.h"
#include "support/ScopedCwd.h"

namespace {

struct Options {
    bool option;
    bool log;
    bool monitorWindow;
    float frame;
};

// The scratch directory has to be in place before the read, because the default path "./Vesk.ini"
// is relative. The result holds plain values, so it stays valid once the directory object is gone.
Options ReadWith(const std::string& vesk) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Vesk.ini", vesk);
    CIniFile ini;
    ini.ReadDebugOptions();
    return {ini.GetOption(), ini.GetLog(), ini.GetMonitorWindow(), ini.GetFrame()};
}

}  // namespace

TEST(Options, DefaultsBeforeReading) {
    CIniFile ini;
    EXPECT_EQ(std::u16string(ini.GetPath()), u"./Vesk.ini");
    EXPECT_FALSE(ini.GetOption());
    EXPECT_FALSE(ini.GetLog());
    EXPECT_FALSE(ini.GetMonitorWindow());
    EXPECT_EQ(ini.GetFrame(), 0.0f);
    CIniFile other(u"./Config/Font.cfg");
    EXPECT_EQ(std::u16string(other.GetPath()), u"./Config/Font.cfg");
}

TEST(Options, MissingFileLeavesEveryDefault) {
    fixture::ScopedCwd cwd;
    CIniFile ini;
    ini.ReadDebugOptions();
    EXPECT_FALSE(ini.GetOption());
    EXPECT_FALSE(ini.GetLog());
    EXPECT_FALSE(ini.GetMonitorWindow());
    EXPECT_EQ(ini.GetFrame(), 0.0f);
}

// Flags are read as leading integers and anything but 0 is true: "yes" gives 0, " 7abc " gives 7,
// -1 counts as set. FRAME keeps its leading number, so "2.5x" is 2.5 and "fast" is 0. Section and
// key names match in either case.
TEST(Options, DebugSectionValues) {
    struct Case {
        const char* file;
        Options expect;
    } cases[] = {
        {"[DEBUG]\nOPTION=1\nLOG=1\nMONITOR_WINDOW=1\nFRAME=10\n", {true, true, true, 10.0f}},
        {"[DEBUG]\nOPTION=1\n", {true, false, false, 0.0f}},  // no monitor window without MONITOR_WINDOW
        {"[DEBUG]\nOPTION=yes\nLOG=2\nMONITOR_WINDOW=-1\n", {false, true, true, 0.0f}},
        {"[DEBUG]\nOPTION= 7abc \nFRAME=2.5x\n", {true, false, false, 2.5f}},
        {"[DEBUG]\nOPTION=0\nFRAME=fast\n", {false, false, false, 0.0f}},
        {"[debug]\r\noption=1\r\nframe=5\r\n", {true, false, false, 5.0f}},
        {"[OTHER]\nOPTION=1\nFRAME=5\n", {false, false, false, 0.0f}},
        {"[DEBUG]\nFRAME=-19.5\n", {false, false, false, -19.5f}},
    };
    for (const auto& c : cases) {
        Options got = ReadWith(c.file);
        EXPECT_EQ(got.option, c.expect.option) << c.file;
        EXPECT_EQ(got.log, c.expect.log) << c.file;
        EXPECT_EQ(got.monitorWindow, c.expect.monitorWindow) << c.file;
        EXPECT_EQ(got.frame, c.expect.frame) << c.file;
    }
}

TEST(Options, FrameGivesThePeriodsOfStartAndPacingReset) {
    Options got = ReadWith(fixture::IniText({{"DEBUG", "FRAME", "10"}}));
    // FRAME=10 gives 10 + 40 + 10 = 60 for the first period and 40 + 10 = 50 for the second.
    EXPECT_FLOAT_EQ(1.0f / (got.frame + 40.0f + got.frame), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(1.0f / (40.0f + got.frame), 1.0f / 50.0f);
}

TEST(Options, FrameThatWouldStopOrReverseTheUpdatesIsRefused) {
    // At -20 the sum 40 + 2 * frame reaches 0, so the period would divide by zero, and below that
    // it turns negative. The accepted -19.5 in the table above still leaves 1. "1e40" is finite as
    // text but too large for a float.
    for (const char* frame : {"-20", "-40", "-100", "inf", "-inf", "nan", "1e40"}) {
        Options got = ReadWith(fixture::IniText({{"DEBUG", "FRAME", frame}}));
        EXPECT_EQ(got.frame, 0.0f) << frame;
    }
}

TEST(Options, ReadStringGivesTheDefaultForMissingKeys) {
    fixture::ScopedCwd cwd;
    cwd.Dir().Write("Vesk.ini", fixture::IniText({{"DEBUG", "OPTION", "1"}}));
    CIniFile ini;
    EXPECT_EQ(ini.ReadString(u"DEBUG", u"OPTION", u"0"), u"1");
    EXPECT_EQ(ini.ReadString(u"DEBUG", u"LOG", u"0"), u"0");
    EXPECT_EQ(ini.ReadString(u"NONE", u"OPTION", u"x"), u"x");
}
