/*
 * Start clears the stage name and leaves the scene object alone.
 */
#include "fishing/session/stage/cStageBase.h"

void cStageBase::Start() { m_stStageInfo.m_sName.clear(); }
