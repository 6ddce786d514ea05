#pragma once
// The look of a stage in one weather: sky, light and camera background.
#include "platform/Math.h"
#include "platform/OptString.h"

struct stStageLightInfo {
  engine::OptString skyBox;
  engine::Color m_LightColor{0, 0, 0, 0};
  int m_iRange = 0;
  float m_iIntensity = 0;
  engine::Color CameraColor{0, 0, 0, 0};
};
