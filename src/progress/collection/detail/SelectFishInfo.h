#pragma once
// On "PopupFishInfo": the rarity stars and the text labels of the fish shown.
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

class SelectFishInfo : public engine::Component {
 public:
  engine::Weak<engine::UISprite> rarity;
  engine::Weak<engine::UILabel> place;
  engine::Weak<engine::UILabel> bait;
  engine::Weak<engine::UILabel> supply;
  engine::Weak<engine::UILabel> desc;
  // Not filled by this popup.
  engine::Weak<engine::UILabel> myMaxHeight;
  engine::Weak<engine::UILabel> curFishFirstUser;
  engine::Weak<engine::UILabel> curFishMaxHeight;
};
