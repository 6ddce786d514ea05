/*
 * Switches on rain or snow from the stage weather in GameDataObject; another value, or an unset
 * object, switches nothing on.
 */
#include "fishing/session/stage/Weather.h"

#include "core/state/GameDataObject.h"

void Weather::Start() { ShowCurrent(); }

void Weather::Reset() {
  if (Rain) Rain->SetActive(false);
  if (Snow) Snow->SetActive(false);
  ShowCurrent();
}

void Weather::ShowCurrent() {
  const int weather = GameDataObject::GetInstance()->m_iStageWeather;
  if (weather == 2 && Snow) {
    Snow->SetActive(true);
  } else if (weather == 1 && Rain) {
    Rain->SetActive(true);
  }
}
