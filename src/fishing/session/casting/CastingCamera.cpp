/*
 * Renders the camera by hand in the GUI pass, lending it the RGB565 texture for that one call and
 * then setting its target back to null.
 */
#include "fishing/session/casting/CastingCamera.h"

void CastingCamera::Start() {
  m_RenderTexture = std::make_shared<engine::RenderTexture>();
  m_RenderTexture->width = kSize;
  m_RenderTexture->height = kSize;
  m_RenderTexture->depth = kDepthBits;
  m_RenderTexture->format = engine::RenderTextureFormat::RGB565;
}

void CastingCamera::OnGUI() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera || !m_RenderTexture) return;
  camera->targetTexture = m_RenderTexture;
  camera->Render();
  camera->targetTexture = nullptr;
}
