#pragma once
// The orderly teardown after the message loop ends by the quit flag.

// Stops the connect thread and the present thread and waits for both.
void StopWorkerThreads();
// Everything after the loop: threads, connections, the game's objects, events, window.
void ShutdownAfterLoop();
// Frees what the configuration step created, for the start-up refusals that end the program
// before a window exists.
void FreeConfigObjects();
// Frees what start-up and the game created; each entry only when present.
void ShutdownGame();
