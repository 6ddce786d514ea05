#pragma once
// The headless driver: runs a script of steps against the running client.
//
//   load Scene_Title             # load a scene and wait for it
//   wait-scene Scene_main        # step frames until that scene is active
//   click "UI Root (2D)/Camera/Button_Start"
//   press "UI Root (2D)/Camera/Button_Cast"   # down for a frame, then up
//   back                         # the back key
//   type "UI/Camera/Input_Name" "Nick"
//   frames 10
//   frame-rate 30                # frames per second of later steps
//   pointer-down 640 360         # primary button down at a pixel (origin bottom left), one frame
//   pointer-move 650 360         # the held pointer moves there, one frame
//   pointer-up 650 360           # and is let go, one frame
//   seconds 1.5
//   expect-shown "Popup_Basic/Camera"
//   expect-hidden "Popup_Basic/Camera"
//   expect-text "UI/Camera/Label" "Hello"
//   expect-scene Scene_main
//   wait-shown "Popup_Basic/Camera"          # step frames until it is shown
//   wait-hidden "WaitLoading/Camera"         # step frames until it is hidden
//   wait-text "UI/Camera/Label" "Hello"       # step frames until it shows that text
//   dump                         # print the shown tree
//   print "any text"
//
// Names with spaces are quoted. A failed step stops the run with the shown tree. Every frame
// is 1/60 s of game time (or the frame rate's) however fast it runs. With the setting
// "driver.real_time" (live peers) a frame also takes its length of wall time while the client
// waits for an answer from outside (SetAnswerWait), so a silence deadline, a late answer and a
// status check go as on a device; the rest runs as fast as it can. "driver.paced" takes wall time
// on every frame. A script against live peers waits for what an answer brings (wait-...) rather
// than for a fixed time, since answers take as long as the machine makes them. Every wait step
// gives up after waitLimitFrames.
#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DriverStep {
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

class Driver {
 public:
  explicit Driver(std::ostream& out);
  /// Parses a script; on a syntax error returns nothing and sets `error` to "file:line: message".
  static std::optional<std::vector<DriverStep>> Parse(const std::string& text, const std::string& fileName,
                                                      std::string& error);
  /// Runs the steps; returns 0 on success, 1 on a failed step (after printing the shown tree).
  int Run(const std::vector<DriverStep>& steps, const std::string& fileName);
  /// Frames a wait step may take before it fails (default: 60 s of frames).
  int waitLimitFrames = 3600;

  /// The shown objects of every loaded scene, one per line, indented.
  static std::string ShownTree();

  /// Whether the client waits for an answer from outside (a request sent, a download running).
  /// The network sets it when installed; while none is set, a real-time run is paced throughout.
  static void SetAnswerWait(std::function<bool()> waiting);

  using Clock = std::chrono::steady_clock;
  /// The wall clock of paced frames and how a paced frame waits for its end (tests replace them).
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<void(Clock::time_point)> sleepUntil;

 private:
  bool Execute(const DriverStep& s, std::string& failure);
  /// After a frame of `dt` seconds: waits for its end on the wall clock when it is paced.
  void Pace(double dt, bool realTime, bool paced);
  std::ostream& out_;
  std::string lastScene_;
  bool pacing_ = false;      // the last frame was paced
  Clock::time_point due_{};  // where the wall clock should be at the end of the last paced frame
};

}  // namespace engine
