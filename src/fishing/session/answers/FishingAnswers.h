#pragma once
// The fishing session's answers: entering a stage, the cast, the paid retry, the end of a
// fight, the map's stage list and the cast's failure codes. Each is bound to the dispatch table
// by its handler name.
#include "net/dispatch/DispatchTable.h"

namespace fishinganswers {

void RecvEnterStageOK(const PacketReply& r);
/// A raid enters its stage even when refused: the entry with sunny weather.
void EnterRaidStage(const PacketReply& r);
/// "casting_ok" and "super_raid_casting_ok". The whole fish block is checked before anything is
/// stored; a block that cannot be used ends the cast as a casting failure does.
void RecvEnterCastingOK(const PacketReply& r);
void RecvRetryOK(const PacketReply& r);
void RecvLandingOK(const PacketReply& r);
/// "fishing_done_fail": the server's message; a landing the scene waits for returns to ready.
void RecvLandingFail(const PacketReply& r);
void RecvStageInfo(const PacketReply& r);
void CastingFail(const PacketReply& r);

/// Binds every handler above by its name.
void Bind();

}  // namespace fishinganswers
