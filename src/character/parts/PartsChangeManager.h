#pragma once
// The older five-slot avatar part swap (hair, face, top, pants, shoes): hides the model's base
// part of a slot and attaches a part rebound onto the model's skeleton, from an archive file in
// SharedObject::assetBundlePath or from the built-in resources. Nothing in the game calls it, and
// while no archive folder is set it refuses every swap.
#include <memory>
#include <string>

#include "platform/AssetArchive.h"
#include "platform/GameObject.h"
#include "platform/Models.h"
#include "platform/Routine.h"

class PartsChangeManager : public engine::Component {
 public:
  /// The request of one slot's archive routine.
  struct sParam {
    std::string filename;  ///< folder and archive name without extension
    int ipart = 0;
  };

  PartsChangeManager();

  engine::Weak<engine::GameObject> subObject;  ///< the object AddParts built last
  engine::Weak<engine::GameObject> EquipObj1;
  engine::Weak<engine::GameObject> EquipObj2;
  engine::Weak<engine::GameObject> EquipObj3;
  engine::Weak<engine::GameObject> EquipObj4;
  engine::Weak<engine::GameObject> EquipObj5;
  sParam param1, param2, param3, param4, param5;
  std::shared_ptr<engine::AssetArchive> assetbundle;  ///< the archive opened last
  engine::Weak<engine::GameObject> ins_actor;         ///< the model of the last swap

  /// Swaps slot `ipart` of `actor` to that slot's part from its archive file.
  void ChangeParts(engine::GameObject* actor, const std::string& sex, int ipart, const std::string& code);
  /// Swaps slot `ipart` of `actor` to the built-in part that the slot's part list names for `code`.
  void ChangePartsInResource(engine::GameObject* actor, const std::string& sex, int ipart,
                             const std::string& code);
  /// Hides the base part of every slot that holds an attached part.
  void SetBaseHide(engine::GameObject* actor, const std::string& sex);
  /// Forgets the five attached parts without destroying them.
  void InitHideInfo();
  /// A part object on `actor` drawing `NewMeshRenderer` with the actor's bones; kept in subObject.
  engine::GameObject* AddParts(engine::GameObject& actor, const engine::SkinnedMeshRenderer& NewMeshRenderer);
  /// The first object named `ThisName` in the subtree of `ThisGObj`, the root first; null when none.
  static engine::GameObject* FindChildByName(const std::string& ThisName, engine::GameObject* ThisGObj);

  engine::Routine AssetBundleFileRead1() { return ReadArchive(param1); }
  engine::Routine AssetBundleFileRead2() { return ReadArchive(param2); }
  engine::Routine AssetBundleFileRead3() { return ReadArchive(param3); }
  engine::Routine AssetBundleFileRead4() { return ReadArchive(param4); }
  engine::Routine AssetBundleFileRead5() { return ReadArchive(param5); }

  /// The archive extension of the part files.
  static constexpr const char* kArchiveExtension = ".twk";

 private:
  engine::Weak<engine::GameObject>* EquipObj(int ipart);
  sParam* Param(int ipart);
  // The older design sets its archive folder and its part lists together. Without them a swap
  // would only hide base parts, and an archive path would start at the file system's root.
  static bool Refused();
  // The start both swaps share: remembers the model, hides the base parts, empties the slot.
  void BeginSwap(engine::GameObject& actor, const std::string& sex, int ipart);
  void HideBase(engine::GameObject& actor, const std::string& sex, int ipart);
  engine::Routine ReadArchive(sParam& param);
};
