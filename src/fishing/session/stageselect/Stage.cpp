#include "fishing/session/stageselect/Stage.h"

#include "core/interfaces/Subsystems.h"

void Stage::ShowStageInfo(int) { Subsystems::LogUnboundCall("Stage.ShowStageInfo"); }
