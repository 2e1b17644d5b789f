#pragma once
// Installs what the transport below reads of the server connections: the UDP client's view of
// the field connection (up or not, the own party, the one-peer stages). Called once at start-up
// before the UDP client runs, and by the tests that need the connections' answers.
void RegisterProtocolNetHooks();
