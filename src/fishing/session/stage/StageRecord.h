#pragma once
// The chosen stage's record from the stage data, and the check on names that stage data puts
// into resource paths.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/cTimeStageInfo.h"
#include "platform/OptString.h"

namespace stagerecord {

/// The record of stage GameDataObject::m_iSelectedStage of map m_iMapID. Null when the map has no
/// record (logged "Not find Map : <id>") or the stage number is not in the map's stage list
/// (logged too); callers treat both alike.
std::shared_ptr<const cTimeStageInfo> ChosenStage();

/// `name` when it can stand as one segment of a resource path; nothing, with a log line naming
/// `what`, when it holds "/" or "..". An absent name reads as empty.
std::optional<std::string> PlainName(const engine::OptString& name, std::string_view what);

}  // namespace stagerecord
