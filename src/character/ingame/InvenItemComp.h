#pragma once
// One row of the fishing scene's item list: what its click hands on. Only holds data.
#include "platform/GameObject.h"
#include "platform/OptString.h"

class InvenItemComp : public engine::Component {
 public:
  engine::OptString Ctg;  ///< item category code, "0" to "11"
  engine::OptString Seq;  ///< issue sequence on item rows; unset on supply rows
  engine::OptString Now;  ///< current durability (item rows)
  engine::OptString Max;  ///< maximum durability (item rows)
  engine::OptString m_ItemID;
  engine::OptString m_Qty;  ///< quantity (supply rows)
};
