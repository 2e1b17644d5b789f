#pragma once
// SIGINT, SIGTERM and SIGHUP end the client the way closing its window does. The handler only
// records the signal; the message loop turns it into the main window's WM_CLOSE, so the
// normal shutdown runs (connections closed, threads joined, log written).

// Installs the handlers and keeps SDL from installing its own (they only queue an SDL quit
// event, which the headless backend never reads). Call before any SDL subsystem starts.
void InstallStopSignals();
// The signal recorded since the last call, or 0.
int TakeStopSignal();
// Posts WM_CLOSE to the main window for the first stop signal; later ones change nothing.
void CloseOnStopSignal();
// Forgets a recorded signal and the close already posted (tests).
void ResetStopSignalsForTest();
