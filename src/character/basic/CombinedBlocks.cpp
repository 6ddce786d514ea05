#include "character/basic/CombinedBlocks.h"

#include <nlohmann/json.hpp>

#include "character/ui/Widgets.h"
#include "platform/Log.h"

// The worn supply and equipment holders are not part of this build yet: the steps only say so.
namespace CombinedBlocks {

void RecvSupplyInfoCommendOK(const nlohmann::json&) {
  engine::Log::Debug("combined answer: supply block not applied");
}

void RecvMyEquipCommendOK(const nlohmann::json&) {
  engine::Log::Debug("combined answer: equipment block not applied");
}

void ShowTutorial(const char*, engine::GameObject&) { kitui::WarnOnce("tutorial text: not shown"); }

void DropUsedUpGroundBait() { kitui::WarnOnce("used-up ground bait: worn kit not changed"); }

}  // namespace CombinedBlocks
