#pragma once
// What the buttons shared by the synthesis and transcendence screens call on the open screen,
// and which screen that is: transcendence while SharedObject2::synthState is 100 or more,
// synthesis below. Until the transcendence screen is built, a neutral screen that logs stands
// in for it; its subsystem part hands its own finder and opener over (SetTranscendence).
#include <functional>
#include <string>

#include "platform/GameObject.h"

class SynthScreen {
 public:
  virtual ~SynthScreen() = default;
  virtual void ClickStart() = 0;
  virtual void ClickSortItemBtn() = 0;
  virtual void ClickExitBtn() = 0;
  virtual void ClickPopupOkBtn(const std::string& popUpName) = 0;
  virtual void ClickDetailExitBtn() = 0;
  virtual void ClickSelectItemBtn(const std::string& seq) = 0;
  virtual void ClickProdDetailBtn(const std::string& seq) = 0;

  /// The screen the state names; null (logged) when the synthesis screen is not open.
  static SynthScreen* For(int synthState);

  /// Finds the open transcendence screen (null when none).
  using Finder = std::function<SynthScreen*()>;
  /// Creates the transcendence screen under `anchor`, enters its state 100 and asks for its data.
  using Opener = std::function<void(engine::GameObject& anchor)>;
  static void SetTranscendence(Finder find, Opener open);
  /// Opens the transcendence screen, or logs while it is not built.
  static void OpenTranscendence(engine::GameObject& anchor);
  /// Back to the neutral transcendence screen.
  static void ResetForTests();
};
