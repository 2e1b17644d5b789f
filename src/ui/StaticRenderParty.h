#pragma once
// The party window (dialog 38000): five rows of five statics (38011 + 10 k to 38015 + 10 k),
// each row one party member other than the local player.
class CGUIStatic;

void DrawPartyRowStatic(CGUIStatic& s);
// The share of a gauge in percent, cut to a whole number and kept to 0-100; 0 for a maximum
// of 0 or less.
int PartyGaugePercent(int current, int maximum);
