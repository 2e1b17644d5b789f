#pragma once
// The field messages that write the local player state or answer one of its requests.
struct PKT_SC_110;
struct PKT_SC_641;
struct PKT_SC_685;
struct PKT_SC_730;
struct PKT_SC_741;
struct PKT_SC_968;
struct PKT_SC_971;
struct PKT_SC_979;
struct PKT_SC_982;
struct PKT_OPTION_DATA;

void OnAmmoSelection(const PKT_SC_110& r);
void OnInvenExtension(const PKT_SC_641& r);
void OnAnswer685(const PKT_SC_685& r);
void OnSlotAnswer730(const PKT_SC_730& r);
void OnSlotAnswer741(const PKT_SC_741& r);
void OnPreviewItems(const PKT_SC_968& r);
void OnValues971(const PKT_SC_971& r);
void OnRefusal979(const PKT_SC_979& r);
void OnItem4Records(const PKT_SC_982& r);
void OnOptionData(const PKT_OPTION_DATA& r);
