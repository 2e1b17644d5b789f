#pragma once
// The stage messages' tests over the skill-state fixture: the test's own texts in the string
// table (with the money marker the system lines leave out), and the system lines, the message
// box and the test's own globals put back around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayerStateFixture.h"
#include "media/misc/CSystemMsg.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"

namespace statefix {

class StageMessageTest : public PlayerStateTest {
protected:
    explicit StageMessageTest(std::vector<std::pair<int32_t, std::string>> texts) : m_texts(std::move(texts)) {
        m_texts.push_back({1071003, "money marker"});
        m_texts.push_back({1071004, "money marker"});
    }
    void SetUp() override {
        PlayerStateTest::SetUp();
        strings.emplace(m_texts, std::vector<fixture::ChatBuffRow>{});
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        strings.reset();
        PlayerStateTest::TearDown();
    }
    // The test's own globals, put back before and after it.
    virtual void Reset() {}
    std::optional<fixture::ScopedTextTables> strings;

private:
    void ResetAll() {
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        Reset();
    }
    std::vector<std::pair<int32_t, std::string>> m_texts;
};

}  // namespace statefix
