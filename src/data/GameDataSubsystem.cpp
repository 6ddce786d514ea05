#include "data/GameDataSubsystem.h"

#include "data/xml/XmlDatabase.h"

void GameDataSubsystem::LoadFishInfoXml() { XmlDatabase::GetInstance()->LoadFishInfoXml(); }
