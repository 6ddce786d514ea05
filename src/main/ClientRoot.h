#pragma once
// The composition root: the one place that wires the client. The client binary and the tests
// both start through it.
#include <span>
#include <string_view>
#include <vector>

/// Installs every subsystem, lowest first, up to subsystem `upTo` (1 core ... 13 progress): its
/// scene components, the interfaces it fills and the dispatch handlers it binds. Throws
/// std::runtime_error, naming the gap, when an installed subsystem leaves one of its interfaces
/// or dispatch rows unfilled. Then writes one warning line per subsystem not installed, listing
/// what stays unfilled until it is (and one debug line per interface and row). Tests that fake a
/// higher subsystem install the lower ones only and their fakes themselves.
void InstallClient(int upTo = 13);

/// One subsystem as the root installs it.
struct SubsystemEntry {
  int number;
  void (*install)();
  void (*reset)();
  /// Built only in part: what it fills is checked by its tests, and the rest stays unfilled
  /// (answered by the stand-ins and listed at start) instead of stopping the start.
  bool partial = false;
};

/// InstallClient over the given subsystems instead of the client's own (tests of the root).
void InstallSubsystems(std::span<const SubsystemEntry> subsystems, int upTo);

/// Empties every interface slot and unbinds every dispatch handler, so the next InstallClient
/// starts clean.
void UninstallClient();

/// UninstallClient, then every process-wide holder of every subsystem back to its start state
/// (tests, between cases).
void ResetClientState();

/// The subsystems the last InstallClient installed, lowest first; empty after UninstallClient.
std::vector<int> InstalledSubsystems();
