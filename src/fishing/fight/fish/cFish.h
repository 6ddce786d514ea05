#pragma once
// The fish of one fight, kept in GameDataObject::m_Fish through the fight, the landing and the
// result.
#include "fishing/fight/fish/cFishBase.h"

class cFish : public cFishBase {
 public:
  /// A fish for the table lookups only.
  cFish() = default;
  /// A new fight: the start-attack percent of the catch, then the fighting object.
  explicit cFish(int iPer);

  /// Plays fish animation `index` on the landed fish's model.
  void PlayAnimation(int index);
};
