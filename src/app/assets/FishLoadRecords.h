#pragma once
// The records of the asset loader's fish queues: what a screen queues per fish, and what a
// collection-book or aquarium batch has loaded so far.
#include <string>

#include "platform/GameObject.h"

struct AssetLoadCollectionFishData {
  std::string m_ObjName;  ///< fish file name
  std::string m_Collected;
  std::string m_FishID;
};

struct AquaFishData {
  std::string m_FishFileName;
  std::string m_FishHeight;
  std::string m_FishSeq;
  int m_AquaPatten = 0;
};

struct StageFishData {
  int m_MapIndex = 0;
  int m_ListIndex = 0;
  std::string m_FishFileName;
};

struct StageIndexFishData {
  std::string m_FishID;
  std::string m_Collected;
  int m_CollectionIndex = 0;
};

/// A collection-book fish loaded in the current batch.
struct IndexBookFishData {
  std::string m_FishName;
  engine::Weak<engine::GameObject> m_FishObj;
};

/// An aquarium fish loaded in the current batch.
struct AquaFishAniData {
  engine::Weak<engine::GameObject> m_AquaFishObj;
  std::string m_AquaFishAniName;  ///< file name + "_fishswim"
};
