/*
 * Clears the shared supply fields, either to empty text or to unset.
 */
#include "character/supply/FishingSupplyInfo.h"

#include <string>

void FishingSupplyInfo::InitSupplyInfo() {
  // Empty text marks a known empty slot, so a presence test still succeeds afterwards.
  for (engine::OptString* s : {&m_LineID, &m_LineGrade, &m_LineQty, &m_BaitID, &m_BaitGrade, &m_BaitQty,
                               &m_ChumID, &m_ChumGrade, &m_ChumQty})
    *s = std::string();
}

void FishingSupplyInfo::Reset() {
  // Unlike InitSupplyInfo, this list includes the quick-supply offer.
  for (engine::OptString* s : {&m_LineID, &m_LineGrade, &m_LineQty, &m_BaitID, &m_BaitGrade, &m_BaitQty,
                               &m_ChumID, &m_ChumGrade, &m_ChumQty, &m_FastSupplyItemProdID,
                               &m_FastSupplyItemID, &m_FastSupplyItemPrice, &m_FastSupplyItemCurrency})
    s->reset();
}
