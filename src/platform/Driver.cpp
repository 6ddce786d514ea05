/*
 * Turns script text into steps and plays them in order against the running client, advancing its
 * frames itself. Parse checks verbs and argument counts against one table and stops at the first
 * bad line, before anything has run. Run hands each step to Execute and ends at the first failure
 * or once a quit is requested. Inside a step, each frame steps the runtime, is paced against the
 * wall clock if asked, and then reports a change of scene. The hook that tells whether an answer
 * is awaited is shared by all drivers.
 */
#include "platform/Driver.h"

#include <charconv>
#include <chrono>
#include <ostream>
#include <set>
#include <string_view>
#include <thread>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"
#include "platform/TextWidget.h"

namespace engine {
namespace {

struct Verb {
  std::string_view name;
  // Words that must follow the verb; a quoted text counts as one.
  size_t args;
};
// A new verb needs an entry here, for Parse, and a branch in Driver::Execute.
constexpr Verb kVerbs[] = {
    {"load", 1},        {"wait-scene", 1},   {"click", 1},     {"press", 1},        {"back", 0},
    {"type", 2},        {"frames", 1},       {"seconds", 1},   {"expect-shown", 1}, {"expect-hidden", 1},
    {"expect-text", 2}, {"expect-scene", 1}, {"dump", 0},      {"print", 1},        {"frame-rate", 1},
    {"wait-shown", 1},  {"wait-hidden", 1},  {"wait-text", 2}, {"pointer-down", 2}, {"pointer-move", 2},
    {"pointer-up", 2},
};

bool IsPointerStep(const std::string& verb) {
  return verb == "pointer-down" || verb == "pointer-move" || verb == "pointer-up";
}

// Splits one line into words, adding to `out`. A # or a quote is special only where a word starts,
// so Button#2 stays one word. An empty pair of quotes gives an empty word, which still counts as
// an argument.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string tok;
      ++i;
      for (;;) {
        // Runs without an escape are taken whole.
        size_t stop = i;
        while (stop < line.size() && line[stop] != '"' && line[stop] != '\\') ++stop;
        tok.append(line, i, stop - i);
        i = stop;
        if (i >= line.size() || line[i] == '"') break;
        if (i + 1 < line.size()) {
          const char e = line[++i];
          tok += e == 'n' ? '\n' : e;
        } else {
          // A backslash at the very end of the line has nothing to escape; the loop then runs out
          // of text and the quote is reported as unclosed.
          tok += line[i];
        }
        ++i;
      }
      if (i >= line.size()) {
        error = "unclosed quote";
        return false;
      }
      ++i;
      out.push_back(std::move(tok));
    } else {
      size_t b = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      out.emplace_back(line.substr(b, i - b));
    }
  }
  return true;
}

// The displayed text of the first text widget on the object at `path`; nothing when none is shown.
std::optional<std::string> ShownText(const std::string& path) {
  GameObject* obj = GameObject::Find(path);
  if (!obj) return std::nullopt;
  for (Component* c : obj->components()) {
    // The first component that is a TextSource decides; later ones on the same object are not
    // looked at.
    if (const auto* src = dynamic_cast<const TextSource*>(c)) return src->DisplayedText();
  }
  return std::nullopt;
}

std::function<bool()>& AnswerWait() {
  // A local static is built on first use, so the hook can be set before any Driver exists.
  static std::function<bool()> waiting;
  return waiting;
}

bool ParseNumber(const std::string& s, double& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up, so "10x" is refused and not read as 10.
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// The stream is kept by reference and must outlive the driver.
Driver::Driver(std::ostream& out)
    : sleepUntil([](Clock::time_point t) { std::this_thread::sleep_until(t); }), out_(out) {}

void Driver::SetAnswerWait(std::function<bool()> waiting) { AnswerWait() = std::move(waiting); }

void Driver::Pace(double dt, bool realTime, bool paced) {
  const auto& waiting = AnswerWait();
  // Pacing needs `realTime`. Given that, a frame is paced if `paced` is set, if no hook is
  // installed, or if the hook says an answer is awaited. Clearing pacing_ makes the next paced
  // frame start from the current time, not from an old due time.
  if (!realTime || !(paced || !waiting || waiting())) {
    pacing_ = false;
    return;
  }
  // Frames are laid on the wall clock from the first paced one, so game time keeps up with it;
  // after a stall (a scene load) the count starts again instead of racing to catch up.
  const Clock::time_point at = now();
  if (!pacing_ || at - due_ > std::chrono::milliseconds(250)) due_ = at;
  pacing_ = true;
  // The due time grows by the frame's length and not from the current time, so small delays do not
  // add up. At 60 frames per second, a frame that took 5 ms sleeps for about 11.7 ms. After one
  // that ran 100 ms late, the following frames do not sleep until due_ is ahead again.
  due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
  if (due_ > at) sleepUntil(due_);
}

std::optional<std::vector<DriverStep>> Driver::Parse(const std::string& text, const std::string& fileName,
                                                     std::string& error) {
  std::vector<DriverStep> steps;
  size_t start = 0;
  int number = 0;
  // `<=` lets the text after the last line break count as a line too. Once that is read, start is
  // size + 1 and the loop ends; an empty script gives an empty list of steps, not an error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end + 1;
    ++number;
    std::vector<std::string> toks;
    std::string why;
    auto fail = [&](const std::string& msg) {
      error = fileName + ":" + std::to_string(number) + ": " + msg;
      return std::nullopt;
    };
    if (!Tokenize(line, toks, why)) return fail(why);
    // Blank and comment lines make no step but have been counted, so the numbers in messages match
    // the file.
    if (toks.empty()) continue;
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
      if (toks[0] == v.name) {
        verb = &v;
        break;
      }
    }
    if (!verb) return fail("unknown step " + toks[0]);
    if (toks.size() - 1 != verb->args)
      return fail(toks[0] + " takes " + std::to_string(verb->args) + " argument(s)");
    double n = 0;
    if ((toks[0] == "frames" || toks[0] == "seconds") && (!ParseNumber(toks[1], n) || n < 0))
      return fail(toks[0] + " needs a non-negative number");
    // Written as !(n > 0) so that "nan", which the number parser accepts, is refused as well.
    if (toks[0] == "frame-rate" && (!ParseNumber(toks[1], n) || !(n > 0) || n > 1000))
      return fail("frame-rate needs a number of frames per second above 0, at most 1000");
    double y = 0;
    if (IsPointerStep(toks[0]) && (!ParseNumber(toks[1], n) || !ParseNumber(toks[2], y)))
      return fail(toks[0] + " needs a pixel position x y");
    steps.push_back({toks[0], {toks.begin() + 1, toks.end()}, number});
  }
  steps.shrink_to_fit();  // kept for the whole run
  return steps;
}

std::string Driver::ShownTree() {
  std::string out;
  for (GameObject* r : Runtime::Get().roots()) out += DescribeTree(r, true);
  return out;
}

int Driver::Run(const std::vector<DriverStep>& steps, const std::string& fileName) {
  for (const DriverStep& s : steps) {
    std::string failure;
    if (!Execute(s, failure)) {
      out_ << fileName << ":" << s.line << ": step failed: " << failure << "\n";
      out_ << "shown objects:\n" << ShownTree();
      return 1;
    }
    // A quit asked for by the client ends the script as a success; the steps left are not run.
    if (Runtime::Get().quitRequested()) break;
  }
  return 0;
}

bool Driver::Execute(const DriverStep& s, std::string& failure) {
  Runtime& rt = Runtime::Get();
  auto reportScene = [&] {
    const std::string& now = Scenes::activeSceneName();
    // Prints only when the name differs from the last one reported. lastScene_ lives in the
    // driver, so a scene is not announced again at each step.
    if (now != lastScene_) {
      lastScene_ = now;
      out_ << "screen: " << now << "\n";
    }
  };
  // Against live peers a frame takes its own length of wall time while an answer is awaited.
  const bool realTime = Settings::GetBool("driver.real_time", false);
  // Both settings are read anew for each step, so a change applies from the next step on.
  const bool paced = Settings::GetBool("driver.paced", false);
  auto step = [&](int frames) {
    // Once a quit is requested no more frames are run, even in the middle of a long "frames" step.
    for (int i = 0; i < frames && !rt.quitRequested(); ++i) {
      rt.Step();
      Pace(rt.unscaledDeltaTime, realTime, paced);
      reportScene();
    }
  };
  const std::string& verb = s.verb;
  if (verb == "load") {
    auto op = Scenes::LoadSceneAsync(s.args[0]);
    for (int i = 0; i < waitLimitFrames && !op->isDone; ++i) step(1);
    if (!op->succeeded) {
      failure = "scene " + s.args[0] + " did not load";
      return false;
    }
    step(1);  // let the new scene's starts run
    return true;
  }
  if (verb == "wait-scene" || verb == "expect-scene") {
    // A limit of 0 makes expect-scene a check at this moment, with no frame run. wait-scene also
    // runs none if the scene is already active.
    int limit = verb == "wait-scene" ? waitLimitFrames : 0;
    for (int i = 0; i < limit && Scenes::activeSceneName() != s.args[0]; ++i) step(1);
    if (Scenes::activeSceneName() != s.args[0]) {
      failure = "the scene is " + Scenes::activeSceneName() + ", not " + s.args[0];
      return false;
    }
    return true;
  }
  if (verb == "click" || verb == "press") {
    GameObject* obj = GameObject::Find(s.args[0]);
    if (!obj) {
      failure = s.args[0] + " is not shown";
      return false;
    }
    if (!Input::IsClickable(obj)) {
      failure = s.args[0] + " has no enabled collider";
      return false;
    }
    if (verb == "click") {
      Input::Click(obj);
      step(1);
      return true;
    }
    // The button goes down for one frame and comes up in the next.
    Input::Press(obj, true);
    step(1);
    Input::Press(obj, false);
    step(1);
    return true;
  }
  if (IsPointerStep(verb)) {
    // The primary button at a pixel position, origin bottom left; one frame each.
    const Vector2 at{static_cast<float>(std::stod(s.args[0])), static_cast<float>(std::stod(s.args[1]))};
    if (verb == "pointer-down") {
      Input::PointerDown(0, at);
    } else if (verb == "pointer-move") {
      Input::PointerMove(at);
    } else {
      Input::PointerUp(0, at);
    }
    step(1);
    return true;
  }
  if (verb == "back") {
    Input::KeyPress(KeyCode::Escape);
    step(1);
    return true;
  }
  if (verb == "type") {
    GameObject* obj = GameObject::Find(s.args[0]);
    TextEntry* entry = nullptr;
    if (obj) {
      for (Component* c : obj->components()) {
        // Keeps the first TextEntry found; the loop goes on but does not replace it.
        if (!entry) entry = dynamic_cast<TextEntry*>(c);
      }
    }
    if (!entry) {
      failure = s.args[0] + " is not a shown input field";
      return false;
    }
    entry->EnterText(s.args[1]);
    step(1);
    return true;
  }
  if (verb == "frames") {
    step(std::stoi(s.args[0]));
    return true;
  }
  if (verb == "frame-rate") {
    rt.SetFrameRate(static_cast<float>(std::stod(s.args[0])));
    return true;
  }
  if (verb == "seconds") {
    double secs = std::stod(s.args[0]);
    // Adding up frame times leaves small rounding errors. Without the 1e-9 margin, 1.5 seconds at
    // 60 frames per second could take a 91st frame when the sum ends just under the target.
    double target = rt.realtime + secs - 1e-9;
    while (rt.realtime < target && !rt.quitRequested()) step(1);
    return true;
  }
  if (verb == "expect-shown" || verb == "expect-hidden") {
    // Find returning null is what counts as hidden, so a mistyped path also passes expect-hidden.
    bool shown = GameObject::Find(s.args[0]) != nullptr;
    if (shown != (verb == "expect-shown")) {
      failure = s.args[0] + (shown ? " is shown" : " is not shown");
      return false;
    }
    return true;
  }
  if (verb == "wait-shown") {
    for (int i = 0; i < waitLimitFrames && !GameObject::Find(s.args[0]); ++i) step(1);
    // Looked up again after the loop, because the object may have appeared in the last allowed
    // frame.
    if (!GameObject::Find(s.args[0])) {
      failure = s.args[0] + " is not shown";
      return false;
    }
    return true;
  }
  if (verb == "wait-hidden") {
    for (int i = 0; i < waitLimitFrames && GameObject::Find(s.args[0]); ++i) step(1);
    if (GameObject::Find(s.args[0])) {
      failure = s.args[0] + " is shown";
      return false;
    }
    return true;
  }
  if (verb == "expect-text" || verb == "wait-text") {
    int limit = verb == "wait-text" ? waitLimitFrames : 0;
    // A missing text compares as different from any string, so wait-text also waits for the widget
    // itself to appear.
    for (int i = 0; i < limit && ShownText(s.args[0]) != s.args[1]; ++i) step(1);
    const std::optional<std::string> text = ShownText(s.args[0]);
    if (!text) {
      failure = s.args[0] + " is not a shown text widget";
      return false;
    }
    if (*text != s.args[1]) {
      failure = s.args[0] + " shows \"" + *text + "\", not \"" + s.args[1] + "\"";
      return false;
    }
    return true;
  }
  if (verb == "dump") {
    out_ << ShownTree();
    return true;
  }
  if (verb == "print") {
    out_ << s.args[0] << "\n";
    return true;
  }
  // Steps made by Parse do not get here, since every verb in kVerbs has a branch above; a step
  // built by hand can.
  failure = "unknown step " + verb;
  return false;
}

}  // namespace engine
