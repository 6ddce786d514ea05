#pragma once
// The slot of a part loaded onto a character model. The float and the accessory are
// never put on a model.

enum class BodyPart : int {
  Rod = 0,
  Hair = 1,
  Upper = 2,
  Pants = 3,
};
