#pragma once
// The worn line, bait and ground bait as the server last reported them, as text. Every field
// is unset until the first report; unset differs from the empty text (an empty slot).
#include "platform/OptString.h"

class FishingSupplyInfo {
 public:
  static inline engine::OptString m_LineID;
  static inline engine::OptString m_LineGrade;
  static inline engine::OptString m_LineQty;  ///< "-1" unlimited, "1" the last piece, "" empty
  static inline engine::OptString m_BaitID;
  static inline engine::OptString m_BaitGrade;
  static inline engine::OptString m_BaitQty;
  static inline engine::OptString m_ChumID;  ///< the ground bait
  static inline engine::OptString m_ChumGrade;
  static inline engine::OptString m_ChumQty;
  // The quick-supply offer, kept by the quick supply alone.
  static inline engine::OptString m_FastSupplyItemProdID;
  static inline engine::OptString m_FastSupplyItemID;
  static inline engine::OptString m_FastSupplyItemPrice;
  static inline engine::OptString m_FastSupplyItemCurrency;

  /// Empties the nine slot fields; the quick-supply offer stays.
  static void InitSupplyInfo();
  /// Everything back to unset.
  static void Reset();
};
