/*
 * Picks the light record for a weather and writes it into a scene light; an unknown weather still
 * updates range and intensity.
 */
#include "fishing/session/stage/StageLight.h"

namespace stagelight {

const stStageLightInfo* WeatherRecord(const cTimeStageInfo& stage, int weather) {
  switch (weather) {
    case 0:
      return &stage.m_stSun;
    case 1:
      return &stage.m_stRain;
    case 2:
      return &stage.m_stSnow;
    default:
      return nullptr;
  }
}

void Relight(engine::Light& light, const cTimeStageInfo& stage, int weather) {
  if (const stStageLightInfo* look = WeatherRecord(stage, weather)) {
    const engine::Color& c = look->m_LightColor;
    // Channels go from 0-255 to 0-1, so 51 becomes 0.2; the float divisor keeps the fraction.
    light.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, light.color.a};
  }
  light.range = static_cast<float>(stage.m_stSun.m_iRange);
  light.intensity = stage.m_stSun.m_iIntensity;
}

}  // namespace stagelight
