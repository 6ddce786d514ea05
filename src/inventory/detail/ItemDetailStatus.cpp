#include "inventory/detail/ItemDetailStatus.h"

#include "character/stats/CCharacterStatusInfo.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"

void ItemDetailStatus::StatusDiaplay(engine::GameObject& popup) {
  using D = CMyItemDetailInfo;
  SStatusInfo& op = CCharacterStatusInfo::Operand;
  op.Atk = D::mAtk;
  op.m_ReelSpeed = D::m_ReelingSpeed;
  op.m_TensionRecovery = D::m_TensionRecovery;
  op.m_FishTime = D::m_FishTime;
  op.Cri_Per = D::mCriPer;
  op.Gold_Per = D::mGoldPer;
  op.Exp_Per = D::mExpPer;
  op.m_Ability = D::m_Ability;
  op.m_ItemDesc = D::mDesc;
  CCharacterStatusInfo::ShowDetailInfoIn(popup);
  SharedObject2& so = *SharedObject2::GetInstance();
  if (so.g_MyRoomTutorial) so.g_MyRoomTutorialEnchant5 = true;
}
