/*
 * Keeps four tables of id ranges and one click hook in file-scope variables, and looks up the row
 * for a button id. Each setter replaces its whole table, so the last caller wins. Until one is
 * set, the finders return null and the click hook does nothing.
 */
#include "gui/ButtonRules.h"

namespace {
template <class Row>
struct Table {
    const Row* rows = nullptr;
    size_t count = 0;
    // Both ends of a range count and the first match wins, so a narrow range must stand before a
    // wider one that overlaps it.
    const Row* Find(int id) const {
        for (size_t i = 0; i < count; ++i)
            if (id >= rows[i].first && id <= rows[i].last) return &rows[i];
        return nullptr;
    }
};
Table<ButtonPressRule> g_press;
Table<ButtonReleaseRule> g_release;
Table<ButtonDragRule> g_drag;
Table<ButtonDrawRule> g_draw;
void (*g_pfnClick)(CGUIButton&) = nullptr;
}  // namespace

void SetButtonPressRules(const ButtonPressRule* rows, size_t count) { g_press = {rows, rows ? count : 0}; }
void SetButtonReleaseRules(const ButtonReleaseRule* rows, size_t count) { g_release = {rows, rows ? count : 0}; }
void SetButtonDragRules(const ButtonDragRule* rows, size_t count) { g_drag = {rows, rows ? count : 0}; }
void SetButtonDrawRules(const ButtonDrawRule* rows, size_t count) { g_draw = {rows, rows ? count : 0}; }
void SetButtonClickHook(void (*hook)(CGUIButton&)) { g_pfnClick = hook; }

const ButtonPressRule* FindButtonPressRule(int id) { return g_press.Find(id); }
const ButtonReleaseRule* FindButtonReleaseRule(int id) { return g_release.Find(id); }
const ButtonDragRule* FindButtonDragRule(int id) { return g_drag.Find(id); }
const ButtonDrawRule* FindButtonDrawRule(int id) { return g_draw.Find(id); }
void RunButtonClickHook(CGUIButton& button) {
    if (g_pfnClick) g_pfnClick(button);
}
