/*
 * Plays WAV effects and one MP3 music track on voices of a single digital driver, shared through
 * g_hDigitalDriver. A play call for an effect loads its file into a numbered slot on first use,
 * finds a free voice, converts volume and pan to levels from 0 to 1, and starts the voice. Effects
 * take the first free voice of a pool, while channels are voices the caller picks by number. Init
 * has to succeed first; without a driver, effects and music stay silent.
 */
#include "media/sound/CMSound.h"

#include <string>

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/CLog.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"

using plat::audio::Driver;

plat::audio::Driver* g_hDigitalDriver = nullptr;
bool g_bMilesLoaded = false;
CMSound* g_pMSound = nullptr;

namespace {

// Owns the driver; g_hDigitalDriver only borrows it and must be cleared when this is reset.
std::unique_ptr<Driver>& OpenDriver() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

// Attenuation per volume step: entry 0 is silence, entry i is 1000 * log2(i / 64).
struct AttenuationTable {
    int16_t v[65];
    AttenuationTable() {
        v[0] = -10000;
        for (int i = 1; i <= 64; ++i) v[i] = static_cast<int16_t>(std::trunc(1000.0 * std::log2(i / 64.0)));
    }
};
const AttenuationTable kAttenuation;

bool IsBusy(HSAMPLE voice) { return voice && voice->GetStatus() == plat::audio::kPlaying; }
// Not the opposite of IsBusy: a null voice, or one in some state other than playing, done or
// stopped, is neither busy nor free.
bool IsFree(HSAMPLE voice) {
    if (!voice) return false;
    int s = voice->GetStatus();
    return s == plat::audio::kDone || s == plat::audio::kStopped;
}

}  // namespace

float CMSound::ConvertVolume(int volume) {
    if (volume < 0) volume = 0;
    if (volume > 100) volume = 100;
    // Scales 0..100 to table steps 0..64. Volume 1 truncates to step 0 and is silent; volume 50 is
    // step 32, an attenuation of -1000.
    int t = kAttenuation.v[volume * 64 / 100];
    // Two straight lines meet at 0.5 for -1000. Volume 100 gives 1.0; 25 is step 16, so -2000 and
    // 8000 / 18000 = 0.44; step 0 gives exactly 0.
    if (t < -1000) return static_cast<float>(t + 10000) / 18000.0f;
    return static_cast<float>(t + 1000) / 2000.0f + 0.5f;
}

float CMSound::ConvertPan(int pan) { return static_cast<float>(pan + 100) / 200.0f; }

int CMSound::PositionalPan(float distance, float listenerX, float sourceX) {
    // The pan grows with the full distance, and the order of the x values only picks the side: 150
    // units with the source on the left give -50. Values from 101 to 170 become 99 and larger ones
    // 100.
    int p = static_cast<int>(distance / 300.0f * 100.0f);
    if (p > 170) p = 100;
    else if (p > 100) p = 99;
    if (sourceX < listenerX) return -p;
    if (sourceX > listenerX) return p;
    return 0;
}

CMSound::CMSound()
    : m_nLoadedBytes(0), m_pMusicData(nullptr), m_hMusicVoice(nullptr), m_pExtraData(nullptr),
      m_hExtraVoice(nullptr) {
    std::memset(m_apSoundData, 0, sizeof m_apSoundData);
    std::memset(m_anSlotSize, 0, sizeof m_anSlotSize);
    std::memset(m_ahEffectVoice, 0, sizeof m_ahEffectVoice);
    std::memset(m_ahChannelVoice, 0, sizeof m_ahChannelVoice);
    std::memset(m_szMusicFile, 0, sizeof m_szMusicFile);
    g_hDigitalDriver = nullptr;
}

CMSound::~CMSound() {
    // Voices are released before the sample memory they were given is freed, and the driver goes
    // last.
    if (g_hDigitalDriver) {
        Driver* d = g_hDigitalDriver;
        for (int i = 0; i < kVoices; ++i) {
            d->Release(m_ahEffectVoice[i]);
            d->Release(m_ahChannelVoice[i]);
            m_ahEffectVoice[i] = m_ahChannelVoice[i] = nullptr;
        }
        FreeSlots();
        if (m_hMusicVoice) m_hMusicVoice->Stop();
        d->Release(m_hMusicVoice);
        m_hMusicVoice = nullptr;
        plat::audio::MemFree(m_pMusicData);
        m_pMusicData = nullptr;
        if (m_hExtraVoice) m_hExtraVoice->Stop();
        d->Release(m_hExtraVoice);
        m_hExtraVoice = nullptr;
        plat::audio::MemFree(m_pExtraData);
        m_pExtraData = nullptr;
        OpenDriver().reset();
        g_hDigitalDriver = nullptr;
    }
    m_nLoadedBytes = 0;
}

int CMSound::Init() {
    // The library is linked in; nothing is loaded from a folder at run time.
    g_bMilesLoaded = true;
    // A driver that is already open is kept. Failing to open one is not fatal: the reason is
    // logged, 0 is returned, and later calls find the null pointer and do nothing.
    if (!OpenDriver()) OpenDriver() = Driver::Open(44100, 16, 2);
    g_hDigitalDriver = OpenDriver().get();
    if (!g_hDigitalDriver) {
        std::string line = "sound: no audio device, running silently";
        if (std::string why = plat::audio::Driver::LastOpenError(); !why.empty()) line += " (" + why + ")";
        g_Log.Write("%s", line.c_str());
        return 0;
    }
    for (int i = 0; i < kVoices; ++i) m_ahEffectVoice[i] = g_hDigitalDriver->Allocate();
    for (int i = 0; i < kVoices; ++i) m_ahChannelVoice[i] = g_hDigitalDriver->Allocate();
    m_hMusicVoice = g_hDigitalDriver->Allocate();
    m_hExtraVoice = g_hDigitalDriver->Allocate();
    m_nLoadedBytes = 0;
    return 1;
}

int CMSound::LoadSound(int, const char*) { return 1; }

bool CMSound::LoadSlot(int slot, const char* path) {
    // A filled slot wins over the path: another file under the same number is not read until the
    // slot is freed. The caller has already checked the slot range.
    if (m_apSoundData[slot]) return true;
    if (!path || plat::audio::FileSize(path) < 1) return false;
    size_t size = 0;
    void* block = plat::audio::FileRead(path, false, &size);
    if (!block) return false;
    m_apSoundData[slot] = block;
    m_anSlotSize[slot] = static_cast<uint32_t>(size);
    m_nLoadedBytes += static_cast<int64_t>(size);
    return true;
}

void CMSound::PlayOn(HSAMPLE voice, int slot, float volume, float pan, int loop) {
    voice->Init();
    voice->SetWav(m_apSoundData[slot], m_anSlotSize[slot]);
    voice->SetVolumePan(volume, pan);
    if (loop) voice->SetLoopCount(0);
    voice->Start();
}

void CMSound::FreeSlot(int slot) {
    if (slot < 0 || slot >= kSlots || !m_apSoundData[slot]) return;
    plat::audio::MemFree(m_apSoundData[slot]);
    m_apSoundData[slot] = nullptr;
    m_nLoadedBytes -= m_anSlotSize[slot];
    m_anSlotSize[slot] = 0;
}

// Leaves m_nLoadedBytes alone, so both callers set it to 0 themselves.
void CMSound::FreeSlots() {
    for (int i = 0; i < kSlots; ++i) {
        plat::audio::MemFree(m_apSoundData[i]);
        m_apSoundData[i] = nullptr;
        m_anSlotSize[i] = 0;
    }
}

int CMSound::PlaySound(int slot, const char* path, int volume, int pan, int loop) {
    if (!g_hDigitalDriver || !g_bSoundOn) return kPlayFailed;
    if (slot < 0 || slot >= kSlots) return kPlayFailed;
    if (!LoadSlot(slot, path)) return kPlayFailed;
    int v = FindFreeEffectVoice();
    // Here -1 means no effect voice is free, while kPlayFailed covers a missing driver, sound
    // switched off, a bad slot or a file that did not load.
    if (v < 0) return -1;
    PlayOn(m_ahEffectVoice[v], slot, ConvertVolume(volume), ConvertPan(pan), loop);
    return v;
}

int CMSound::PlaySoundAt(int slot, const char* path, float listenerX, float listenerY,
                         float sourceX, float sourceY, int loop, int volume) {
    if (!g_hDigitalDriver) return kPlayFailed;
    if (slot < 0 || slot >= kSlots) return kPlayFailed;
    if (!LoadSlot(slot, path)) return kPlayFailed;
    float dx = listenerX - sourceX, dy = listenerY - sourceY;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d > 700.0f) return -1;
    if (d < 1.0f) d = 1.0f;
    // Volume falls in a straight line to 0 at 700 units. At 350 units with volume 80 this is (100
    // - 50) * 80 / 100 = 40.
    int effective = (100 - static_cast<int>(d / 700.0f * 100.0f)) * volume / 100;
    int pan = PositionalPan(d, listenerX, sourceX);
    int v = FindFreeEffectVoice();
    if (v < 0) return -1;
    PlayOn(m_ahEffectVoice[v], slot, ConvertVolume(effective), ConvertPan(pan), loop);
    return v;
}

int CMSound::StartChannel(int channel, const char* path, int slot, int volume, int pan, int loop) {
    if (channel < 0 || channel >= kVoices) return -1;
    if (IsBusy(m_ahChannelVoice[channel])) return -1;
    // The two methods take slot and channel in opposite places, both as int, so a swap would still
    // compile.
    return PlayOnChannel(slot, path, channel, volume, pan, loop);
}

int CMSound::PlayOnChannel(int slot, const char* path, int channel, int volume, int pan, int loop) {
    if (!g_hDigitalDriver) return kPlayFailed;
    if (channel < 0 || channel >= kVoices) return kPlayFailed;
    if (slot < 0 || slot >= kSlots) return kPlayFailed;
    if (!LoadSlot(slot, path)) return kPlayFailed;
    if (CheckChannelFree(channel) < 0) return -1;
    PlayOn(m_ahChannelVoice[channel], slot, ConvertVolume(volume), ConvertPan(pan), loop);
    return channel;
}

int CMSound::FindFreeEffectVoice() {
    if (!g_hDigitalDriver) return -1;
    for (int i = 0; i < kVoices; ++i)
        if (IsFree(m_ahEffectVoice[i])) return i;
    return -1;
}

int CMSound::CheckChannelFree(int channel) {
    if (!g_hDigitalDriver) return 0;
    if (channel < 0 || channel >= kVoices) return -1;
    return IsFree(m_ahChannelVoice[channel]) ? channel : -1;
}

// Stops voice index of the set if it plays; -1 stops every playing voice of the set.
static void StopVoices(HSAMPLE (&voices)[CMSound::kVoices], int index) {
    if (!g_hDigitalDriver) return;
    if (index == -1) {
        for (HSAMPLE v : voices)
            if (IsBusy(v)) v->Stop();
    } else if (index >= 0 && index < CMSound::kVoices && IsBusy(voices[index])) {
        voices[index]->Stop();
    }
}

void CMSound::StopEffect(int voice) { StopVoices(m_ahEffectVoice, voice); }

void CMSound::StopChannel(int channel) { StopVoices(m_ahChannelVoice, channel); }

void CMSound::SetEffectVolume(int volume) {
    if (!g_hDigitalDriver) return;
    float v = ConvertVolume(volume);
    for (HSAMPLE voice : m_ahEffectVoice)
        if (IsBusy(voice)) voice->SetVolumePan(v, 0.5f);
}

int CMSound::PlayMusic(int index, const char* path, int volume, int loop) {
    if (!g_hDigitalDriver) return 0;
    if (index != 0 || !path) return 0;
    // The strcpy below checks no length, so a path that would leave no room for its ending null is
    // turned away here.
    if (std::strlen(path) >= static_cast<size_t>(kMusicPathChars)) {
        g_Log.Write("sound: music path too long, not played");
        return 0;
    }
    // The same track, in any letter case, plays on undisturbed; 0 here means nothing was started,
    // not an error. Once it has ended, the file is read again.
    if (::strcasecmp(path, m_szMusicFile) == 0 && IsBusy(m_hMusicVoice)) return 0;
    StopMusic();
    plat::audio::MemFree(m_pMusicData);
    m_pMusicData = nullptr;
    if (plat::audio::FileSize(path) < 1) return 0;
    m_pMusicData = plat::audio::FileRead(path, true);
    if (!m_pMusicData) return 0;
    StartMusic(0, volume, loop);
    std::strcpy(m_szMusicFile, path);
    return 1;
}

void CMSound::StartMusic(int index, int volume, int loop) {
    if (!g_hDigitalDriver || index != 0 || !m_pMusicData) return;
    if (IsBusy(m_hMusicVoice)) m_hMusicVoice->Stop();
    uint32_t count = 0;
    // The block starts with a four-byte length, followed by the MP3 data: for 1000 bytes, count is
    // 1000 and the data begins at offset 4.
    std::memcpy(&count, m_pMusicData, 4);
    m_hMusicVoice->Init();
    m_hMusicVoice->SetMp3(static_cast<const uint8_t*>(m_pMusicData) + 4, count);
    m_hMusicVoice->SetVolumePan(ConvertVolume(volume), 0.5f);
    if (loop) m_hMusicVoice->SetLoopCount(0);
    m_hMusicVoice->Start();
}

void CMSound::StopMusic() {
    if (g_hDigitalDriver && IsBusy(m_hMusicVoice)) m_hMusicVoice->Stop();
}

int CMSound::GetMusicStatus() {
    if (!g_hDigitalDriver || !m_hMusicVoice) return -1;
    return m_hMusicVoice->GetStatus();
}

void CMSound::SetMusicVolume(int volume) {
    if (g_hDigitalDriver && IsBusy(m_hMusicVoice)) m_hMusicVoice->SetVolumePan(ConvertVolume(volume), 0.5f);
}

void CMSound::StopExtra() {
    if (g_hDigitalDriver && IsBusy(m_hExtraVoice)) m_hExtraVoice->Stop();
}

void CMSound::SetExtraVolume(int volume) {
    if (g_hDigitalDriver && IsBusy(m_hExtraVoice)) m_hExtraVoice->SetVolumePan(ConvertVolume(volume), 0.5f);
}

void CMSound::ResetVoices() {
    if (!g_hDigitalDriver) return;
    // Each effect and channel voice is swapped for a new one before the slots are freed, so none
    // is left holding old sample memory. Music is not touched, and effects are read from their
    // files again on their next play.
    for (int i = 0; i < kVoices; ++i) {
        if (IsBusy(m_ahEffectVoice[i])) m_ahEffectVoice[i]->Stop();
        g_hDigitalDriver->Release(m_ahEffectVoice[i]);
        if (IsBusy(m_ahChannelVoice[i])) m_ahChannelVoice[i]->Stop();
        g_hDigitalDriver->Release(m_ahChannelVoice[i]);
        m_ahEffectVoice[i] = g_hDigitalDriver->Allocate();
        m_ahChannelVoice[i] = g_hDigitalDriver->Allocate();
    }
    FreeSlots();
    m_nLoadedBytes = 0;
}

// Plays nothing and returns 1 whatever the arguments.
int CMSound::PlayVoice(int, const char*, int, int) { return 1; }
