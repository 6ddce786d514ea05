#pragma once
// What the lower layers may ask of aquariums (subsystem 11).
// Installed in Subsystems by that subsystem; changed only by it.

class IAquarium {
 public:
  static constexpr const char* kName = "IAquarium";
  virtual ~IAquarium() = default;

  /// Casts into the friend's aquarium fish `fishSeq`. Nothing when unavailable.
  virtual void SendFriendAquaCasting(int fishSeq) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IAquarium& StandIn();
};
