#pragma once
// The player's stat sheet and the displays that compare it with an item on show. Static
// state for the whole process; never saved.
#include <nlohmann/json_fwd.hpp>

#include "character/stats/SStatusInfo.h"
#include "character/stats/StatGapInfo.h"

namespace engine {
class GameObject;
}

class CCharacterStatusInfo {
 public:
  static inline SStatusInfo Total;      ///< the player's current stats (or a shown profile's)
  static inline SStatusInfo Operand;    ///< the item on show in a detail popup
  static inline SStatusInfo Save;       ///< four stats of Total kept by SaveStatus
  static inline StatGapInfo GapInfo;    ///< the last "stat_diff" read
  static inline bool bCanShow = false;  ///< kept for the shop and my-info screens; nothing reads it

  /// Applies a whole 27-key block to Total, caps "fish_move_jam", sets the bonus flags and
  /// redraws a shown status panel. The block is checked first: a missing member or a
  /// "fish_move_jam" that is not a number throws and changes nothing.
  static void ApplyStatBlock(const nlohmann::json& block);
  /// A whole 27-key block read as ApplyStatBlock reads it (the jam capped), for a sheet that is
  /// not the player's: Total and the bonus flags are left alone. Throws as ApplyStatBlock does.
  static SStatusInfo ReadStatBlock(const nlohmann::json& block);

  /// Draws Total into the shown status panel ("Panel_info"); nothing in the main menu.
  static void ShowState();
  /// Draws `stats` there instead, as another player's profile does.
  static void ShowState(const SStatusInfo& stats);
  /// Hides the 27 gap labels of the shown status panel, except in the fishing scene, the lucky
  /// machine, the mailbox and the main menu.
  static void InitRevisionPenal();
  /// Adds (or subtracts) six Operand stats to (from) Total.
  static void StatusPlusMinus(bool Plus);
  static void OperandInit();
  /// Operand takes the stats, ability and description of the owned item's detail answer.
  static void OperandFromOwnedItem();
  static void SaveStatus();
  static void ReturnStatus();

  /// Every key of a "stat_diff" block into GapInfo (with the three copies and the jam cap).
  static void ReadStatDiff(const nlohmann::json& diff);
  /// The seven keys of a supply's "stat_diff"; the other gap fields keep what they held.
  static void ReadStatDiffShort(const nlohmann::json& diff);

  /// Draws GapInfo into the gap labels of the shown status panel.
  static void ShowStateGap();
  /// Hides the ten stat rows under `statusObj`.
  static void InitDetailInfo(engine::GameObject& statusObj, engine::GameObject& DecObj);
  /// Lists Operand's positive stats, its ability and its description in the rows.
  static void ShowDetailInfo(engine::GameObject& statusObj, engine::GameObject& DecObj);
  /// The same in a detail popup's "Window Root1/UIPanel (Clipped View)/UIGrid" "STAT" and
  /// "TEXT"; skipped (logged once) when the popup lacks them.
  static void ShowDetailInfoIn(engine::GameObject& detailPopup);

  /// Everything back to absent.
  static void Reset();
};
