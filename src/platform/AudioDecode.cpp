// WAV and MP3 decoding for the sound voices.
#include <mpg123.h>

#include <algorithm>
#include <cstring>

#include "platform/ByteReader.h"
#include "platform/AdpcmTables.h"
#include "platform/Audio.h"

namespace plat::audio {

namespace {

using namespace adpcm;

// Values of the format tag in the fmt chunk. With the extensible tag the real format is read from
// the chunk's extra bytes instead.
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatMsAdpcm = 2;
constexpr uint16_t kFormatImaAdpcm = 0x11;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// A decoded sound is refused beyond this many samples (about 40 minutes of stereo).
constexpr size_t kMaxSamples = size_t(44100) * 2 * 60 * 40;

// Fields gathered from the fmt chunk. The ADPCM decoders work out their samples per block from
// blockAlign, so a wrong block size in the file shifts every later block.
struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    uint16_t samplesPerBlock = 0;
    // Flat list: pair i sits at 2 * i and 2 * i + 1. Empty means the built-in table is used.
    std::vector<int16_t> coefs;  // MS ADPCM coefficient pairs
};


int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Running state of one channel; each block's header reloads it, so blocks decode independently.
struct ImaState {
    int predictor = 0;
    int index = 0;
    // The low three bits add fractions of the step and bit 3 is the sign. With a step of 7, nibble
    // 5 gives 0 + 1 + 7 = 8 and nibble 13 gives -8. The index moves last, so it affects the next
    // nibble, not this one.
    int16_t Next(int nibble) {
        int step = kImaStep[index];
        int diff = step >> 3;
        if (nibble & 1) diff += step >> 2;
        if (nibble & 2) diff += step >> 1;
        if (nibble & 4) diff += step;
        if (nibble & 8) diff = -diff;
        predictor = std::clamp(predictor + diff, -32768, 32767);
        index = std::clamp(index + kImaIndex[nibble & 15], 0, 88);
        return static_cast<int16_t>(predictor);
    }
};

bool DecodeIma(const WavFormat& f, const uint8_t* data, size_t size, Pcm& out) {
    const int ch = f.channels;
    const size_t block = f.blockAlign;
    // This also refuses a block size of zero, with which the loop below would never advance.
    if (block < static_cast<size_t>(4 * ch)) return false;
    // Each block: a 4-byte header per channel, then 4-byte groups of 8 samples per channel.
    const size_t bodyBytes = block - 4 * ch;
    // Stereo bodies alternate 4 bytes per channel, so only whole 8-byte groups can be split
    // evenly.
    if (ch == 2 && bodyBytes % 8 != 0) return false;
    // One sample comes from the header and two from each body byte. A mono block of 256 bytes has
    // 252 body bytes and gives 505 samples.
    const size_t perBlock = 1 + bodyBytes * 2 / ch;
    // An incomplete block at the end is dropped.
    for (size_t off = 0; off + block <= size; off += block) {
        const uint8_t* b = data + off;
        ImaState st[2];
        for (int c = 0; c < ch; ++c) {
            st[c].predictor = static_cast<int16_t>(b[4 * c] | (b[4 * c + 1] << 8));
            // The index byte comes from the file, so it is limited before Next uses it as a table
            // index.
            st[c].index = std::min<int>(b[4 * c + 2], 88);
        }
        size_t base = out.samples.size();
        out.samples.resize(base + perBlock * ch);
        for (int c = 0; c < ch; ++c) out.samples[base + c] = static_cast<int16_t>(st[c].predictor);
        const uint8_t* body = b + 4 * ch;
        if (ch == 1) {
            for (size_t i = 0; i < bodyBytes; ++i) {
                // The low nibble is the earlier sample, the reverse of the Microsoft format below.
                out.samples[base + 1 + 2 * i] = st[0].Next(body[i] & 15);
                out.samples[base + 2 + 2 * i] = st[0].Next(body[i] >> 4);
            }
        } else {
            for (size_t g = 0; g < bodyBytes / 8; ++g) {
                for (int c = 0; c < 2; ++c) {
                    const uint8_t* q = body + g * 8 + c * 4;
                    for (int k = 0; k < 4; ++k) {
                        // Frame number within the block, counted past the header's sample. Group
                        // 1, byte 2 gives 1 + 8 + 4 = 13, so its two nibbles fill frames 13 and 14
                        // of channel c.
                        size_t s0 = 1 + g * 8 + 2 * k;
                        out.samples[base + s0 * 2 + c] = st[c].Next(q[k] & 15);
                        out.samples[base + (s0 + 1) * 2 + c] = st[c].Next(q[k] >> 4);
                    }
                }
            }
        }
        if (out.samples.size() > kMaxSamples) return false;
    }
    return true;
}

bool DecodeMsAdpcm(const WavFormat& f, const uint8_t* data, size_t size, Pcm& out) {
    const int ch = f.channels;
    const size_t block = f.blockAlign;
    // Per channel: one predictor byte, then the delta and two starting samples of 2 bytes each.
    const size_t header = 7 * ch;
    if (block < header) return false;
    const std::vector<int16_t> coefs =
        f.coefs.empty() ? std::vector<int16_t>(kMsCoefs, kMsCoefs + 14) : f.coefs;
    const size_t numCoef = coefs.size() / 2;
    // Two header samples plus the nibbles shared among the channels: 256 bytes mono gives 2 + 249
    // * 2 = 500. It only sizes the reservation.
    const size_t perBlock = 2 + (block - header) * 2 / ch;
    for (size_t off = 0; off + block <= size; off += block) {
        vd::ByteReader r(data + off, block);
        int c1[2], c2[2], delta[2], s1[2], s2[2];
        for (int c = 0; c < ch; ++c) {
            uint8_t pred = r.U8();
            // The predictor byte picks a coefficient pair, so it must be checked against the table
            // before the lookup.
            if (pred >= numCoef) return false;
            c1[c] = coefs[2 * pred];
            c2[c] = coefs[2 * pred + 1];
        }
        // The header holds each field for all channels before the next field, hence one loop per
        // field.
        for (int c = 0; c < ch; ++c) delta[c] = r.I16();
        for (int c = 0; c < ch; ++c) s1[c] = r.I16();
        for (int c = 0; c < ch; ++c) s2[c] = r.I16();
        size_t base = out.samples.size();
        out.samples.reserve(base + perBlock * ch);
        // s2 is the older of the two starting samples, so it is output first.
        for (int c = 0; c < ch; ++c) out.samples.push_back(static_cast<int16_t>(s2[c]));
        for (int c = 0; c < ch; ++c) out.samples.push_back(static_cast<int16_t>(s1[c]));
        // Channel of the next nibble. The lambda holds it by reference and advances it, so stereo
        // nibbles alternate, starting at channel 0 in each block.
        int c = 0;
        auto step = [&](int nibble) {
            int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
            // Two products of 16-bit values from the file can pass the int range together.
            const int predicted = static_cast<int>(
                (int64_t{s1[c]} * c1[c] + int64_t{s2[c]} * c2[c]) >> 8);
            // Coefficients are scaled by 256. With s1 = 100, c1 = 256 and c2 = 0 the prediction is
            // 100; nibble 15 counts as -1, so a delta of 16 gives 84.
            int sample = Clamp16(predicted + signedNibble * delta[c]);
            out.samples.push_back(static_cast<int16_t>(sample));
            s2[c] = s1[c];
            s1[c] = sample;
            // The delta changes only after this sample has used it, and from the raw nibble, not
            // the signed one.
            delta[c] = MsNextDelta(nibble, delta[c]);
            c = (c + 1) % ch;
        };
        while (r.Remaining() > 0) {
            uint8_t byte = r.U8();
            step(byte >> 4);
            step(byte & 15);
        }
        if (out.samples.size() > kMaxSamples) return false;
    }
    return true;
}

}  // namespace

// Walks the chunks until both format and data are found, then decodes by format tag. Every failure
// leaves out empty. A null image reads as zero bytes and fails the first check.
bool DecodeWav(const void* image, size_t size, Pcm& out) {
    out = Pcm{};
    vd::ByteReader r(image, size);
    if (r.U32() != 0x46464952u /*RIFF*/) return false;
    r.U32();
    if (r.U32() != 0x45564157u /*WAVE*/ || r.Failed()) return false;
    WavFormat f;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    while (r.Remaining() >= 8) {
        uint32_t id = r.U32();
        uint32_t len = r.U32();
        // A chunk that claims more than the image holds is cut to what is left, so a truncated
        // data chunk still yields its samples.
        size_t avail = std::min<size_t>(len, r.Remaining());
        const uint8_t* body = r.Cursor();
        if (id == 0x20746d66u /*fmt */) {
            // A separate reader over this chunk alone makes a short format chunk fail instead of
            // taking fields from the next one.
            vd::ByteReader fr(body, avail);
            f.tag = fr.U16();
            f.channels = fr.U16();
            f.rate = fr.U32();
            fr.U32();
            f.blockAlign = fr.U16();
            f.bits = fr.U16();
            if (fr.Failed()) return false;
            if (fr.Remaining() >= 2) {
                uint16_t extra = fr.U16();
                vd::ByteReader xr(fr.Cursor(), std::min<size_t>(extra, fr.Remaining()));
                if (f.tag == kFormatExtensible && xr.Remaining() >= 8) {
                    xr.U16();
                    xr.U32();
                    f.tag = xr.U16();  // the sub-format GUID starts with the format tag
                } else if (f.tag == kFormatImaAdpcm && xr.Remaining() >= 2) {
                    f.samplesPerBlock = xr.U16();
                } else if (f.tag == kFormatMsAdpcm && xr.Remaining() >= 4) {
                    f.samplesPerBlock = xr.U16();
                    uint16_t n = xr.U16();
                    // If the listed pairs do not fit in the extra bytes, coefs stays empty and the
                    // decoder falls back to the built-in table.
                    if (n > 0 && xr.NeedItems(n, 4)) {
                        for (uint16_t i = 0; i < n; ++i) {
                            f.coefs.push_back(xr.I16());
                            f.coefs.push_back(xr.I16());
                        }
                    }
                }
            }
            haveFormat = true;
        } else if (id == 0x61746164u /*data*/) {
            data = body;
            dataSize = avail;
        }
        // Chunks are padded to an even length.
        size_t skip = avail + ((len & 1) && avail < r.Remaining() ? 1 : 0);
        // The pad byte is counted only if it is there, so this cannot fail the reader: a length of
        // 5 with more bytes after it advances by 6. The data pointer stays valid because it points
        // into the image.
        r.ReadBytes(skip);
        // The two chunks may come in either order; whatever follows the second is ignored.
        if (data && haveFormat) break;
    }
    if (!haveFormat || !data) return false;
    // The two-channel limit also protects the ADPCM decoders, whose per-channel arrays have two
    // entries.
    if (f.channels < 1 || f.channels > 2 || f.rate < 1000 || f.rate > 192000) return false;
    out.rate = static_cast<int>(f.rate);
    out.channels = f.channels;
    bool ok = false;
    switch (f.tag) {
        case kFormatPcm:
            if (f.bits == 16) {
                size_t n = std::min(dataSize / 2, kMaxSamples);
                // Keeps whole frames only: 7 stereo samples become 6.
                n -= n % f.channels;
                out.samples.resize(n);
                if (n) std::memcpy(out.samples.data(), data, n * 2);
                ok = true;
            } else if (f.bits == 8) {
                size_t n = std::min(dataSize, kMaxSamples);
                n -= n % f.channels;
                out.samples.resize(n);
                // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
                // becomes 32512.
                for (size_t i = 0; i < n; ++i) out.samples[i] = static_cast<int16_t>((data[i] - 128) << 8);
                ok = true;
            }
            break;
        case kFormatImaAdpcm:
            ok = f.bits == 4 && DecodeIma(f, data, dataSize, out);
            break;
        case kFormatMsAdpcm:
            ok = f.bits == 4 && DecodeMsAdpcm(f, data, dataSize, out);
            break;
        default:
            break;
    }
    // Drops the samples of blocks decoded before a later one was refused.
    if (!ok) out = Pcm{};
    return ok;
}

// Feeds the whole stream at once, then reads until mpg123 returns something other than OK or a new
// format.
bool DecodeMp3(const void* data, size_t size, Pcm& out) {
    out = Pcm{};
    if (!data || size == 0) return false;
    mpg123_handle* mh = mpg123_new(nullptr, nullptr);
    if (!mh) return false;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats, then allows just signed 16-bit at each supported rate, since
    // the copy below treats the output as int16_t.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    bool ok = false;
    if (mpg123_open_feed(mh) == MPG123_OK &&
        mpg123_feed(mh, static_cast<const unsigned char*>(data), size) == MPG123_OK) {
        std::vector<unsigned char> buf(16384);
        for (;;) {
            size_t got = 0;
            int rc = mpg123_read(mh, buf.data(), buf.size(), &got);
            // mpg123 announces the format before the first samples; rate and channels are taken
            // here.
            if (rc == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0, enc = 0;
                mpg123_getformat(mh, &rate, &channels, &enc);
                out.rate = static_cast<int>(rate);
                out.channels = channels;
                continue;
            }
            // Samples are kept before the result code is tested, because the read that ends the
            // stream can still deliver some.
            if (got) {
                size_t n = got / 2;
                size_t base = out.samples.size();
                out.samples.resize(base + n);
                std::memcpy(out.samples.data() + base, buf.data(), n * 2);
                if (out.samples.size() > kMaxSamples) break;
            }
            if (rc != MPG123_OK) break;
        }
        // Success depends on what was decoded, not on the final code, so a stream that breaks off
        // keeps its earlier part.
        ok = out.rate > 0 && (out.channels == 1 || out.channels == 2) && !out.samples.empty();
        if (ok) out.samples.resize(out.samples.size() - out.samples.size() % out.channels);
    }
    mpg123_delete(mh);
    if (!ok) out = Pcm{};
    return ok;
}

}  // namespace plat::audio
