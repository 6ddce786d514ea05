#pragma once
// The attendance and hot-time requests. Neither names an asking screen.
class AttendancePackets {
 public:
  static void SendAttendanceInfo();  ///< "curr_attend" with "char_id"
  static void SendHottimeInfo();     ///< "curr_hottime", the envelope only
};
