#pragma once
// Translates the label of its object each time it is shown: the label's design-time text,
// trimmed and read once, is the key.
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/UIWidgets.h"

class UILabelTranslator : public engine::Component {
 public:
  /// The label of its own object, taken each time it is shown.
  engine::Weak<engine::UILabel> localTextLabel;
  /// The text key; taken from the label the first time it is shown.
  std::string langTag;
  bool isTranslated = false;
  /// The key belongs to the built-in multilingual table instead of the UI table.
  bool isLocalLang = false;

  /// Translates now; without a label yet, once more at the end of the frame.
  void OnEnable() override;

 private:
  /// Whether the object had a label to translate.
  bool Translate();
  engine::Routine RetryAtEndOfFrame();
};
