#pragma once
// The client's sound player: effects on 24 free voices, 24 numbered channels, one music
// voice and one extra voice, over the digital sound driver of the platform layer.
#include <cstdint>

namespace plat::audio {
class Driver;
class Voice;
}  // namespace plat::audio

using HSAMPLE = plat::audio::Voice*;

// Handle of the open digital driver; null while sound is unavailable.
extern plat::audio::Driver* g_hDigitalDriver;
extern bool g_bMilesLoaded;

class CMSound {
public:
    static constexpr int kSlots = 5000;
    static constexpr int kVoices = 24;
    static constexpr int kMusicPathChars = 260;
    // Returned by the play operations when nothing was played for a reason other than
    // a busy voice (sound off, bad slot or channel, file not loadable, no driver).
    static constexpr int kPlayFailed = -2;

    CMSound();
    virtual ~CMSound();
    CMSound(const CMSound&) = delete;
    CMSound& operator=(const CMSound&) = delete;

    int Init();
    int LoadSound(int slot, const char* path);
    int PlaySound(int slot, const char* path, int volume, int pan, int loop);
    int PlaySoundAt(int slot, const char* path, float listenerX, float listenerY, float sourceX,
                    float sourceY, int loop, int volume);
    int StartChannel(int channel, const char* path, int slot, int volume, int pan, int loop);
    int PlayOnChannel(int slot, const char* path, int channel, int volume, int pan, int loop);
    int FindFreeEffectVoice();
    int CheckChannelFree(int channel);
    void StopEffect(int voice);
    void StopChannel(int channel);
    void SetEffectVolume(int volume);
    int PlayMusic(int index, const char* path, int volume, int loop);
    void StartMusic(int index, int volume, int loop);
    void StopMusic();
    int GetMusicStatus();
    void SetMusicVolume(int volume);
    void StopExtra();
    void SetExtraVolume(int volume);
    void ResetVoices();
    int PlayVoice(int index, const char* path, int volume, int flags);
    // Empties one slot of the cache, so that its next play loads whatever file it is given.
    void FreeSlot(int slot);

    // Volume 0-100 and pan -100..100 as the library takes them (0.0-1.0).
    static float ConvertVolume(int volume);
    static float ConvertPan(int pan);
    // Pan of a positional effect: grows with the distance, towards the source's side.
    static int PositionalPan(float distance, float listenerX, float sourceX);

    int64_t m_nLoadedBytes;
    void* m_apSoundData[kSlots];
    HSAMPLE m_ahEffectVoice[kVoices];
    HSAMPLE m_ahChannelVoice[kVoices];
    void* m_pMusicData;
    HSAMPLE m_hMusicVoice;
    char m_szMusicFile[kMusicPathChars];
    void* m_pExtraData;
    HSAMPLE m_hExtraVoice;

private:
    // Loads the slot on first use; false when the slot stays empty.
    bool LoadSlot(int slot, const char* path);
    void PlayOn(HSAMPLE voice, int slot, float volume, float pan, int loop);
    void FreeSlots();

    uint32_t m_anSlotSize[kSlots];
};

extern CMSound* g_pMSound;
