#pragma once
// The asset loader's fish queues, through which screens that show many fish at once (an aquarium,
// the collection book, the stage panel, a stage's collection book) load their models: strictly one
// at a time, each through ModelLoading::LoadFish, and when a queue runs dry its screen's batch is
// finished. Feeders append and start nothing; a drain that finds another one loading ends.
// AssetLoad offers these as its own operations (SetAquaFishData, LoadAquaFishList, ...).
#include <string>

#include "platform/Routine.h"

class AssetLoad;

namespace FishLoadQueues {

/// The placeholder fish the collection books show until their batch is in.
inline constexpr const char* kIndexBookPlaceholder =
    "BackGround/Camera/IndexAnchor/PopupFishlist/Window Root/UIPanel (Window)/Front_Fake_Fish";
inline constexpr const char* kStageIndexBookPlaceholder =
    "UI Root (CaptureIndex)/Camera/Anchor/Panel/PopupFishlist/Window Root/UIPanel (Window)/Front_Fake_Fish";
/// How long the collection book's fish swim before its placeholder goes.
inline constexpr double kIndexBookSettleSeconds = 1.0;

enum class Queue { Collection, Aquarium, Stage, StageIndexBook };

void SetCollectionFishData(AssetLoad& loader, const std::string& fishName, const std::string& collected,
                           const std::string& fishID);
void SetAquaFishData(AssetLoad& loader, const std::string& fishFileName, const std::string& fishSeq,
                     const std::string& fishHeight, int aquaPatten);
void SetStageFishData(AssetLoad& loader, int mapNum, int listIndex, const std::string& fishFileName);
void SetStageFishIndexData(AssetLoad& loader, const std::string& collected, const std::string& fishID,
                           int collectionIndex);

/// One drain of `queue`: after a frame it loads at most the head record, then starts a fresh
/// drain for the next; an empty queue finishes its batch.
engine::Routine Drain(AssetLoad& loader, Queue queue);

}  // namespace FishLoadQueues
