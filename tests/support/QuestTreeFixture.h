#pragma once
// The two quest windows with their trees on the GUI harness, quest scripts answered from
// tables the test fills, and quest records written into the program-wide record tables (put
// back as they were at the end).
#include <string>
#include <utility>
#include <vector>

#include "support/FakeQuestScripts.h"
#include "support/GuiHarness.h"

class CGUIListBoxTree;
class CGUIStatic;

namespace fixture {

class QuestTreeHarness : public GuiHarness {
protected:
    void SetUp() override;
    void TearDown() override;

    // Dialog 15335 at the origin with tree 15352 laid out as the game sets it up, the detail
    // statics 15341 (at 20, 410, 300 wide), 15342 and 15344 and the reward slots 15354, 15355.
    CGUIListBoxTree* MakeQuestListWindow();
    // Dialog 16000 at (400, 0) with tree 16007 and detail static 16008.
    CGUIListBoxTree* MakeQuestWindow();
    CGUIStatic* Static(int dialogId, int id);
    // Checks one radio of a window (the others of that window unchecked).
    void CheckTab(int dialogId, int radio);

    // Quest data record `index` (column K = kColumn, C = level, N = kind) with its title,
    // description and step texts.
    void SetDataRecord(int index, int kColumn, int level, int kind, const std::u16string& title,
                       const std::u16string& description = u"", const std::vector<std::u16string>& steps = {});
    // The quest-list record of a quest: its level byte and second text.
    void SetQuestListRecord(int questId, int level, const std::u16string& text2);

    // Text columns of a band of the back buffer: the first and last x with `rgb`, -1 when none.
    int FirstColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const;
    int LastColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const;

    FakeQuestScripts m_scripts;

private:
    std::vector<std::pair<int, std::vector<uint8_t>>> m_savedData, m_savedList;
    int m_savedDataCount = 0;
};

}  // namespace fixture
