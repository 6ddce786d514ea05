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
//   wait-text "UI/Camera/Label" "Hello"       # step frames until it shows that text
//   dump                         # print the shown tree
//   print "any text"
//
// Names with spaces are quoted. A failed step stops the run with the shown tree. With the
// setting "driver.real_time" each frame also waits its length of wall time (live peers); a
// script against live peers waits for what an answer brings (wait-...) rather than for a fixed
// time, since answers take as long as the machine makes them. Every wait step gives up after
// waitLimitFrames.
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

 private:
  bool Execute(const DriverStep& s, std::string& failure);
  std::ostream& out_;
  std::string lastScene_;
};

}  // namespace engine
