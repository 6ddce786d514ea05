#pragma once
// The last supply detail the server sent (the owned-item detail of the fishing scene also writes
// its stats and description here). Static for the whole process; every field starts absent.
#include <nlohmann/json_fwd.hpp>

#include "platform/OptString.h"

namespace engine {
class GameObject;
}

class MySupplyItemDetailInfo {
 public:
  static inline engine::OptString m_ItemID;
  static inline engine::OptString m_Qty;  ///< "-1" unlimited
  static inline engine::OptString m_Parts;
  static inline engine::OptString m_ReqLev;
  static inline engine::OptString m_ItemGrade;
  static inline engine::OptString m_CanEquipYN;
  static inline engine::OptString m_CurEquipYN;
  static inline engine::OptString m_Desc;  ///< the server text of "desc"
  static inline engine::OptString m_ReelSpeed;
  static inline engine::OptString m_TensionRecovery;
  static inline engine::OptString m_FishTime;
  static inline engine::OptString m_CriPer;
  static inline engine::OptString m_Atk;
  static inline engine::OptString m_ExpPer;
  static inline engine::OptString m_GoldPer;
  static inline engine::OptString m_SellCost;
  static inline engine::OptString m_Ability;  ///< no answer fills it

  /// Copies the holder's stats, ability and description into CCharacterStatusInfo::Operand and
  /// lists them in the "STAT" and "TEXT" grids of `detailObject`.
  static void ShowSupplyItemInfo(engine::GameObject& detailObject);
  /// The stat lines of the fishing-scene item popup (SharedObject2::m_StatePenal).
  static void ShowIngameSupplyDetailInfo();

  /// The seven stats and the server text of "desc" from a detail block; the fishing scene's
  /// owned-item detail stores them here too.
  static void StoreStats(const nlohmann::json& block);

  /// "myitem_supply_info_ok", for the screen SharedObject2::SendScene names. The members that
  /// screen reads are checked first; one missing makes it throw unapplied. The screen then shows
  /// the supply (AskingScreens::Route).
  static void RecvMySupplyItemDetailInfoOK(const nlohmann::json& res);
  /// The my-info screen's step for the supply just stored: its name kept, and on the supply tabs
  /// the detail popup.
  static void ShowInMyInfo();
  /// The fishing scene's step for the supply just stored: its item popup, and the tutorial guides
  /// that wait for it.
  static void ShowInFishingScene();

  static void Reset();
};
