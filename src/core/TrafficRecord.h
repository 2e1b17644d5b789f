#pragma once
// Traffic sampling: four byte counters that the TCP and UDP send and receive paths add to,
// moved into a time series once a second of game time after a recording has started.
#include <atomic>
#include <cstdint>
#include <string>

enum TrafficCounter { kTcpSend = 0, kTcpRecv = 1, kUdpSend = 2, kUdpRecv = 3, kTrafficCounters = 4 };

// The running counters, in the order above (the network paths add to them).
extern std::atomic<int32_t> g_aTrafficBytes[kTrafficCounters];

constexpr int kTrafficSamples = 1800;
constexpr int kTrafficSampleFrames = 40;

// The first label wins; later starts change nothing.
void StartTrafficRecord(const char16_t* label);
// Once per update step: with a recording running, every 40th step and fewer than 1,800
// samples, stores the counters and sets them to 0.
void SampleTraffic();

bool IsTrafficRecording();
int TrafficSampleCount();
// Sample i of a counter (0 outside the recorded range).
int32_t TrafficSample(TrafficCounter counter, int index);
const std::u16string& TrafficLabel();
// Forgets the recording (tests).
void ResetTrafficRecord();
