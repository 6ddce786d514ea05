#pragma once
// The player's basic character values as the server last reported them, on the persistent
// "SceneManager" object for the whole process. Money is kept formatted for display; the raw
// values live in SharedObject2.
#include <string>

#include "core/records/CharacterBasicInfo.h"
#include "platform/GameObject.h"
#include "platform/OptString.h"

class CharacterInfoEx : public engine::Component {
 public:
  engine::OptString exp;
  engine::OptString m_MaxExp;
  engine::OptString lvl;
  engine::OptString char_id;
  engine::OptString gold;  ///< with thousands separators
  engine::OptString cash;  ///< with thousands separators
  engine::OptString ench;
  engine::OptString m_UnreadMail;
  engine::OptString m_LastFish;
  engine::OptString m_LastFishSize;
  engine::OptString m_ResFriend;
  engine::OptString m_CurrQuest;
  bool isDirectBuyShown = false;
  int nowDirectBuyDir = 0;
  bool leftSoldOut = false;
  bool rightSoldOut = false;

  /// The component on "SceneManager" (added there on first use, so the persistent scene file stays
  /// loadable by the layers below), or null when that object is absent.
  static CharacterInfoEx* Find();
  /// The values as texts, unset ones empty.
  CharacterBasicInfo Basic() const;
};
