/*
 * Sets the prize balls' common starting point, sends the screen's first two requests and resets
 * the balls between releases.
 */
#include "shop/luck/InitCreateBall.h"

#include "character/requests/CharacterPackets.h"
#include "shop/luck/LuckPackets.h"
#include "shop/luck/ShowTakeItemPopup.h"

InitCreateBall* InitCreateBall::Find() {
  engine::GameObject* holder = engine::GameObject::Find(kName);
  return holder ? holder->GetComponent<InitCreateBall>() : nullptr;
}

void InitCreateBall::Start() {
  // Init moves the balls to this position, so Start has to run before the first Init.
  m_BallOriPos = {0, -0.005019188f, 0.07545894f};
  CharacterPackets::SendMainInfo(eScene::SCENE_MAIN_MENU);
  LuckPackets::SendGachaCouponList();
}

void InitCreateBall::Init() {
  for (engine::GameObject* ball : gameObject()->children()) {
    ball->SetActive(false);
    ball->transform.SetLocalPosition(m_BallOriPos);
    ball->transform.SetLocalRotation({});
  }
  ShowTakeItemPopup::ForgetReleases();
}
