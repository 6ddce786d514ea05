#pragma once
// The occupancy and the next extension offer of one inventory category, as an owned-list answer
// carries them. Built per answer and handed to the my-info grid; never stored. A field the
// answer lacks stays empty.
#include <string>

struct CurSlotInfo {
  std::string m_Occupied;
  std::string m_Capacity;
};

struct NextSlotData {
  std::string m_Ctg;
  std::string m_SlotLev;  ///< empty: no extension block
  std::string m_Capacity;
  std::string m_Currency;  ///< "0" cash, otherwise gold
  std::string m_Price;
  std::string m_Desc;  ///< the server text of "desc"
};
