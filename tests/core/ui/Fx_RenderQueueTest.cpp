#include <gtest/gtest.h>

#include <memory>

#include "core/ui/Fx_RenderQueue.h"
#include "platform/GameObject.h"
#include "platform/Models.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Material;

namespace {

class RenderQueue : public testenv::EngineTest {};

std::shared_ptr<Material> MakeMaterial(const char* name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  return m;
}

}  // namespace

TEST_F(RenderQueue, SharedMaterialsBelowTheEffectTakeItsQueueOnStart) {
  auto glow = MakeMaterial("glow");
  auto spark = MakeMaterial("spark");
  auto ground = MakeMaterial("ground");

  GameObject* effect = GameObject::Create("effect_fishfighting");
  GameObject* ring = GameObject::Create("ring", effect);
  ring->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(glow);
  GameObject* hidden = GameObject::Create("hidden", ring);
  hidden->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(spark);
  hidden->SetActive(false);
  GameObject::Create("bare", effect)->AddComponent<engine::MeshRenderer>();
  // Another object drawing with the same material, and one with its own.
  GameObject::Create("other")->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(glow);
  GameObject::Create("floor")->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ground);

  auto* queue = effect->AddComponent<Fx_RenderQueue>();
  EXPECT_EQ(queue->m_RenderQueue, 3000);
  queue->m_RenderQueue = 3100;
  EXPECT_EQ(glow->renderQueue, 2000);
  Step();
  EXPECT_EQ(glow->renderQueue, 3100);
  EXPECT_EQ(spark->renderQueue, 3100);
  EXPECT_EQ(ground->renderQueue, 2000);
}
