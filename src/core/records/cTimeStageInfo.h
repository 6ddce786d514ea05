#pragma once
// One stage of a map, read from the "Stage" document. Kept here because the game data
// loader fills it and the fishing session reads it.
#include <array>

#include "core/records/stEffectObject.h"
#include "core/records/stStageLightInfo.h"
#include "platform/OptString.h"

struct cTimeStageInfo {
  int m_iIndex = 0;
  engine::OptString m_sKrName;
  engine::OptString m_sEnName;
  int m_iEnterLevel = 0;
  std::array<stEffectObject, 6> m_stWorldEffect;
  std::array<stEffectObject, 5> m_stCloudEffect;
  engine::OptString m_sBackImageName;
  engine::OptString m_sGroundName;
  int m_iWaveType = 0;
  int m_iTargetBossFishIndex = 0;
  stStageLightInfo m_stSun;
  stStageLightInfo m_stRain;
  stStageLightInfo m_stSnow;
  engine::OptString Effect1;
  engine::OptString Effect2;
  engine::OptString Effect3;
  engine::OptString m_stWater;
};
