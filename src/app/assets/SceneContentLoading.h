#pragma once
// The asset loader's routines for scene content other than models of fish and characters: a
// stage's background and ground, the direct-buy popup's atlas object, XML documents, the global
// value table, and an aquarium background.
#include <string>

#include "platform/Routine.h"

class AssetLoad;

namespace SceneContentLoading {

/// After one frame, makes the stage background, named SharedObject2::stageback.
engine::Routine LoadStageback(AssetLoad& loader, std::string fileName);
/// After one frame, makes the stage ground, named SharedObject2::stageground; its direct child
/// "Gbait_point" is tagged "Gbait".
engine::Routine LoadStageground(AssetLoad& loader, std::string fileName);
/// Within the request, stores the popup object in SharedObject2::obj_directBuyAtlas (null when no
/// folder serves it, which also ends the wait for it); then yields once.
engine::Routine LoadPopup(AssetLoad& loader, std::string fileName);
/// Within the request, reads the XML document into the loader's reader; "balance" goes on to
/// the tuning reader. Then yields once.
engine::Routine LoadXml(AssetLoad& loader, std::string fileName);
/// After one frame, appends the rows of the table (name, value) to the global table.
engine::Routine LoadTxt(AssetLoad& loader, std::string fileName);
/// After one frame, removes the previous aquarium background and remembers `fileName`. No
/// category starts it.
engine::Routine LoadAqua(AssetLoad& loader, std::string fileName);

}  // namespace SceneContentLoading
