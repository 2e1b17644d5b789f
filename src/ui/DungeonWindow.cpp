/*
 * Rebuilds the dungeon entry window from the instance UI table: BuildDungeonWindow drops what the
 * last build added, makes one picture per record, then walks the table to load the pictures and
 * place their buttons. The pictures and the added control ids stay in file-level vectors, because
 * the window outlives the build and the next build needs both to undo it.
 */
#include "ui/DungeonWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/UILoaders.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "platform/MessageBox.h"
#include "tables/TblClasses.h"

CGUIDialog g_Dialog37899;

namespace {
std::vector<std::unique_ptr<jSprite>> g_pictures;
std::vector<int> g_builtIds;  // the buttons the last build added

bool Registered() {
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &g_Dialog37899) return true;
    return false;
}

bool LoadPicture(jSprite& sprite, const char16_t* name) {
    const std::u16string path = UIPathByName(name ? name : u"");
    MediaFile f;
    return !path.empty() && f.Open(path.c_str()) && sprite.Read(f, true);
}

void AddButton(int id, int x, int y, jSprite* sprite) {
    CGUIButton* b = nullptr;
    if (!g_Dialog37899.AddButton(id, x, y, sprite, 0, false, &b) || !b) return;
    b->m_bKeep = false;
    b->m_bVisible = true;
    g_builtIds.push_back(id);
}
}  // namespace

size_t DungeonPictureCount() { return g_pictures.size(); }
jSprite* DungeonPicture(size_t index) { return index < g_pictures.size() ? g_pictures[index].get() : nullptr; }

void BuildDungeonWindow() {
    // The controls go before their pictures, because the buttons were handed pointers to them. The
    // list also holds the two item slots, so a rebuild does not add those twice.
    for (int id : g_builtIds) g_Dialog37899.RemoveControl(id);
    g_builtIds.clear();
    g_pictures.clear();
    if (!g_pIndunUiInfo) g_pIndunUiInfo = new IndunUiInfo;
    IndunUiInfo& table = *g_pIndunUiInfo;
    table.Walk([](const TB_INDUNUIINFO&) { return false; });  // loads it when needed
    // One picture object per record, made before the walk, which an error may end early.
    const int count = std::max(table.Count(), 0);
    for (int i = 0; i < count; ++i) g_pictures.push_back(std::make_unique<jSprite>());

    int group = 0, index = 0;
    size_t next = 0;
    table.Walk([&](const TB_INDUNUIINFO& r) {
        if (next >= g_pictures.size()) return true;
        jSprite& picture = *g_pictures[next++];
        // A failed load costs only this record's button: the walk goes on, and since index has not
        // moved yet, the next record of the group takes the row.
        if (!LoadPicture(picture, table.Text(r.szPicture))) {
            ShowGMMessage(u"_HELLUI_ LoadFail", u"Error");
            return false;
        }
        int y = kDungeonFirstY;
        if (r.byGroup) {
            // Group numbers must not fall and may rise by at most 3. Five records of group 1 get
            // index 0 to 4 and y values 63, 133, 203, 273 and 63 again, as the rows wrap at 4.
            const int number = r.wGroupNo;
            if (number == group) {
                ++index;
            } else if (number > group && number - group <= 3) {
                group = number;
                index = 0;
            } else {
                g_Log.Write("instance window: group %d after %d in record %d", number, group, r.nID);
                plat::dialog::MessageBox(u"Hell TableError", u"Error", plat::dialog::kMbOk);
                return true;  // the build ends; the fixed buttons still come
            }
            y = kDungeonFirstY + kDungeonRowStep * (index % 4);
        }
        AddButton(r.wControlID, kDungeonButtonX, y, &picture);
        return false;
    });

    // The entry's two item slots.
    for (auto [id, x] : {std::pair{37915, 435}, std::pair{37916, 483}})
        if (g_Dialog37899.AddSlot(id, x, 231, 0, 34, 34, true)) g_builtIds.push_back(id);
    g_Dialog37899.UpdateRects();
    if (!Registered()) g_GUIManager.m_Dialogs.Add(&g_Dialog37899);
}
