#pragma once
// The field messages whose records go to one feature panel each (the monster dictionary, the
// cash shop's event list, the OX quiz, the VLKeeper game, the card album and
// the stage's panels), with the steps the dispatcher adds, the time-ranking list (450) and the
// map event (505).
#include <cstdint>
#include <string>

#include "net/PacketRecords.h"

void OnMonsterCollection(const uint8_t* record, int size);
void OnMonsterEntryState(const uint8_t* record, int size);
void OnTimeRanking(const PKT_SC_450& r);
void OnCashEventList(const uint8_t* record, int size);
// Message 536: each of the entries the count names (1-200) in turn; a count above 200 drops it.
void OnVLKeeperBoard(const PKT_SC_552& r);
void OnMapEvent(const PKT_SC_505& r);

// The time of a ranking row (update steps of 1/40 s) as text 1140323 shows it with its
// minutes, seconds and hundredths; empty when the minutes and seconds are both 0.
std::u16string RankingTimeText(int32_t steps);
// A pattern from data with two integer directives and one floating directive, in that order,
// filled with the three values; any other pattern is shown as it stands.
std::u16string FormatTwoIntsAndDouble(const std::u16string& pattern, int a, int b, double c);

// The map event state the stage draws and the map objects read: the banner text and its two
// display values, the raw value and the darkness it gives, the extra value and the two gate flags.
struct MapEventState {
    char16_t szBanner[256] = {};
    int16_t nRaw = 0;
    int16_t nDarkness = 0;
    int32_t nExtra = 0;
    uint8_t bGateA = 0, bGateB = 0;
    int32_t anDisplay[2] = {};
};
extern MapEventState g_MapEvent;
// Darkness 0-255 of a raw value: (raw / 10, toward zero) x 2.55 in double, toward zero.
int16_t MapEventDarkness(int16_t raw);
