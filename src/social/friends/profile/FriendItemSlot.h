#pragma once
// A worn-item slot of another player's profile: asks for the detail of the item in that slot
// ("myitem_info" for the profile) and shows the item popup. The profile's answer carries no
// issue seq, so a slot has none to ask for and does nothing. The hair slot is subsystem 8's
// ClickitemSlot2.
#include <string>

#include "core/ui/ButtonManager.h"
#include "platform/GameObject.h"
#include "social/friends/profile/FriendEquipInfo.h"

class FriendItemSlot : public ButtonManager {
 public:
  std::string m_ItemSeqNum;                  ///< the seq last read from the profile
  engine::Weak<engine::GameObject> m_Pupup;  ///< the profile's item popup

  void OnClick() override;

 protected:
  /// `slot` is the slot number sent; `anyText` takes any seq that is not empty (the accessory),
  /// otherwise only a whole number above 0.
  FriendItemSlot(const char* slot, std::string FriendEquipInfo::*seq, bool anyText)
      : slot_(slot), seq_(seq), anyText_(anyText) {}

 private:
  bool HasSeq() const;
  const char* slot_;
  std::string FriendEquipInfo::*seq_;
  bool anyText_;
};

class ClickItemSlot1 final : public FriendItemSlot {
 public:
  ClickItemSlot1() : FriendItemSlot("1", &FriendEquipInfo::m_RodSeq, false) {}
};
class ClickItemSlot3 final : public FriendItemSlot {
 public:
  ClickItemSlot3() : FriendItemSlot("3", &FriendEquipInfo::m_BobSeq, false) {}
};
class ClickItemSlot4 final : public FriendItemSlot {
 public:
  ClickItemSlot4() : FriendItemSlot("4", &FriendEquipInfo::m_TopSeq, false) {}
};
class ClickItemSlot5 final : public FriendItemSlot {
 public:
  ClickItemSlot5() : FriendItemSlot("5", &FriendEquipInfo::m_AccessorySeq, true) {}
};
class ClickItemSlot6 final : public FriendItemSlot {
 public:
  ClickItemSlot6() : FriendItemSlot("6", &FriendEquipInfo::m_PantsSeq, false) {}
};
