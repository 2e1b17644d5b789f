/*
 * Builds complete sound files in memory, mostly from interleaved 16-bit samples such as the tone
 * makers return. Each WAV writer prepares its data bytes and, for ADPCM, the format extension,
 * then hands both to Riff for the chunk layout. The ADPCM writers track the state a decoder would
 * hold, so every code is chosen against the rebuilt signal and errors do not pile up. They fill
 * the last block with silence. Mp3 bypasses Riff and returns the bare stream from LAME.
 */
#include "support/SoundFixtures.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/AdpcmTables.h"

namespace fixture {

namespace {

using namespace plat::audio::adpcm;

// Low byte first, as RIFF files store numbers; the 32-bit writer keeps the same order.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(x & 0xFF);
    v.push_back(x >> 8);
}
void Put32SoundFixtures(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}

std::vector<uint8_t> Riff(uint16_t tag, int rate, int channels, uint16_t blockAlign, uint16_t bits,
                          const std::vector<uint8_t>& extra, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> fmt;
    Put16(fmt, tag);
    Put16(fmt, static_cast<uint16_t>(channels));
    Put32SoundFixtures(fmt, static_cast<uint32_t>(rate));
    Put32SoundFixtures(fmt, static_cast<uint32_t>(rate) * blockAlign / std::max<int>(1, channels));
    Put16(fmt, blockAlign);
    Put16(fmt, bits);
    // Plain PCM (tag 1) keeps the 16-byte format chunk; other tags add a size field and their
    // extension, even an empty one.
    if (tag != 1) {
        Put16(fmt, static_cast<uint16_t>(extra.size()));
        fmt.insert(fmt.end(), extra.begin(), extra.end());
    }
    std::vector<uint8_t> out;
    // Chunk tags are ASCII packed into little-endian words: 0x46464952 comes out as the bytes
    // "RIFF".
    Put32SoundFixtures(out, 0x46464952u);
    // Counts everything after this field, the pad byte included: four bytes of PCM data give 4 + 8
    // + 16 + 8 + 4 = 40.
    Put32SoundFixtures(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size() + (data.size() & 1)));
    Put32SoundFixtures(out, 0x45564157u);
    Put32SoundFixtures(out, 0x20746d66u);
    Put32SoundFixtures(out, static_cast<uint32_t>(fmt.size()));
    out.insert(out.end(), fmt.begin(), fmt.end());
    Put32SoundFixtures(out, 0x61746164u);
    // The chunk's own size leaves out the pad byte that keeps chunks on even offsets.
    Put32SoundFixtures(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
    return out;
}


// State of one channel. It must follow the decoder's arithmetic exactly, since later codes build
// on the rebuilt predictor and not on the true sample.
struct ImaEncoder {
    int predictor = 0, index = 0;
    // Finds the code by trying the step, its half and its quarter in turn. With predictor 0 and
    // step 7, sample 10 takes 7 (bit 4) and then 3 (bit 2), giving nibble 6 and predictor 10.
    int Encode(int sample) {
        int step = kImaStep[index];
        int diff = sample - predictor;
        int nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        // The decoder adds this eighth of a step to every difference, so it is counted here too;
        // without it the predictors would drift apart.
        int delta = step >> 3;
        if (diff >= step) { nibble |= 4; diff -= step; delta += step; }
        step >>= 1;
        if (diff >= step) { nibble |= 2; diff -= step; delta += step; }
        step >>= 1;
        if (diff >= step) { nibble |= 1; delta += step; }
        predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
        index = std::clamp(index + kImaIndex[nibble], 0, 88);
        return nibble;
    }
};


}  // namespace

std::vector<int16_t> SineTone(int rate, int channels, int frames, double hz, int amplitude) {
    std::vector<int16_t> s(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // The amplitude has to fit 16 bits, as the cast does not clamp.
        auto v = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < channels; ++c) s[static_cast<size_t>(i) * channels + c] = v;
    }
    return s;
}

std::vector<int16_t> ConstantTone(int channels, int frames, int16_t level) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * channels, level);
}

std::vector<uint8_t> WavPcm16(int rate, int channels, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> data;
    for (int16_t s : samples) Put16(data, static_cast<uint16_t>(s));
    return Riff(1, rate, channels, static_cast<uint16_t>(2 * channels), 16, {}, data);
}

std::vector<uint8_t> WavPcm8(int rate, int channels, const std::vector<uint8_t>& samples) {
    return Riff(1, rate, channels, static_cast<uint16_t>(channels), 8, {}, samples);
}

std::vector<uint8_t> WavImaAdpcm(int rate, int channels, const std::vector<int16_t>& samples, int blockAlign) {
    // Each channel opens the block with a 4-byte header: a 16-bit sample, the step index and a
    // zero.
    const size_t body = static_cast<size_t>(blockAlign - 4 * channels);
    // The header sample plus two per body byte: 256-byte blocks hold 505 frames in mono and 249 in
    // stereo.
    const size_t perBlock = 1 + body * 2 / channels;
    const size_t frames = samples.size() / channels;
    std::vector<uint8_t> data;
    for (size_t start = 0; start < frames; start += perBlock) {
        // Fresh state per block puts step index 0 in each header and lets a block decode on its
        // own. Two entries limit this to mono or stereo.
        ImaEncoder enc[2];
        auto at = [&](size_t f, int c) -> int {
            return start + f < frames ? samples[(start + f) * channels + c] : 0;
        };
        for (int c = 0; c < channels; ++c) {
            enc[c].predictor = at(0, c);
            Put16(data, static_cast<uint16_t>(enc[c].predictor));
            data.push_back(static_cast<uint8_t>(enc[c].index));
            data.push_back(0);
        }
        if (channels == 1) {
            for (size_t i = 0; i < body; ++i) {
                // The earlier sample goes in the low nibble. Encode changes its state, so the two
                // calls must stay in this order.
                int lo = enc[0].Encode(at(1 + 2 * i, 0));
                int hi = enc[0].Encode(at(2 + 2 * i, 0));
                data.push_back(static_cast<uint8_t>(lo | (hi << 4)));
            }
        } else {
            // Stereo alternates four bytes of left with four of right, eight samples each. The
            // body should be a multiple of 8, as with 256 - 8 = 248, for blocks to fill
            // blockAlign.
            for (size_t g = 0; g < body / 8; ++g)
                for (int c = 0; c < 2; ++c)
                    for (int k = 0; k < 4; ++k) {
                        size_t s0 = 1 + g * 8 + 2 * k;
                        int lo = enc[c].Encode(at(s0, c));
                        int hi = enc[c].Encode(at(s0 + 1, c));
                        data.push_back(static_cast<uint8_t>(lo | (hi << 4)));
                    }
        }
    }
    std::vector<uint8_t> extra;
    Put16(extra, static_cast<uint16_t>(perBlock));
    return Riff(0x11, rate, channels, static_cast<uint16_t>(blockAlign), 4, extra, data);
}

std::vector<uint8_t> WavMsAdpcm(int rate, int channels, const std::vector<int16_t>& samples, int blockAlign) {
    // Seven bytes per channel: predictor index, 16-bit delta and two 16-bit samples.
    const size_t header = 7 * static_cast<size_t>(channels);
    // The two header samples plus two per remaining byte, shared by the channels: 256-byte blocks
    // hold 500 frames in mono and 244 in stereo.
    const size_t perBlock = 2 + (blockAlign - header) * 2 / channels;
    const size_t frames = samples.size() / channels;
    std::vector<uint8_t> data;
    for (size_t start = 0; start < frames; start += perBlock) {
        auto at = [&](size_t f, int c) -> int {
            return start + f < frames ? samples[(start + f) * channels + c] : 0;
        };
        int delta[2], s1[2], s2[2];
        for (int c = 0; c < channels; ++c) data.push_back(0);  // predictor 0: coefficients 256, 0
        for (int c = 0; c < channels; ++c) {
            delta[c] = 16;
            Put16(data, static_cast<uint16_t>(delta[c]));
        }
        // The later sample is stored before the earlier one, and each field is written for all
        // channels before the next field begins.
        for (int c = 0; c < channels; ++c) {
            s1[c] = at(1, c);
            Put16(data, static_cast<uint16_t>(s1[c]));
        }
        for (int c = 0; c < channels; ++c) {
            s2[c] = at(0, c);
            Put16(data, static_cast<uint16_t>(s2[c]));
        }
        std::vector<int> nibbles;
        for (size_t f = 2; f < perBlock; ++f)
            for (int c = 0; c < channels; ++c) {
                // With coefficients 256 and 0 the prediction is simply the last rebuilt sample,
                // and s2 has no weight.
                int predicted = (s1[c] * 256) >> 8;
                // From 100 with delta 16, a sample of 150 gives 50 / 16 = 3 and is rebuilt as 148;
                // the next code makes up for the missing 2.
                int n = (at(f, c) - predicted) / delta[c];
                n = std::clamp(n, -8, 7);
                int sample = std::clamp(predicted + n * delta[c], -32768, 32767);
                s2[c] = s1[c];
                s1[c] = sample;
                // Four-bit two's complement: -3 is stored as 13.
                int code = n & 15;
                delta[c] = MsNextDelta(code, delta[c]);
                nibbles.push_back(code);
            }
        // The first nibble goes in the high half, the reverse of IMA, so in stereo left is high
        // and right is low.
        for (size_t i = 0; i + 1 < nibbles.size(); i += 2)
            data.push_back(static_cast<uint8_t>((nibbles[i] << 4) | nibbles[i + 1]));
    }
    std::vector<uint8_t> extra;
    Put16(extra, static_cast<uint16_t>(perBlock));
    // The extension lists seven coefficient pairs, which a decoder looks up by the predictor index
    // in the block header.
    Put16(extra, 7);
    for (int16_t c : kMsCoefs) Put16(extra, static_cast<uint16_t>(c));
    return Riff(2, rate, channels, static_cast<uint16_t>(blockAlign), 4, extra, data);
}

std::vector<uint8_t> Mp3(int rate, int channels, const std::vector<int16_t>& samples, int kbps) {
    lame_global_flags* gf = lame_init();
    if (!gf) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_num_channels(gf, channels);
    lame_set_mode(gf, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(gf, kbps);
    // Without this LAME would reserve a leading info frame that carries no sound.
    lame_set_bWriteVbrTag(gf, 0);
    lame_set_quality(gf, 5);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("lame_init_params failed");
    }
    const int frames = static_cast<int>(samples.size() / channels);
    // LAME's worst case for one encode call, with 8192 more bytes so that the flush still has
    // room.
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * frames + 7200) + 8192);
    int n;
    std::vector<int16_t> copy(samples);
    // Mono passes the same buffer for both sides; stereo is already interleaved.
    if (channels == 1)
        n = lame_encode_buffer(gf, copy.data(), copy.data(), frames, out.data(), static_cast<int>(out.size()));
    else
        n = lame_encode_buffer_interleaved(gf, copy.data(), frames, out.data(), static_cast<int>(out.size()));
    if (n < 0) {
        lame_close(gf);
        throw std::runtime_error("lame encode failed");
    }
    // Fetches the frames LAME still holds back; without it the end of the sound would be lost. A
    // negative result adds no bytes.
    int m = lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(gf);
    out.resize(static_cast<size_t>(n + std::max(m, 0)));
    return out;
}

}  // namespace fixture
