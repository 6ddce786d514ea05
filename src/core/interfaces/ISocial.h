#pragma once
// What the lower layers may ask of friends, mail and rankings (subsystem 12).
// Installed in Subsystems by that subsystem; changed only by it.

namespace engine {
class GameObject;
}

class ISocial {
 public:
  static constexpr const char* kName = "ISocial";
  virtual ~ISocial() = default;

  /// On the profile screen's friend data under `friendInfoManager`: back to "not a friend" and its
  /// button. Nothing when unavailable.
  virtual void ResetFriendship(engine::GameObject& friendInfoManager) = 0;
  /// Asks for the note mail. Nothing when unavailable.
  virtual void SendMailNoteList() = 0;
  /// Asks for the gift mail. Nothing when unavailable.
  virtual void SendMailGiftList() = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static ISocial& StandIn();
};
