#pragma once
// The terms panel of the title screen: two paged texts of the numbered text table, each with a
// check mark; both checked hands over to the title's entry buttons.
#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

class UITems : public ButtonManager {
 public:
  static constexpr int kLeftFirst = 190, kLeftLast = 208, kRightFirst = 209, kRightLast = 222;

  engine::Weak<engine::GameObject> _leftCheckSprite;
  engine::Weak<engine::GameObject> _RidhtCheckSprite;
  engine::Weak<engine::GameObject> _LText;  ///< carries the left page's UILabel
  engine::Weak<engine::GameObject> _RText;
  int LIndex = kLeftFirst;
  int RIndex = kRightFirst;

  void Start() override;
  void OnLeftPrev();
  void OnLeftNext();
  void OnRightPrev();
  void OnRightNext();
  void OnLeftAgreePrivacyClick();
  void OnRightAgreePrivacyClick();
  bool BothAgreed() const;

 private:
  void Page(int& index, int step, int first, int last, const engine::Weak<engine::GameObject>& label);
  void Toggle(const engine::Weak<engine::GameObject>& mark);
  void ShowPages();
};

/// The localised text shown when the guest sign-in is refused for want of a device id.
inline constexpr const char* kNoDeviceIdText = "223";

/// The guest popup's confirm button: starts the guest sign-in ("guest_check" with the device id),
/// or, when no device id could be kept, shows why it cannot.
class GuestLoginBtn : public engine::Component {
 public:
  void OnClick() override;
};

/// Carries one scene reference and no behaviour.
class HideFreeBtn : public engine::Component {
 public:
  engine::Weak<engine::GameObject> freebtn;
};
