#pragma once
// The 3D models the asset loader brings into the scene: a fish placed in whatever screen waits for
// it, an event-aquarium goal fish, one equipment or costume part rebound onto the player's
// skeleton, and the float. A component on the persistent "SceneManager" object; each load is a
// routine started on it:
//
//   loader->StartCoroutine(loader->LoadFish("f101_01_01"));
//
// The asset loader sets m_CameraAniName before it starts a fish load; the fish load queues
// (FishLoadQueues) fill the fields of the fish being loaded.
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Models.h"
#include "platform/Routine.h"

/// The argument of a goal-fish load.
struct Param2 {
  std::string filename;
  int AccessIdx = -1;  ///< the goal slot
  int catchcount = 0;  ///< 0 shows the fish as a silhouette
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

class ModelLoader : public engine::Component {
 public:
  /// The layer and tag of a landed fish.
  static constexpr int kLandingFishLayer = 11;
  static constexpr std::string_view kLandingRig = "3D/Prefebs/landing_ani";

  std::string m_CameraAniName;  ///< built-in landing rig of the next landed fish; "" for none
  engine::Weak<engine::GameObject> m_FishDummy;
  int m_FishAddIndex = 1;
  int m_CollectionFihsIndex = 0;
  int m_AquaIndex = 0;

  // The fish being loaded, per screen.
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

  // What the current collection-book and aquarium batches have loaded.
  std::vector<IndexBookFishData> m_IndexBookFishDataList;
  std::vector<AquaFishAniData> m_AquaFishObjList;

  // The part most recently built, and the part object worn per body part.
  static inline engine::Weak<engine::GameObject> subObject;
  static inline std::string prevRod;
  static inline std::string prevHair;
  static inline std::string prevUpper;
  static inline std::string prevPants;

  /// After one frame, loads the fish model `fileName` and places it in the screen that waits for
  /// it. A missing model logs "LoadFish::Not Find Fish : " + name and changes nothing.
  engine::Routine LoadFish(std::string fileName);
  /// After one frame, loads a goal fish of the event aquarium into its slot.
  engine::Routine LoadFish2Param(Param2 param);
  /// At once, replaces the character's part of SharedObject2::selectBodyPart with the part file
  /// `fileName`, then yields once. The new part is loaded before the old one goes, so a missing
  /// file leaves the old part on.
  engine::Routine LoadCharacter(std::string fileName);
  /// After one frame, replaces the float named `fileName`.
  engine::Routine LoadFloat(std::string fileName);
  /// After one frame, plays clip `clipName` on the fish model loaded last.
  engine::Routine LoadFishAni(std::string clipName);
  /// A one-frame pause; the arguments are not used.
  engine::Routine LoadFishAniInIndexBookStage(std::string name, engine::Weak<engine::GameObject> fish);

  /// A new part object on `actor` drawing `source`'s mesh and materials with the actor's own bones
  /// of the same names (an empty entry where the actor has none).
  static engine::GameObject* AddParts(engine::GameObject& actor, const engine::SkinnedMeshRenderer& source);
  /// The first object named exactly `ThisName` in the subtree of `ThisGObj`, the root first, then
  /// depth first in child order; null when none.
  static engine::GameObject* FindChildByName(std::string_view ThisName, engine::GameObject* ThisGObj);
  /// Whether the fish model lies the other way round (in-game slot 1, -90 degrees in the panels).
  static bool IsTurnedFish(std::string_view fileName);

  static void ResetForTests();

 private:
  // The placement steps of LoadFish; false ends the load there.
  bool PlaceInFishingScene(engine::GameObject& ingame, engine::GameObject& fish, const std::string& fileName);
  bool PlaceElsewhere(engine::GameObject& fish, const std::string& fileName);
  void FollowUp(engine::GameObject& fish, const std::string& fileName);
};
