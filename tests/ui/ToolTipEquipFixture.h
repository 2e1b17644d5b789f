#pragma once
// The worn-item tooltip tests' world: our own item records and string table, a local player, a
// map so the item box may be drawn, and the box queue read back as lines of pieces (text,
// colour, style, scale) in queue order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/GuiEvents.h"
#include "gui/HoverInfo.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipItem.h"
#include "ui/WindowItemRecords.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace equiptest {

struct Piece {
    std::string text;
    uint32_t colour = 0;
    uint32_t flags = 0;
    float scale = 0;
};
using Line = std::vector<Piece>;

// The queued pieces grouped by their row.
inline std::vector<Line> QueuedLines() {
    std::vector<Line> out;
    int lastY = -100000;
    for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
        const TextQueueEntry& e = g_pFontManager->GetQueued(i);
        if (!e.pItem) continue;
        Piece p{e.pItem->m_strText, e.colour, e.lineFlags, e.scale};
        if (out.empty() || e.y != lastY) out.push_back({p});
        else out.back().push_back(p);
        lastY = e.y;
    }
    return out;
}

// A line's pieces joined by "|".
inline std::string Joined(const Line& l) {
    std::string s;
    for (size_t i = 0; i < l.size(); ++i) s += (i ? "|" : "") + l[i].text;
    return s;
}
inline std::vector<std::string> JoinedLines(const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (const Line& l : lines) out.push_back(Joined(l));
    return out;
}
// The first line whose joined text begins with this text; null when none.
inline const Line* FindLine(const std::vector<Line>& lines, const std::string& start) {
    for (const Line& l : lines)
        if (Joined(l).rfind(start, 0) == 0) return &l;
    return nullptr;
}

// Every text id the families use reads "T<id>", but those that are patterns.
inline std::vector<std::pair<int32_t, std::string>> FamilyTexts(
    const std::vector<std::pair<int32_t, std::string>>& patterns) {
    static const int kIds[] = {
        1015003, 1015005, 1015008, 1015013, 1015026, 1015031, 1015036, 1015040, 1015058, 1015070, 1015071,
        1015076, 1015077, 1015088, 1015094, 1015095, 1015096, 1015270, 1015271, 1015272, 1015273, 1015276,
        1015289, 1015294, 1015601, 1015602, 1020027, 1020029, 1073094, 1074124, 1074125, 1074131, 1074137,
        1074152, 1074153, 1074155, 1074228, 1074256, 1074279, 1074304, 1074307, 1074350, 1074615, 1080022,
        1080030, 1120001, 1120036, 1130139, 1130140, 1130141, 1130142, 1130143, 1130152, 1130153, 1130154,
        1130155, 1130157, 1140032, 1140037, 1140038, 1140076, 1180004, 151000, 151001, 151020, 220006,
        220035, 1010023, 1010025, 1010027, 1062007, 1112025,
    };
    std::vector<std::pair<int32_t, std::string>> rows = patterns;
    for (int id : kIds)
        if (std::none_of(rows.begin(), rows.end(), [id](const auto& r) { return r.first == id; }))
            rows.push_back({id, "T" + std::to_string(id)});
    return rows;
}

class EquipTipTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        m_texts = std::make_unique<fixture::ScopedTextTables>(
            FamilyTexts({{1015044, "Left %d"}, {1074036, "A%d %s"}, {1074037, "B%d %s"}, {1015278, "Set %s"},
                         {1074014, "%d/%d %dh"}}),
            std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_texts->Loaded());
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_cSex = 1;
        g_MyInfoState.m_cJob1 = 2;
        g_MyInfoState.m_byLevel = 100;
        g_ToolTip.Reset();
        ResetWindowItemRecords();
        g_HoverInfo.Reset();
        g_pControlMouseOver = nullptr;
        m_map.SetBounds(RECT{0, 0, 2000, 1000});
        m_project = std::make_unique<jProject>();
        m_project->m_pMap = &m_map;
        g_pProject = m_project.get();
    }
    void TearDown() override {
        m_project->m_pMap = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        g_ToolTip.Reset();
        g_HoverInfo.Reset();
        fixture::ResetMyInfoState();
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        m_texts.reset();
        GuiHarness::TearDown();
    }
    void Load(fixture::ItemFileWriter& w) {
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    // The family lines of one record through the dispatch, the queue emptied first and read after.
    std::vector<Line> Lines(ItemTipCall& call) {
        DropQueue();
        AddItemFamilyLines(call);
        std::vector<Line> lines = QueuedLines();
        DropQueue();
        return lines;
    }
    std::vector<Line> Lines(const _ITEM_INFO& item, uint8_t compare = 0) {
        ItemTipCall call;
        call.item = item;
        call.compare = compare;
        return Lines(call);
    }
    static void DropQueue() { g_pFontManager->DrawTextBox(-2000, -2000, false, false, false); }
    static void Put32(_ITEM_INFO& item, int offset, int32_t v) {
        std::memcpy(reinterpret_cast<uint8_t*>(&item) + offset, &v, sizeof v);
    }
    static void PutByte(_ITEM_INFO& item, int offset, int v) {
        reinterpret_cast<uint8_t*>(&item)[offset] = static_cast<uint8_t>(v);
    }
    // The whole item box of an inventory item at the mouse point (300, 200), drawn into the back
    // buffer; its box starts 40 pixels below the mouse.
    void DrawInventoryItem(const _ITEM_INFO& item) {
        g_MyInfoState.m_aInven[1][3] = item;
        g_pWinApp->m_nMouseX = 300;
        g_pWinApp->m_nMouseY = 200;
        g_HoverInfo.Set(2, 3, 11000);
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_ToolTip.SetItem(-1, 0, 0);
        m_device->EndScene();
    }
    // Pixels of a colour (within a step, for scaled text) inside the box drawn by DrawInventoryItem.
    int BoxPixels(uint32_t rgb) const {
        const uint16_t want = fixture::Rgb565(rgb);
        auto R = [](uint16_t p) { return p >> 11; };
        auto G = [](uint16_t p) { return (p >> 5) & 63; };
        auto B = [](uint16_t p) { return p & 31; };
        int n = 0;
        for (int y = 230; y < std::min(kH, 240 + g_ToolTip.m_nBoxHeight + 20); ++y)
            for (int x = 280; x < std::min(kW, g_ToolTip.m_nBoxRight + 10); ++x) {
                const uint16_t p = Px(x, y);
                n += std::abs(R(p) - R(want)) <= 1 && std::abs(G(p) - G(want)) <= 2 && std::abs(B(p) - B(want)) <= 1;
            }
        return n;
    }

    std::unique_ptr<fixture::ScopedTextTables> m_texts;
    jMap m_map;
    std::unique_ptr<jProject> m_project;
};

}  // namespace equiptest
