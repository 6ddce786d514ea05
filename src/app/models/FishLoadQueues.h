#pragma once
// The queues through which screens that show many fish at once (an aquarium, the collection book,
// the stage panel, a stage's collection book) load their models: strictly one at a time, each
// through LoadFish, and when a queue runs dry its screen's batch is finished. Feeders append and
// start nothing; starters start one drain, and a drain that finds another one loading ends.
#include <deque>
#include <string>

#include "app/models/ModelLoader.h"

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

class FishLoadQueues : public ModelLoader {
 public:
  /// The placeholder fish the collection book shows until its batch is in.
  static constexpr const char* kIndexBookPlaceholder =
      "BackGround/Camera/IndexAnchor/PopupFishlist/Window Root/UIPanel (Window)/Front_Fake_Fish";
  static constexpr const char* kStageIndexBookPlaceholder =
      "UI Root (CaptureIndex)/Camera/Anchor/Panel/PopupFishlist/Window Root/UIPanel (Window)/Front_Fake_Fish";
  /// How long the collection book's fish swim before its placeholder goes.
  static constexpr double kIndexBookSettleSeconds = 1.0;

  // Pending flags: set by a feeder, cleared when that queue's batch is finished.
  bool m_CheckIndexBook = false;
  bool m_CheckAqua = false;
  bool m_CheckStage = false;
  bool m_CheckStageIndexBook = false;
  // Idle flags: clear while a record of that queue is loading.
  bool m_LoaFishObj = true;
  bool m_AquaFishLoad = true;
  bool m_StageFishLoad = true;
  bool m_StageIndexFishLoad = true;

  std::deque<AssetLoadCollectionFishData> m_CollectionObjDataList;
  std::deque<AquaFishData> m_AquaFishDataList;
  std::deque<StageFishData> m_StageFishList;
  std::deque<StageIndexFishData> m_StageIndexFishList;
  /// Aquarium fish of the current batch whose model was missing.
  int m_AquaMissingCount = 0;

  void SetCollectionFishData(const std::string& fishName, const std::string& collected,
                             const std::string& fishID);
  void SetAquaFishData(const std::string& fishFileName, const std::string& fishSeq,
                       const std::string& fishHeight, int aquaPatten);
  void SetStageFishData(int mapNum, int listIndex, const std::string& fishFileName);
  void SetStageFishIndexData(const std::string& collected, const std::string& fishID, int collectionIndex);

  void LoadCollectionFishList() { StartCoroutine(CheckCollectionList()); }
  void LoadAquaFishList() { StartCoroutine(CheckAquaFishList()); }
  void LoadStageFishList() { StartCoroutine(CheckStageFishList()); }
  void LoadStageIndexBookFishList() { StartCoroutine(CheckStageIndexBookList()); }

  // The drains: each loads at most the head record, then starts a fresh drain for the next.
  engine::Routine CheckCollectionList() { return Drain(Queue::Collection); }
  engine::Routine CheckAquaFishList() { return Drain(Queue::Aquarium); }
  engine::Routine CheckStageFishList() { return Drain(Queue::Stage); }
  engine::Routine CheckStageIndexBookList() { return Drain(Queue::StageIndexBook); }

 private:
  enum class Queue { Collection, Aquarium, Stage, StageIndexBook };

  engine::Routine Drain(Queue queue);
  bool& IdleFlag(Queue queue);
  bool IsEmpty(Queue queue) const;
  /// Copies the head record into the fields of the fish being loaded; its model file ("" for none).
  std::string TakeHead(Queue queue);
  /// Drops the head record and counts it in its batch.
  void DropHead(Queue queue, bool loaded);
  engine::Routine Complete(Queue queue);
  engine::Routine CompleteCollection();
  void CompleteAquarium();
  void CompleteStageIndexBook();
};
