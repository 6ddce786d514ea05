#pragma once
// The search button: the players whose nickname matches the text of its label.
#include <string>

#include "core/ui/ButtonManager.h"

class SearchFriend : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_NickLabel;  ///< the label the nickname is typed into
  engine::Weak<engine::GameObject> m_Mask;       ///< the input's mask

  /// The input's actions reach InputCancel, SetNickName and on_InputClick by message.
  SearchFriend();
  void Start() override;
  void OnClick() override;
  void InputCancel();
  /// Puts `text` into the label while it is shown.
  void SetNickName(const std::string& text);
  void on_InputClick(engine::GameObject* obj);
};
