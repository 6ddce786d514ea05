#pragma once
// Character creation: a male and a female popup, each with a nickname label; confirming checks
// the nickname and sends "signup".
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"

/// Why a nickname is refused, in the order the checks run.
enum class NicknameRefusal { None, Empty, TooLong, Prompt, BannedWord };

/// Length in UTF-16 code units (a character outside the basic plane counts two).
std::size_t Utf16Length(std::string_view utf8);
/// The first rule `nickname` breaks: empty, longer than 8 units, equal to `prompt`, holding one
/// of `banned` (empty words are skipped).
NicknameRefusal CheckNickname(const std::string& nickname, const std::string& prompt,
                              const std::vector<std::string>& banned);

class CreateCharacter : public ButtonManager {
 public:
  static constexpr std::size_t kMaxNicknameLength = 8;

  engine::Weak<engine::GameObject> m_oPopupMale;
  engine::Weak<engine::GameObject> m_oPopupFemale;
  bool spinner = false;
  bool firest_m = true;
  bool firest_f = true;
  engine::Weak<engine::GameObject> m_F_label;  ///< carries the female nickname's UILabel
  engine::Weak<engine::GameObject> m_M_label;
  engine::Weak<engine::GameObject> m_Mask;

  void Start() override;
  void Update() override;
  void OnClickedCreateMaleBtn() { Show(m_oPopupMale, true); }
  void OnClickedCreateFemaleBtn() { Show(m_oPopupFemale, true); }
  void OnClickedMaleCancelBtn() { Show(m_oPopupMale, false); }
  void OnClickedFemaleCancelBtn() { Show(m_oPopupFemale, false); }
  void OnClickedConfirmMaleBtn() { commonconfirm("M"); }
  void OnClickedConfirmFemaleBtn() { commonconfirm("F"); }
  /// Checks the nickname of the popup of `sex` and sends "signup" when it passes.
  void commonconfirm(const std::string& sex);
  void on_MNickInput();
  void on_FNickInput();
  /// Writes `str` into the label of the open popup, the male one first.
  void SetNickName(const std::string& str);
  void InputCancel() { Show(m_Mask, false); }
  /// Only counts as a click for the debounce.
  void on_Cancel() { _check_delayTime(); }

 private:
  static void Show(const engine::Weak<engine::GameObject>& object, bool on);
};
