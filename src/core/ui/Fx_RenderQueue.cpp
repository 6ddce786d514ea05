#include "core/ui/Fx_RenderQueue.h"

#include "platform/Models.h"

void Fx_RenderQueue::Start() {
  gameObject()->VisitDepthFirst([this](engine::GameObject* obj) {
    auto* renderer = obj->GetComponent<engine::Renderer>();
    // A renderer without a material has nothing to reorder.
    if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->renderQueue = m_RenderQueue;
  });
}
