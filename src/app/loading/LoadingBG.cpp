#include "app/loading/LoadingBG.h"

#include "platform/Random.h"

void LoadingBG::OnEnable() {
  const int n = engine::Random::Range(1, kPictures + 1);
  engine::GameObject* self = gameObject();
  for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->SetActive(i + 1 == n);
}
