#include "progress/quest/NextQuestPopup.h"

#include "platform/Log.h"

void NextQuestPopup::ShowNextQuestPopUp(const std::string& region, const std::string& stage,
                                        const std::string& num) {
  engine::Log::Debug("next-quest popup for " + region + "-" + stage + " quest " + num +
                     " is not built yet; nothing shown");
}
