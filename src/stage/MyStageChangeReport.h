#pragma once
// The report of a map change to the servers: the UDP notices go out from a worker, so that
// their pauses never hold the frame; the field requests that follow them are sent by the main
// thread (the field connection is the main thread's) once the worker is through. The records
// are built before the worker starts; its owner joins it.
#include <atomic>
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
    ~StageArrivalReport() { Join(); }
    StageArrivalReport(const StageArrivalReport&) = delete;
    StageArrivalReport& operator=(const StageArrivalReport&) = delete;

    // Finishes the last report, then sends the worker's steps on a fresh worker; the main
    // thread's sends follow once it is through.
    void Start(std::vector<Step> worker, std::vector<std::function<void()>> mainThread);
    // Main thread, each step: the main thread's sends once the worker is through.
    void Pump();
    // Main thread: waits for the worker, then sends the rest.
    void Wait();
    // When (platform ms) each send of the last report went out, in order.
    std::vector<uint32_t> SentMs() const;

private:
    void Join();
    void Stamp();

    std::thread m_worker;
    std::atomic<bool> m_bWorkerDone{true};
    std::vector<std::function<void()>> m_mainSends;
    mutable std::mutex m_lock;
    std::vector<uint32_t> m_sentMs;
};
