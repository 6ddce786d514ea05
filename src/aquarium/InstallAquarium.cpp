#include "aquarium/InstallAquarium.h"

#include <memory>

#include "aquarium/AquariumServices.h"
#include "aquarium/answers/CatchAnswers.h"
#include "core/interfaces/Subsystems.h"

void InstallAquarium() {
  catchanswers::Bind();
  Subsystems::Install<IAquarium>(std::make_shared<AquariumServices>());
}

void ResetAquariumState() {}
