#pragma once
// The interface tests' set-up: the headless GUI of GuiHarness inside a scratch working folder
// holding our sample data (sprites, resource path rows, effect packs), with the path table and
// the sprite pack list loaded, as the client has them when the shared start-up runs.
#include <string>

#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"

namespace fixture {

class UiFixture : public GuiHarness {
protected:
    void SetUp() override;
    void TearDown() override;
    // Message boxes shown with this text and caption.
    static int Boxes(const std::u16string& text, const std::u16string& caption);
    // Boxes whose text starts with the prefix.
    static int BoxesStartingWith(const std::u16string& prefix);
    // Removes a sample file (a path under the working folder).
    void RemoveFile(const std::string& relative);

    ScopedCwd m_cwd{"ui"};
    int m_grade = 0;
};

}  // namespace fixture
