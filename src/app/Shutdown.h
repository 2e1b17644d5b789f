#pragma once
// The orderly teardown after the message loop ends by the quit flag.

// Stops the connect thread and the present thread and waits for both.
void StopWorkerThreads();
// Everything after the loop: threads, connections, the game's objects, events, window.
void ShutdownAfterLoop();
// Frees what start-up and the game created; each entry only when present.
void ShutdownGame();
