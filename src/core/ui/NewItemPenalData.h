#pragma once
// On the persistent "SceneManager" object: the label that names a newly obtained item in the
// new-item popups, shared by every item slot, and the label of the amount in the money popup.
// Set on the object; no behaviour of its own.
#include "platform/GameObject.h"

class NewItemPenalData : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_NewItemNamePenal;
  engine::Weak<engine::GameObject> m_NewGoldCashNamePenal;
};
