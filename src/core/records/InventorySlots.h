#pragma once
// The occupancy and the next extension offer of one inventory category, as an owned-list answer
// carries them. Built per answer and handed to the my-info grid; never stored. A field the
// answer lacks is absent, which is not the same as a present empty text.
#include "platform/OptString.h"

struct CurSlotInfo {
  engine::OptString m_Occupied;
  engine::OptString m_Capacity;
};

struct NextSlotData {
  engine::OptString m_Ctg;
  engine::OptString m_SlotLev;  ///< absent: no extension block
  engine::OptString m_Capacity;
  engine::OptString m_Currency;  ///< "0" cash, otherwise gold
  engine::OptString m_Price;
  engine::OptString m_Desc;  ///< the server text of "desc"
};
