#pragma once
// The one component through which screens ask for art and data at run time: a request names a
// category and a file; the category's routine loads it over the next frames and places the
// result in the current screen itself. Lives on the persistent "SceneManager" object.
//
// Routine timing: every routine's first step runs inside the request. "Character", "Xml" and
// "Popup" do their work there and then yield once; every other routine yields first, so its
// work happens on a later frame.
#include <deque>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "app/assets/FishLoadQueues.h"
#include "app/assets/FishLoadRecords.h"
#include "data/csv/CSVReader.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

class AssetLoad : public engine::Component {
 public:
  /// The loader on "SceneManager", or null.
  static AssetLoad* Find();

  /// Starts the routine of `funtionCtg` for `fileName` (log line first). Callers that do not use
  /// the last two arguments pass -1 and 0. A category outside the table starts nothing.
  void SetCoroutineFuntion(const std::string& funtionCtg, const std::string& fileName, int mapIndex,
                           int catchcount);
  /// Plays clip 0 "_fishswim" or 2 "_fishflap" on the current fish model; 1 does nothing; any other
  /// value plays the clip named as the fish file.
  void PlayAnimation(int aniIndex);
  /// After one frame, plays the clip on the fish model loaded last.
  engine::Routine LoadFishAni(std::string fileName);
  /// A one-frame pause (the load queues wait on it after each model).
  engine::Routine LoadFishAniInIndexBookStage(std::string name, engine::Weak<engine::GameObject> fish);
  /// Destroys the landing rig and the landed fish under it.
  void DeleteLandingFish();
  void ResetCollectionFishIndex() { m_CollectionFihsIndex = 0; }

  /// Finishes the placement of the fish in the four display slots of SharedObject2.
  void Update() override;

  /// The landing rig's path that a "fish" request sets.
  static constexpr const char* kLandingRig = "3D/Prefebs/landing_ani";

  std::string m_CameraAniName;
  engine::Weak<engine::GameObject> m_FishDummy;
  int m_FishAddIndex = 1;
  int m_CollectionFihsIndex = 0;
  int m_AquaIndex = 0;
  std::string m_Collected;
  std::string m_FishID;
  std::string m_AquaFishName;
  std::string m_AquaFishSeq;
  std::string m_AquaFishHeight;
  int m_AquaPatten = 0;
  std::string m_StageFishName;
  int m_StageMapIndex = 0;
  int m_StageListIndex = 0;
  std::string m_StageIndexBookFishID;
  std::string m_StageIndexBookCollected;
  int m_StageIndexBookCollectionIndex = 0;
  bool m_CheckIndexBook = false;
  bool m_CheckAqua = false;
  bool m_CheckStage = false;
  bool m_CheckStageIndexBook = false;
  bool m_LoaFishObj = true;
  bool m_AquaFishLoad = true;
  bool m_StageFishLoad = true;
  bool m_StageIndexFishLoad = true;
  /// The last XML document read by the "Xml" category.
  std::shared_ptr<pugi::xml_document> reader;
  CSVReader m_GlobalTableScript;

  // Shared by every loader: the part object built last and the part worn per body part.
  static inline engine::Weak<engine::GameObject> subObject;
  static inline std::string prevRod;
  static inline std::string prevHair;
  static inline std::string prevUpper;
  static inline std::string prevPants;
  /// Forgets the shared part object and the parts worn (tests).
  static void ResetForTests() {
    subObject = {};
    prevRod.clear();
    prevHair.clear();
    prevUpper.clear();
    prevPants.clear();
  }

  // Load queues.
  std::deque<AssetLoadCollectionFishData> m_CollectionObjDataList;
  std::deque<AquaFishData> m_AquaFishDataList;
  std::deque<StageFishData> m_StageFishList;
  std::deque<StageIndexFishData> m_StageIndexFishList;
  std::vector<IndexBookFishData> m_IndexBookFishDataList;
  std::vector<AquaFishAniData> m_AquaFishObjList;
  int m_AquaMissingCount = 0;  ///< aquarium fish of the current batch whose model was missing

  void SetCollectionFishData(const std::string& fishName, const std::string& collected,
                             const std::string& fishID) {
    FishLoadQueues::SetCollectionFishData(*this, fishName, collected, fishID);
  }
  void SetAquaFishData(const std::string& fishFileName, const std::string& fishSeq,
                       const std::string& fishHeight, int aquaPatten) {
    FishLoadQueues::SetAquaFishData(*this, fishFileName, fishSeq, fishHeight, aquaPatten);
  }
  void SetStageFishData(int mapNum, int listIndex, const std::string& fishFileName) {
    FishLoadQueues::SetStageFishData(*this, mapNum, listIndex, fishFileName);
  }
  void SetStageFishIndexData(const std::string& collected, const std::string& fishID, int collectionIndex) {
    FishLoadQueues::SetStageFishIndexData(*this, collected, fishID, collectionIndex);
  }
  void LoadCollectionFishList() { StartCoroutine(CheckCollectionList()); }
  void LoadAquaFishList() { StartCoroutine(CheckAquaFishList()); }
  void LoadStageFishList() { StartCoroutine(CheckStageFishList()); }
  void LoadStageIndexBookFishList() { StartCoroutine(CheckStageIndexBookList()); }
  engine::Routine CheckCollectionList() {
    return FishLoadQueues::Drain(*this, FishLoadQueues::Queue::Collection);
  }
  engine::Routine CheckAquaFishList() {
    return FishLoadQueues::Drain(*this, FishLoadQueues::Queue::Aquarium);
  }
  engine::Routine CheckStageFishList() { return FishLoadQueues::Drain(*this, FishLoadQueues::Queue::Stage); }
  engine::Routine CheckStageIndexBookList() {
    return FishLoadQueues::Drain(*this, FishLoadQueues::Queue::StageIndexBook);
  }
};
