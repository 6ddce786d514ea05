#pragma once
// The last owned-item detail the server sent. Kept here because the character layer writes it
// and the my-info screens above it read it. Static state for the whole process.
#include <initializer_list>
#include <string>

class CMyItemDetailInfo {
 public:
  static inline std::string mSeq = "0";  ///< issue sequence
  static inline std::string mId = "0";
  static inline std::string m_Parts = "0";    ///< category code
  static inline std::string mCanEquip = "0";  ///< "Y" / "N"
  static inline std::string mDur = "0";
  static inline std::string mMaxDur = "0";
  static inline std::string mGender = "0";
  static inline std::string mRequireLV = "0";
  static inline std::string mGrade = "0";
  static inline std::string mEnchantLV = "0";  ///< "9" the highest
  static inline std::string mBind = "0";       ///< "1" bound
  static inline std::string mBindType = "0";
  static inline std::string mAtk = "0";
  static inline std::string mSellCost = "0";
  static inline std::string mRepairCost = "0";  ///< "0" when no repair is needed
  static inline std::string mEnchantCost = "0";
  static inline std::string mEnchantCostCoupon = "0";
  static inline std::string m_FishTime = "0";
  static inline std::string m_ReelingSpeed = "0";
  static inline std::string m_TensionRecovery = "0";
  static inline std::string mCriPer = "0";
  static inline std::string mExpPer = "0";
  static inline std::string mGoldPer = "0";
  static inline std::string mDesc = "0";  ///< description text; also a sprite name on detail rows
  static inline std::string mBuyCost = "0";
  static inline std::string m_GrowOrEncht;  ///< "G" for an item that grows
  static inline std::string m_Growth;
  static inline std::string m_Ability;
  static inline std::string m_MaxGrowth;
  static inline std::string m_CurExp;
  static inline std::string m_CurMaxExp;
  static inline std::string m_Synth_lvl;
  static inline std::string m_Next_synth = "X";  ///< "S", "T", "M" or "X"

  /// Every field back to its first value (tests, between cases).
  static void ResetForTests() {
    for (std::string* f : {&mSeq, &mId, &m_Parts, &mCanEquip, &mDur, &mMaxDur, &mGender, &mRequireLV})
      *f = "0";
    for (std::string* f : {&mGrade, &mEnchantLV, &mBind, &mBindType, &mAtk, &mBuyCost}) *f = "0";
    for (std::string* f : {&mSellCost, &mRepairCost, &mEnchantCost, &mEnchantCostCoupon}) *f = "0";
    for (std::string* f : {&m_FishTime, &m_ReelingSpeed, &m_TensionRecovery, &mCriPer, &mExpPer, &mGoldPer})
      *f = "0";
    mDesc = "0";
    for (std::string* f : {&m_GrowOrEncht, &m_Growth, &m_Ability, &m_MaxGrowth, &m_CurExp, &m_CurMaxExp})
      f->clear();
    m_Synth_lvl.clear();
    m_Next_synth = "X";
  }
};
