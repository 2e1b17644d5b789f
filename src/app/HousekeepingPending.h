#pragma once
// TODO(app): the start-up housekeeping (firewall, self-update, deletion lists, single
// instance) replaces this.
#include <string>

void AddFirewallException();
// True when the program file was replaced by its update.
bool ApplySelfUpdate();
void DeleteListedFiles();
// False when another instance runs.
bool CheckSingleInstance(const std::string& className, const std::string& title);
