#pragma once
// A scratch client folder with a chart folder, made the current directory for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/QuitFlag.h"
#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "support/FixtureDir.h"
#include "support/TblWriter.h"
#include "platform/MessageBox.h"

class TblTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_old = std::filesystem::current_path();
        std::filesystem::create_directories(m_dir.Path() / "zKorea" / "Chart");
        std::filesystem::current_path(m_dir.Path());
        g_nNation = 0;
        m_cfg.CheckResourcePaths();  // ./zKorea/Chart
        g_pResourceCfg = &m_cfg;
        plat::dialog::ClearRecords();
        SetGameExit(0);
    }
    void TearDown() override {
        std::filesystem::current_path(m_old);
        g_pResourceCfg = nullptr;
        SetGameExit(0);
    }

    void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
        m_dir.Write("zKorea/Chart/" + file, bytes);
    }
    void Remove(const std::string& file) { std::filesystem::remove(m_dir.Path() / "zKorea" / "Chart" / file); }

    // Boxes shown since the test began.
    const std::vector<plat::dialog::Record>& Boxes() {
        m_boxes = plat::dialog::Records();
        return m_boxes;
    }

    fixture::FixtureDir m_dir{"tbl"};
    std::filesystem::path m_old;
    CResourceCfg m_cfg{u"./Config/Resource.cfg"};
    std::vector<plat::dialog::Record> m_boxes;
};
