/*
 * Routes the dictionary dialog's controls to g_MonsterDictionary. A control is looked up as a
 * level band first; only when no band matches do the close and page buttons get their turn.
 */
#include "ui/events/features/DictionaryRows.h"
#include "features/MonsterDictionary.h"

#include "gui/CGUIDialog.h"
#include "media/sound/EffectSound.h"
#include "gui/GuiEvents.h"

namespace {

constexpr int kDictionary = 50201;

// The level band of each radio, 50202-50209 then 50215.
struct Band {
    int radio, minLevel, maxLevel;
};
constexpr Band kBands[] = {{50202, 0, 0},     {50203, 1, 30},    {50204, 31, 60},   {50205, 61, 90},
                           {50206, 91, 120},  {50207, 121, 150}, {50208, 151, 180}, {50209, 181, 200},
                           {50215, 700, 999}};

// Null tells the caller that the control is no band, as for 50212, which lies in the gap between
// the table's ids.
const Band* FindBand(int radio) {
    for (const Band& b : kBands)
        if (b.radio == radio) return &b;
    return nullptr;
}

void ToggleDictionary() {
    if (CGUIDialog* d = FindGameDialog(kDictionary)) {
        d->SetVisible(!d->IsVisible());
        d->m_bFocus = false;
    }
    // Both calls run whether the dialog was just shown, hidden or not found, so no page or entries
    // carry over to the next opening.
    g_MonsterDictionary.ResetPage();
    g_MonsterDictionary.Clear();
    PlayEffectSound(497, u"sound/ETC/encyclopedia_close.wav", 0, 0);
}

}  // namespace

void OnDictionaryEvent(int, int controlId, CGUIControl*&) {
    if (const Band* b = FindBand(controlId)) {
        g_MonsterDictionary.ShowRange(b->minLevel, b->maxLevel);
        PlayEffectSound(499, u"sound/ETC/encyclopedia_tab.wav", 0, 0);
        return;
    }
    switch (controlId) {
    case 50211: return ToggleDictionary();
    case 50212: return g_MonsterDictionary.PrevPage();
    case 50213: return g_MonsterDictionary.NextPage();
    default: return;
    }
}
