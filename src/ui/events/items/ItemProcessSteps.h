#pragma once
// What the Start and Cancel handlers of the service panel share: its control ids, the notice
// colours, the main slot's item, and the ways a run starts.
#include <cstdint>

class CGUIControl;
class CGUIDialog;
struct _ITEM_INFO;

namespace itemprocess {

constexpr int kPanel = 800000, kMain = 800001, kSecond = 800002, kStart = 800014, kCancel = 800015,
              kClose = 800016, kOption = 800017;

struct NoticeColour {
    int red, green, blue, life;
};
constexpr NoticeColour kRefusal{255, 50, 50, 2000};
constexpr NoticeColour kWarning{255, 255, 0, 1600};
// A notice line of the text; text 0 shows nothing.
void Notice(int textId, NoticeColour colour = kRefusal);

// The item a slot of the panel shows: filled while its index is 0 or more; the record is the
// inventory's at that place (null outside pages 1-5 and their slots).
struct MainItem {
    int32_t id = -1;
    int page = -1, index = -1;
    bool filled = false;
    const _ITEM_INFO* record = nullptr;
};
MainItem SlotItem(CGUIDialog& panel, int slotId);
inline MainItem MainSlot(CGUIDialog& panel) { return SlotItem(panel, kMain); }

// Start and Close hidden while a run goes on.
void HideStartAndClose(CGUIDialog& panel);
void StartCommonRun(CGUIDialog& panel, int kind);
void StartOwnRun(CGUIDialog& panel, int mode);
// The window's mode flag of the process that plays a mode's run: it brings Start and Close back
// when the run ends; null for the runs of the panel's own.
uint8_t* RunModeFlag(int mode);

// The modes that are not plain rows of the common table.
void StartModeOfItsOwn(int mode, CGUIDialog& panel, CGUIControl* control);
void Cancel(CGUIControl* control);

}  // namespace itemprocess
