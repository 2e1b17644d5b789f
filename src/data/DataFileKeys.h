#pragma once
// The key pairs of the client's enciphered data formats. They are part of the file formats
// (files packed by our writers use these values), kept here in one place as settings whose
// defaults are the built-in values.
#include <cstdint>

struct DataFileKeySettings {
    // Second key pair of packed .etb tables.
    uint32_t etbKeyB[2] = {0x7A4C19E3u, 0x26D0B58Fu};
    // Per-kind key pairs of enciphered data files (kinds 0-6).
    uint32_t fileKind[7][2] = {
        {0x1B5E7C20u, 0x9A03F4D1u},
        {0x64A8C2F7u, 0x3E1B9D05u},  // record files
        {0xC7390E5Au, 0x81F26B4Cu},  // item.itm
        {0x2D6F8A13u, 0x5B94E0C8u},
        {0xA04E3B96u, 0x17C85D2Fu},  // skill data
        {0x5F12D7E4u, 0xE86A0391u},
        {0x3B97C15Eu, 0x4D2A86F0u},  // feature window data
    };
};

constexpr int kDataFileKindCount = 7;

// The settings in force; configuration may replace them before the first load.
DataFileKeySettings& DataFileKeys();
