#pragma once
// The composition root: the one place that wires the client. The client binary and the tests
// both start through it.
#include <string_view>
#include <vector>

/// Installs every subsystem, lowest first, up to subsystem `upTo` (1 core ... 13 progress): its
/// scene components, the interface it provides and the dispatch handlers it binds. Then writes
/// one debug line per interface and dispatch row still unbound. Tests that fake a higher
/// subsystem install the lower ones only and their fakes themselves.
void InstallClient(int upTo = 13);

/// Empties every interface slot and unbinds every dispatch handler, so the next InstallClient
/// starts clean.
void UninstallClient();

/// UninstallClient, then every process-wide holder of every subsystem back to its start state
/// (tests, between cases).
void ResetClientState();

/// The subsystems the last InstallClient installed, lowest first; empty after UninstallClient.
std::vector<int> InstalledSubsystems();
