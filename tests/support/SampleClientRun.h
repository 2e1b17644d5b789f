#pragma once
// One run of the built client on a copy of the sample data against the stage-play servers,
// driven by an input script: the folder with its dumps, the start, the wait for the script's
// last dump and the closing by SIGTERM, checked as every run test checks them (the client ends
// with code 0 and no message box stopped it, as one would stop a windowed client).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ImageFile.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/StagePlayServers.h"

namespace fixture {

class SampleClientRun {
public:
    // The player enters the sample stage at (x, y); the folder is named after `name`.
    SampleClientRun(const char* name, int16_t x, int16_t y);

    // Starts the client with `script`, waits for the last dump and closes the client. Failures
    // say what went wrong, with the client's output and log.
    ::testing::AssertionResult Run(const std::string& script);

    // Runs the client in a window on this X display instead of headless (before Run).
    void UseDisplay(const std::string& display) { m_display = display; }

    StagePlayServers& Servers() { return *m_servers; }
    const ClientProcess& Client() const { return m_client; }
    // A dump of the script by its name ("last" for the final one), read back.
    ::testing::AssertionResult Dump(const char* name, plat::image::Bitmap& bmp) const;

private:
    FixtureDir m_dir;
    std::filesystem::path m_dumps;
    int16_t m_x, m_y;
    std::string m_display;
    std::unique_ptr<StagePlayServers> m_servers;
    ClientProcess m_client;
};

}  // namespace fixture
