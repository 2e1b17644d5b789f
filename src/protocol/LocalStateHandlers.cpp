#include "protocol/LocalStateHandlers.h"

#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/OptionData.h"
#include "protocol/TimedEffectMessages.h"
#include "ui/events/windows/UISetting.h"

void OnAmmoSelection(const PKT_SC_110& r) { g_MyInfoState.ApplyAmmoSelection(r); }
void OnInvenExtension(const PKT_SC_641& r) { g_MyInfoState.ApplyInvenExtension(r); }
void OnAnswer685(const PKT_SC_685& r) { (void)g_MyInfoState.OnAnswer685(r); }
void OnSlotAnswer730(const PKT_SC_730& r) { g_MyInfoState.OnSlotAnswer730(r); }
void OnSlotAnswer741(const PKT_SC_741& r) { g_MyInfoState.OnSlotAnswer741(r); }
void OnPreviewItems(const PKT_SC_968& r) { g_MyInfoState.SetPreviewItems(r); }
void OnValues971(const PKT_SC_971& r) { g_MyInfoState.OnValues971(r); }
void OnRefusal979(const PKT_SC_979& r) { g_MyInfoState.OnRefusal979(r); }
void OnItem4Records(const PKT_SC_982& r) { g_MyInfoState.SetItem4Records(r); }
// The values go into the options window, then the option file is read again, with the
// emoticon keys, and the interface layout; two bytes of the record are switches.
void OnOptionData(const PKT_OPTION_DATA& r) {
    g_MyInfoState.ApplyOptionData(r);
    LoadOptionData();
    LoadGameUISetting();
    g_byOptionSwitch110 = r.Get<uint8_t>(110);
    g_bPvpRelay = r.Get<uint8_t>(112);
}
