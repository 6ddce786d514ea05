#pragma once
// The open handler on each note row: marks the note read on the server (on every opening) and shows it in the
// note detail panel.
#include "core/ui/ButtonManager.h"

class MailDetailInfo : public ButtonManager {
 public:
  void OnClick() override;
};
