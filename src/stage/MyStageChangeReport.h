#pragma once
// The report of a map change to the servers runs on a worker: the UDP notices keep their
// pauses between them without holding the frame. The records are built before it starts; the
// worker only sends them, in order, and its owner joins it.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class StageArrivalReport {
public:
    // One send and the pause (ms) after it.
    struct Step {
        std::function<void()> send;
        uint32_t pauseMs = 0;
    };
    StageArrivalReport() = default;
    ~StageArrivalReport() { Wait(); }
    StageArrivalReport(const StageArrivalReport&) = delete;
    StageArrivalReport& operator=(const StageArrivalReport&) = delete;

    // Waits for the last report, then sends these steps on a fresh worker.
    void Start(std::vector<Step> steps);
    // Returns once the last report's steps have all been sent.
    void Wait();
    // When (platform ms) each step of the last report was sent.
    std::vector<uint32_t> SentMs() const;

private:
    std::thread m_worker;
    mutable std::mutex m_lock;
    std::vector<uint32_t> m_sentMs;
};
