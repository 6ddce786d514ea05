#pragma once
// The lucky machine's records: the prize pools, the shown prizes, the price of a draw and the won
// prizes of the last draw by kind. All values are the server's texts.
#include <string>

/// The prize pool last asked for (`SharedObject2::TapNum`).
enum class eLuckTapNum : int { TAP_DEFULT = 0, TAP_WEAR = 1, TAP_EQUIP = 2, TAP_ACCESSORY = 3 };

/// One prize of the shown pool.
struct LuckItemData {
  std::string m_MaxDur, m_Parts, m_ReqLev, m_ItemGrade, m_BindType, m_ItemID, m_Gender, m_ItemName,
      m_GrowOrEnch, m_MaxGrow;
};

/// The price of one draw on the shown machine: currency "0" cash, any other gold.
struct LuckPrice {
  std::string m_Currency, m_Cost;
};

/// A won item.
struct LuckTakeItemData {
  std::string m_CanEquip, m_TensionRecovery, m_ReelSpeed, m_FishTime, m_Desc, m_MaxDur, m_RepairCost,
      m_CurEquiped, m_CriPer, m_Parts, m_ReqLev, m_IssueSeq, m_ItemGrade, m_EnchantLev, m_BindType,
      m_SellCost, m_Atk, m_ExpPer, m_ItemID, m_Gender, m_Bind, m_GoldPer, m_MoneyValue;
};

/// A won supply, which comes with a quantity (`m_GainQty`).
struct LuckTakeSupplyItem {
  std::string m_TensionRecovery, m_ReelSpeed, m_FishTime, m_ItemID, m_GainQty, m_CanEquipYN, m_Dece,
      m_CurEquipedYN, m_CriPer, m_Parts, m_Qty, m_ReqLev, m_ItemGrade, m_Ack, m_ExpPer, m_GoldPer;
};

/// A won amount of gold; the id is always "Gold".
struct LuckTakeMoneyData {
  std::string m_MoneyValue, m_ItemID;
};

/// The offer of one more draw in a draw answer ("next_cost"); the screen reads the cost and discount.
struct NextCost {
  std::string currency, sale_per, cost;
};

/// One entry of the reveal sequence, in the order the balls come out.
struct LuckTakeTotalData {
  std::string m_ItemID, m_Parts, m_ItemCnt, m_Grade;
};
