#pragma once
// What the buttons shared by the synthesis and transcendence screens call on the open screen,
// and which screen that is: transcendence while SharedObject2::synthState is 100 or more,
// synthesis below.
#include <string>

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

  /// The screen the state names; null (logged) when that screen is not open.
  static SynthScreen* For(int synthState);
};
