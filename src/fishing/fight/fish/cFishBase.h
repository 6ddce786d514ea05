#pragma once
// The fish being fought: its fight values, its type data for the current state, and the way the
// reel, the skills and the HUD reach the fighting-fish object.
#include <memory>
#include <string>

#include "core/records/eFightingFishState.h"
#include "data/fishing/GlobalTable.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/fish/FishTypeData.h"
#include "fishing/fight/fish/stFightingInfo.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/OptString.h"
#include "platform/OptText.h"

class cFightingFish;

class cFishBase {
 public:
  static constexpr const char* kFightingTemplate = "3D/Prefebs/effect_fishfighting";
  static constexpr const char* kFightingName = "FightingFish";

  cFishBase();
  virtual ~cFishBase() = default;
  cFishBase(const cFishBase&) = delete;
  cFishBase& operator=(const cFishBase&) = delete;

  /// Makes the fighting-fish object at the float's place with its behaviour.
  void CreateFightingObject();
  /// Takes the grade, weight and strengths of the hooked fish and starts the fight's loop sound.
  void SetFightingFishInfo();

  /// Type data of the fighting fish's current state for a fish of `fishType`.
  FishTypeData GetFishTypeData(const engine::OptText& fishType);
  /// Type data from the four global-table increases named by these keys.
  FishTypeData GetFishTypeData(const std::string& strengthValue, const std::string& moveMentValue,
                               const std::string& recoveryLifeValue, const std::string& moveMentPerValue);
  FishTypeData GetNormalFishTypeData();
  FishTypeData GetNormalFishTypeData(eFightingFishState state);
  /// The life the fish regains while it hides.
  float GetFishHideRecoveryLife();

  eFightingFishState GetFightingFishState() const;
  void SetFightingFishState(eFightingFishState state);
  float GetFightingFishTensionOffset() const;
  float GetFightingFishHideValue() const;
  engine::Vector3 GetFightingFishPos() const;
  /// Moves the fighting object by the offset's horizontal part, in its own axes.
  void SubFighingFishPos(const engine::Vector3& offset);
  void DestroyFightingFish();

  /// Keeps the landed fish's model and gives it the fish's animation player.
  void SetLandingFish(engine::GameObject& fish);
  engine::GameObject* GetLandingFish() const { return m_FishObject.get(); }

  engine::Weak<engine::GameObject> m_FishObject;
  engine::Weak<engine::GameObject> m_FightingObject;
  /// This fight's own copy of the fish record: the fish table's records stay unchanged.
  std::shared_ptr<cFishInfo> m_FishInfo;
  int m_iStartAttack = 0;
  stFightingInfo m_FightingFishInfo;
  engine::Weak<GlobalTable> m_GlobalTable;
  FishTypeData m_GabegeValue;

 private:
  cFightingFish* FightingComponent() const;
};
