#pragma once
// Pet item records, pet sayings and help tips, filled from their .etb files.
#include <cstdint>
#include <string>

#include "data/CGrowArray.h"

struct PetLineGroup {
    int32_t j = 0, k = 0, l = 0;  // columns J, K, L
    uint16_t mu[9] = {};          // columns M to U
    float v = 0.0f;               // column V / 100
};

struct PetItemRec {
    int32_t id = 0;
    char16_t name[31] = {};  // at most 30 units and the terminator
    uint16_t kind = 0;       // (id - 9210000) / 10
    uint8_t c = 0;
    PetLineGroup lines[10];
    uint8_t d = 0, e = 0, one = 1, f = 0, g = 0;
    int32_t classValue = 0;
    uint16_t classCode = 0;  // column H
    uint16_t classFlag = 0;
    int32_t petTime[5] = {};
    int32_t w = 0, x = 0, y = 0;
    uint8_t closingFlag = 0;  // column Z
    // The collector lock byte: no column of Pet.etb is named for it, so no pet is locked.
    uint8_t collectorLock = 0;
};

// The least pet level of modes 0, 2 and 3 (columns E, F, G); mode 1 needs level 1.
inline uint8_t PetModeLevelByte(const PetItemRec& rec, int mode) {
    switch (mode) {
    case 0: return rec.e;
    case 2: return rec.f;
    case 3: return rec.g;
    default: return 1;
    }
}

constexpr int kPetSaySituations = 11;
constexpr int kPetSayLists = 2 * kPetSaySituations;

// Texts a pet says: list 2 * situation + variant.
struct PetSayEntry {
    CGrowArray<std::u16string> lists[kPetSayLists];
};

constexpr int kHelpSayRows = 150;
constexpr int kHelpSayTextUnits = 1023;

struct HelpSayRow {
    int32_t values[16] = {};
    char16_t text[kHelpSayTextUnits + 1] = {};
};

extern HelpSayRow g_HelpSayTable[kHelpSayRows];
