#pragma once
// On the generic message popup: the "res_id" of the failed answer it shows, for the confirm
// button (PopupAfterBtn) to act on.
#include <string>

#include "platform/GameObject.h"

class PopupAfter : public engine::Component {
 public:
  std::string res_id;

  /// Stores the preference "vemra_agree" = "Y" and saves the store at once.
  void Start() override;
};
