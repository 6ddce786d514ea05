/*
 * Applies one unlimited turn step per dragged frame, with the pointer taken at depth 0; pickpos
 * moves on to newpos even when nothing turned.
 */
#include "fishing/session/cameras/CameraRotate2.h"

#include "fishing/session/cameras/CameraRig.h"

void CameraRotate2::Update() {
  if (camerarig::TrackDrag(m_bPicked, pickpos, 0) != camerarig::DragFrame::Dragging) return;
  newpos = camerarig::PointerAt(0);
  OnDrag(pickpos);
}

void CameraRotate2::OnDrag(engine::Vector3 delta) {
  if (const auto turned = camerarig::DragTurn(delta, newpos, transform().localRotation(), speed, nullptr))
    transform().SetLocalRotation(*turned);
  pickpos = newpos;
}
