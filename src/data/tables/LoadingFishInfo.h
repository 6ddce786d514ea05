#pragma once
// The fish shown on the loading screens, from "Loading_FishList_M" and "Loading_FishList_W".
// The scene manager loads both when it is created; nothing looks them up.
#include <vector>

#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

struct LoadingFish {
  engine::OptString idx;
  engine::OptString scale;
  engine::OptString x;
  engine::OptString y;
  /// Columns 4 to 10, as far as the file is wide; cells a short row lacks stay absent.
  std::vector<engine::OptString> m_ItemList;
};

class LoadingFishInfo : public engine::Component {
 public:
  engine::Weak<engine::GameObject> rarity;
  engine::Weak<engine::GameObject> place;
  engine::Weak<engine::GameObject> bait;
  engine::Weak<engine::GameObject> desc;

  /// Append the rows of "Loading_FishList_M" and of "Loading_FishList_W".
  void LoadingFishInfoFileM();
  void LoadingFishInfoFileF();

  static inline std::vector<LoadingFish> m_LoadingFishListM;
  static inline std::vector<LoadingFish> m_LoadingFishListF;

  static void ResetForTests() {
    m_LoadingFishListM.clear();
    m_LoadingFishListF.clear();
  }

 private:
  static inline CSVReader reader;
};
