#include "platform/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

void AnimationClip::AddEvent(AnimationEvent e) {
  auto pos = std::upper_bound(events.begin(), events.end(), e.time,
                              [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(pos, std::move(e));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
  if (!c) {
    Log::Warning("AddClip without a clip for \"" + name + "\" on " + gameObject()->Path());
    return;
  }
  AnimationState* s = GetState(name);
  if (s) {
    StopState(*s);  // keeps the state object, so pointers held by callers stay valid
  } else {
    states_.push_back(std::make_unique<AnimationState>());
    s = states_.back().get();
    s->name_ = name;
  }
  s->clip_ = std::move(c);
  s->wrapMode = s->clip_->wrapMode;
  if (!pendingDefault_.empty() && pendingDefault_ == name) {
    clip = s->clip_;
    pendingDefault_.clear();
  }
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& s : states_) {
    if (s->name_ == name) return s.get();
  }
  return nullptr;
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  AnimationState* s = GetState(name);
  return s ? s->clip_ : nullptr;
}

void Animation::SetDefaultClip(const std::string& name) {
  if (auto c = GetClip(name)) {
    clip = std::move(c);
    pendingDefault_.clear();
  } else {
    pendingDefault_ = name;
  }
}

AnimationState* Animation::Find(std::string_view name, const char* what) const {
  AnimationState* s = GetState(name);
  if (!s)
    Log::Warning(std::string(what) + ": no animation clip \"" + std::string(name) + "\" on " +
                 gameObject()->Path());
  return s;
}

void Animation::Begin(AnimationState& s) {
  s.enabled_ = true;
  s.fresh_ = true;
  s.time = 0;
  s.startTime_ = Time::time();
  ++s.generation_;
}

void Animation::StopState(AnimationState& s) {
  if (!s.enabled_ && s.time == 0) return;
  s.enabled_ = false;
  s.fresh_ = false;
  s.time = 0;
  s.weight_ = 0;
  s.fadeRate_ = 0;
  ++s.generation_;
}

bool Animation::Play() {
  if (!clip) return false;
  for (const auto& s : states_) {
    if (s->clip_ == clip) return Play(s->name_);
  }
  AddClip(clip, clip->name);
  return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = Find(name, "Play");
  if (!target) return false;
  for (const auto& s : states_) {
    if (s.get() != target) StopState(*s);
  }
  if (!target->enabled_) Begin(*target);
  target->weight_ = 1;
  target->fadeTarget_ = 1;
  target->fadeRate_ = 0;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  AnimationState* target = Find(name, "CrossFade");
  if (!target) return;
  if (!target->enabled_) {
    Begin(*target);
    target->weight_ = 0;
  }
  for (const auto& s : states_) {
    if (!s->enabled_) continue;
    s->fadeTarget_ = s.get() == target ? 1.0f : 0.0f;
    s->fadeRate_ = 1.0f / fadeLength;
  }
}

void Animation::Stop() {
  for (const auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) StopState(*s);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* s = GetState(name);
  return s && s->enabled_;
}

void Animation::Awake() {
  if (!pendingDefault_.empty()) {
    Log::Warning("default animation clip \"" + pendingDefault_ + "\" is not among the clips of " +
                 gameObject()->Path());
    pendingDefault_.clear();
  }
}

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() { Stop(); }

bool Animation::FireEvents(AnimationState& s, float from, float to, bool includeFrom) {
  const unsigned generation = s.generation_;
  const std::shared_ptr<AnimationClip> c = s.clip_;  // a handler may replace the clip
  for (size_t i = 0; i < c->events.size(); ++i) {
    if (const float t = c->events[i].time; t < from || (t == from && !includeFrom)) continue;
    if (c->events[i].time > to) break;
    const AnimationEvent e = c->events[i];  // a handler may change the clip's events
    s.time = e.time;
    if (!gameObject()->SendMessage(e.functionName, e.argument))
      Log::Warning("animation event " + e.functionName + " of clip " + s.name_ + " has no receiver on " +
                   gameObject()->Path());
    if (destroyed() || s.generation_ != generation) return false;
  }
  return true;
}

bool Animation::Advance(AnimationState& s, float dt) {
  const float length = s.length();
  const bool fresh = s.fresh_;
  s.fresh_ = false;
  float from = s.time;
  float next = s.time + dt;
  if (s.wrapMode == WrapMode::Loop && length > 0) {
    bool includeFrom = fresh;
    // Bounded: a frame far longer than the clip still ends.
    for (int lap = 0; lap < 1000 && next >= length; ++lap) {
      if (!FireEvents(s, from, length, includeFrom)) return false;
      next -= length;
      from = 0;
      includeFrom = true;
    }
    if (next >= length) next = std::fmod(next, length);
    if (!FireEvents(s, from, next, includeFrom)) return false;
    s.time = next;
    return true;
  }
  const float to = std::min(next, length);
  if (!FireEvents(s, from, to, fresh)) return false;
  if (next >= length) {
    StopState(s);
  } else {
    s.time = next;
  }
  return true;
}

void Animation::Update() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  // Taken out while the events run: a handler that steps this player again gets its own list.
  std::vector<AnimationState*> running = std::move(running_);
  running.clear();
  running.reserve(states_.size());  // room for every state at once: a later cross-fade grows nothing
  for (const auto& s : states_) {
    if (s->enabled_) running.push_back(s.get());
  }
  bool gone = false;
  for (AnimationState* s : running) {
    if (!s->enabled_) continue;  // stopped by an earlier clip's event
    Advance(*s, dt);
    if ((gone = destroyed())) break;
  }
  running_ = std::move(running);
  if (gone) return;
  for (const auto& s : states_) {
    if (!s->enabled_ || s->fadeRate_ <= 0) continue;
    const float step = s->fadeRate_ * dt;
    if (s->weight_ < s->fadeTarget_) {
      s->weight_ = std::min(s->fadeTarget_, s->weight_ + step);
    } else {
      s->weight_ = std::max(s->fadeTarget_, s->weight_ - step);
    }
    if (s->weight_ == s->fadeTarget_) {
      s->fadeRate_ = 0;
      if (s->fadeTarget_ == 0) StopState(*s);
    }
  }
}

// ---- clips from files ----

namespace {

std::string ParseEvent(const Value& v, AnimationEvent& e) {
  const auto* list = v.As<ValueList>();
  if (!list || list->size() < 2 || list->size() > 3 || !(*list)[0].IsNumber() ||
      !(*list)[1].As<std::string>())
    return "an event is [time, \"Operation\"] or [time, \"Operation\", argument]";
  e.time = static_cast<float>((*list)[0].AsNumber());
  e.functionName = *(*list)[1].As<std::string>();
  if (list->size() == 3) e.argument = (*list)[2];
  if (e.time < 0) return "event " + e.functionName + " has a negative time";
  if (e.functionName.empty()) return "an event needs an operation name";
  return {};
}

std::string ParseClip(const Value& v, AnimationClip& c) {
  const auto* list = v.As<ValueList>();
  if (!list || list->size() < 3 || list->size() > 4 || !(*list)[0].As<std::string>() ||
      !(*list)[1].IsNumber() || !(*list)[2].As<std::string>())
    return "a clip is [\"name\", length, \"loop\" or \"once\", optional events]";
  c.name = *(*list)[0].As<std::string>();
  c.length = static_cast<float>((*list)[1].AsNumber());
  const std::string& wrap = *(*list)[2].As<std::string>();
  if (c.name.empty()) return "a clip needs a name";
  if (!(c.length >= 0)) return "clip " + c.name + " has a negative length";
  if (wrap == "loop") {
    c.wrapMode = WrapMode::Loop;
  } else if (wrap == "once") {
    c.wrapMode = WrapMode::Once;
  } else {
    return "clip " + c.name + ": wrap mode must be \"loop\" or \"once\"";
  }
  if (list->size() == 4) {
    const auto* events = (*list)[3].As<ValueList>();
    if (!events) return "clip " + c.name + ": events must be a list";
    for (const Value& ev : *events) {
      AnimationEvent e;
      if (auto err = ParseEvent(ev, e); !err.empty()) return "clip " + c.name + ": " + err;
      c.AddEvent(std::move(e));
    }
  }
  return {};
}

}  // namespace

std::string ParseAnimationClips(const Value& v, std::vector<std::shared_ptr<AnimationClip>>& out) {
  const auto* list = v.As<ValueList>();
  if (!list) return "expected a list of clips";
  out.clear();
  for (const Value& item : *list) {
    auto c = std::make_shared<AnimationClip>();
    if (auto err = ParseClip(item, *c); !err.empty()) return err;
    out.push_back(std::move(c));
  }
  return {};
}

std::vector<std::shared_ptr<AnimationClip>> AnimationClipsOf(const Template& tmpl) {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  if (!tmpl) return clips;
  for (const ObjectDesc& o : tmpl->objects) {
    for (const ComponentDesc& c : o.components) {
      if (c.type != "Animation") continue;
      for (const FieldDesc& f : c.fields) {
        if (f.name != "clips") continue;
        if (auto err = ParseAnimationClips(f.value, clips); !err.empty()) {
          Log::Error(tmpl->file + ":" + std::to_string(f.line) + ": Animation.clips: " + err);
          clips.clear();
        }
      }
      return clips;
    }
  }
  return clips;
}

}  // namespace engine
