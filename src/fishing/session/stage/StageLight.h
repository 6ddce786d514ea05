#pragma once
// How a stage lights its scene light for a weather: the stage build-up and the stage-entry
// answer's re-light use this one rule.
#include "core/records/cTimeStageInfo.h"
#include "platform/Models.h"

namespace stagelight {

/// The look record of `weather` (0 sun, 1 rain, 2 snow); null for any other value.
const stStageLightInfo* WeatherRecord(const cTimeStageInfo& stage, int weather);

/// Sets `light` for `weather`: the weather record's colour divided by 255 with the light's own
/// alpha kept (another weather keeps the colour), and range and intensity from the sun record
/// whatever the weather.
void Relight(engine::Light& light, const cTimeStageInfo& stage, int weather);

}  // namespace stagelight
