#pragma once
// The character animation files the game may load ("animation_list"), kept in
// SharedObject2::AnimationList. Loaded once, when the component starts.
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"

class AnimationList : public engine::Component {
 public:
  CSVReader reader;

  /// Adds the file name of column 2 of every data row unless it is absent, empty or "NULL",
  /// then logs "aa " + the list's count.
  void Start() override;
};
