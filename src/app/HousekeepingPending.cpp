// TODO(app): replaced by the start-up housekeeping.
#include "app/HousekeepingPending.h"

void AddFirewallException() {}
bool ApplySelfUpdate() { return false; }
void DeleteListedFiles() {}
bool CheckSingleInstance(const std::string&, const std::string&) { return true; }
