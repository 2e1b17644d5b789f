#pragma once
// The enciphered record written beside every saved screenshot: the image's bytes, the account
// id, the chat lines and the item-exchange lines, then the image's length, enciphered with the
// data-file cipher. The record is the image's path with ".grp" appended.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGrpRecordWriter {
public:
    static constexpr size_t kPathUnits = 260;       // with the terminator
    static constexpr size_t kAccountBytes = 40;     // 20 UTF-16 code units
    static constexpr int kTexts = 5;

    CGrpRecordWriter() = default;
    ~CGrpRecordWriter() { Clear(); }
    CGrpRecordWriter(const CGrpRecordWriter&) = delete;
    CGrpRecordWriter& operator=(const CGrpRecordWriter&) = delete;
    // Frees the optional text buffers.
    void Clear();

    // Writes the record of the image at imagePath: texts[0-4] in order; `unused` is not written;
    // account is the 40-byte account block. Nothing is left on disk when it fails: a path too
    // long for the record, an image that cannot be read whole, a record that cannot be written.
    bool Write(const std::u16string& imagePath, const std::u16string (&texts)[kTexts], const std::u16string& unused,
               const uint8_t (&account)[kAccountBytes]);

    // The record's clear bytes for an image.
    static std::vector<uint8_t> BuildRecord(const std::vector<uint8_t>& image, const std::u16string (&texts)[kTexts],
                                            const uint8_t (&account)[kAccountBytes]);

    char16_t* m_apText[kTexts] = {};
};

// The record of a saved screenshot with the chat lines and the item-exchange lines (each line
// followed by a line feed; empty when there are none) and the logged-in account.
void WriteScreenshotRecord(const std::u16string& imagePath, const std::u16string& chatLines,
                           const std::u16string& exchangeLines);
