#pragma once
// Symmetric stream cipher with a CRC-32 check word, shared by the field and messenger
// connections and by the enciphered data files. Peers and file writers must use the same
// key words, generator constants and length factor.
#include <cstddef>
#include <cstdint>

class CStreamCipher {
public:
    // Generator and length constants of the keystream; fixed by the protocol.
    static constexpr uint16_t kSeed = 0x6A3D;
    static constexpr uint16_t kMultiplier = 0x8C35;
    static constexpr uint8_t kLengthFactor = 0x9D;
    // Built-in key words loaded by the constructor.
    static constexpr uint32_t kDefaultKeyA[2] = {0x5C1E93A7u, 0x0B74D2E1u};
    static constexpr uint32_t kDefaultKeyB[2] = {0x3F8A61C5u, 0xD2907B4Eu};
    static constexpr uint32_t kCrcStart = 0xFFFFFFFFu;

    CStreamCipher();

    void SetKeyA(uint32_t first, uint32_t second);
    void SetKeyB(uint32_t first, uint32_t second);
    void UpdateKey();

    // Reflected CRC-32 (0xEDB88320) register after count bytes, not complemented at the end.
    static uint32_t Crc32(const uint8_t* bytes, size_t count, uint32_t start);

    // Check word of the first n - 4 plain bytes into their last 4 bytes (plain is changed),
    // then all n bytes enciphered into out. False, nothing written, for n below 4.
    bool EncryptWithCrc(int n, uint8_t* plain, uint8_t* out) const;
    // Deciphers n bytes into out; n - 4 when the check word matches, -1 otherwise
    // (and for n below 4, where nothing is written).
    int DecryptWithCrc(int n, const uint8_t* in, uint8_t* out) const;
    // Enciphers n bytes and appends the plain check word of the enciphered bytes.
    bool EncryptAppendCrc(int n, const uint8_t* plain, int* outLength, uint8_t* out) const;
    // Checks the trailing check word of the first n - 4 enciphered bytes, then deciphers them.
    bool CheckCrcDecrypt(int n, const uint8_t* in, int* outLength, uint8_t* out) const;

    // The keystream XOR itself: enciphering and deciphering are the same; in may equal out.
    void Transform(const uint8_t* in, uint8_t* out, size_t m) const;
    // m bytes of the keystream XOR of a text of total bytes, from a place in it that is a
    // multiple of kKeystreamLap: a text may be deciphered a block at a time as it arrives.
    static constexpr size_t kKeystreamLap = 16384;
    void TransformPart(const uint8_t* in, uint8_t* out, size_t m, size_t total) const;

    const uint32_t* KeyA() const { return m_KeyA; }
    const uint32_t* KeyB() const { return m_KeyB; }
    const uint32_t* WorkKey() const { return m_WorkKey; }

private:
    uint32_t m_KeyA[2];
    uint32_t m_KeyB[2];
    uint32_t m_WorkKey[2] = {0, 0};
};
