#pragma once
// Operations of the feature subsystems that the popups of this layer and the response
// dispatcher call. Each feature installs its own at start-up; calling one that is not
// installed logs a warning and does nothing (a query answers its stated default).
#include <functional>
#include <string>

#include "core/records/eScene.h"

namespace engine {
class GameObject;
}

class FeatureLink {
 public:
  // Character, equipment and supplies.
  /// PacketSender.SendMainInfo(scene): asks for the basic information for `scene`.
  static inline std::function<void(eScene)> sendMainInfo;
  /// PacketSender.SendInventoryInfo(scene, ctg): the inventory check for one category.
  static inline std::function<void(eScene, const std::string& ctg)> sendInventoryInfo;
  /// CCharacterStatusInfo.InitRevisionPenal(): hides the stat-difference labels.
  static inline std::function<void()> initRevisionPenal;

  // Start-up and main menu.
  /// PacketSender.SendMainSceneInfo(scene).
  static inline std::function<void(eScene)> sendMainSceneInfo;
  /// GlobalFunc.SetVibrator(index): plays a numbered vibration pattern.
  static inline std::function<void(const std::string& index)> setVibrator;

  // Shops.
  /// PacketSender.SendLevShop(): asks for the level-up shop's products.
  static inline std::function<void()> sendLevShop;

  // Friends.
  /// On the profile screen's FriendEquipData: friendship "F", then SetFriendShipBtn("").
  static inline std::function<void(engine::GameObject& friendInfoManager)> resetFriendship;

  // Quests.
  /// GlobalFunc.ShowLevelPopUp(landing): the level-up popup.
  static inline std::function<void(bool landing)> showLevelPopUp;

  // Fishing session.
  /// The fishing scene's part of the network-error clean-up during automatic fishing, by its
  /// stage state. Returns false when the state asks for nothing more (the clean-up stops).
  static inline std::function<bool()> netErrorStageReset;

  static void SendMainInfo(eScene scene);
  static void SendInventoryInfo(eScene scene, const std::string& ctg);
  static void InitRevisionPenal();
  static void SendMainSceneInfo(eScene scene);
  static void SetVibrator(const std::string& index);
  static void SendLevShop();
  static void ResetFriendship(engine::GameObject& friendInfoManager);
  static void ShowLevelPopUp(bool landing);
  /// False when not installed.
  static bool NetErrorStageReset();

  static void ResetForTests();
};
