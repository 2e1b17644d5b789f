// The options dialog's snapshot: taken at opening, put back by Cancel and the close button,
// with the restored game options sent to the servers again.
#include "gui/CGUICheckBox.h"
#include "gui/CGUISlider.h"
#include "media/sound/CMSound.h"
#include "ui/CommonUI.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/OptionsDialog.h"
#include "ui/events/windows/OptionsKit.h"

int32_t g_OptionSnapshot[kOptionSnapshotValues] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {

using namespace options;

enum class Kind { Check, Slider };
struct SnapshotEntry {
    int id;
    Kind kind;
};
// The order of the snapshot's values; the last three stay -1.
constexpr SnapshotEntry kEntries[] = {
    {17021, Kind::Check},  {17020, Kind::Check},  {17001, Kind::Check},  {17002, Kind::Check},
    {17004, Kind::Check},  {17005, Kind::Check},  {17003, Kind::Check},  {17030, Kind::Check},
    {17019, Kind::Check},  {17017, Kind::Check},  {17033, Kind::Slider}, {17018, Kind::Slider},
    {17016, Kind::Slider}, {11028, Kind::Check},  {11029, Kind::Check},  {11030, Kind::Check},
    {11031, Kind::Check},  {11032, Kind::Check},  {11033, Kind::Check},  {11034, Kind::Check},
    {17048, Kind::Check},  {17049, Kind::Check},  {17050, Kind::Check},  {11071, Kind::Check},
    {17053, Kind::Check},
};
static_assert(sizeof kEntries / sizeof kEntries[0] == 25, "25 values are taken");

// The inventory's option boxes of the second page and their numbers in request 417.
struct InvenOption {
    int id, option;
};
constexpr InvenOption kInvenOptions[] = {{11028, 0}, {11029, 1}, {11030, 2}, {11031, 3},
                                         {11032, 4}, {11033, 5}, {11034, 6}, {11071, 9}};

int Taken(int index) { return g_OptionSnapshot[index]; }

}  // namespace

void SnapshotOptionControls() {
    for (int32_t& v : g_OptionSnapshot) v = -1;
    int i = 0;
    for (const SnapshotEntry& e : kEntries) {
        int32_t& v = g_OptionSnapshot[i++];
        if (e.kind == Kind::Slider) {
            if (const CGUISlider* s = Slider(e.id)) v = s->GetValue();
        } else if (const CGUICheckBox* c = Check(e.id)) {
            v = c->m_bChecked ? 1 : 0;
        }
    }
}

void RestoreOptionControls() {
    int i = 0;
    for (const SnapshotEntry& e : kEntries) {
        const int32_t v = Taken(i++);
        if (v < 0) continue;
        if (e.kind == Kind::Slider) {
            if (CGUISlider* s = Slider(e.id)) s->SetValue(v);
            continue;
        }
        CGUICheckBox* c = Check(e.id);
        if (!c) continue;
        // Only what changed acts again: an unchanged sound switch neither restarts the music
        // nor mutes a game that lost the focus.
        const bool was = c->m_bChecked;
        c->SetChecked(v != 0);
        if (was != (v != 0)) ApplyCheckState(e.id, v != 0);
    }
    // The volumes follow the restored sliders.
    if (g_pMSound) {
        if (const CGUISlider* s = Slider(kEffectSlider)) g_pMSound->SetEffectVolume(s->GetValue());
        if (const CGUISlider* s = Slider(kMusicSlider)) g_pMSound->SetMusicVolume(s->GetValue());
    }
}

void ResendOptionRequests() {
    int i = 0;
    for (const SnapshotEntry& e : kEntries) {
        const int32_t v = Taken(i++);
        if (v >= 0 && e.kind == Kind::Check) SendCheckRequest(e.id, v != 0);
    }
    for (const InvenOption& o : kInvenOptions) {
        int index = 0;
        while (kEntries[index].id != o.id) ++index;
        const int32_t v = Taken(index);
        if (v >= 0) SendFieldRequest(417, {{12, 2, o.option}, {14, 2, v != 0 ? 1 : 0}});
    }
}
