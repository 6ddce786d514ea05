#pragma once
// Who an aquarium fish is, on its list row and on its model's holder.
#include <string>

#include "platform/GameObject.h"

class aquafishcom : public engine::Component {  // NOLINT(readability-identifier-naming): the scene's name
 public:
  int ID = 0;   ///< fish id
  int seq = 0;  ///< fishing_seq
  int sell_cost = 0;
  std::string m_GoldPerHour;
  std::string m_Height;  ///< centimetres
  std::string m_LastAccess;
  std::string m_LastCharName;
  std::string m_LastCharLev;
};
