#pragma once
// The field messages of item properties, souls and taehwa links: each takes its checked record
// and hands it to its feature object.
#include "net/PacketRecords.h"

void OnPropertyCombineResult(const PKT_SC_487& r);
void OnPropertyExtractResult(const PKT_SC_489& r);
void OnPlayerPropertyMessage(const PKT_PLAYER_PROPERTY& r);
void OnPlayerPropertyListMessage(const PKT_PLAYER_PROPERTY_LIST& r);
void OnSoulListMessage(const PKT_SC_613& r);
void OnSoulEquipMessage(const PKT_SC_616& r);
void OnSoulExpMessage(const PKT_SC_618& r);
void OnTaehwaLinkValues(const PKT_TAEHWA_LINK_VALUES& r);
