#pragma once
// The note detail's delete button: deletes the open note and closes the panel.
#include "core/ui/ButtonManager.h"

class MailDelete : public ButtonManager {
 public:
  void OnClick() override;
};
