/*
 * Sends the attendance request with the character id read at call time, and the hot-time request
 * with no fields.
 */
#include "progress/attendance/AttendancePackets.h"

#include "core/state/GameDataObject.h"
#include "net/requests/PacketSender.h"

void AttendancePackets::SendAttendanceInfo() {
  PacketSender::Send(
      PacketBuilder("curr_attend").Add("char_id", GameDataObject::GetInstance()->m_sLastPlayID));
}

void AttendancePackets::SendHottimeInfo() { PacketSender::Send(PacketBuilder("curr_hottime")); }
