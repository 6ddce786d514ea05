#pragma once
// Shared body of the two frame-by-frame sprite animations: the frame list drawn from the
// sprite's atlas and the per-frame step on scaled game time (paused game time stops them).
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

class SpriteFrameAnimation : public engine::Component {
 public:
  int frames() const { return static_cast<int>(mSpriteNames.size()); }
  int framesPerSecond() const { return mFPS; }
  void SetFramesPerSecond(int fps) { mFPS = fps; }
  const std::string& namePrefix() const { return mPrefix; }
  /// A different prefix rebuilds the frame list at once.
  void SetNamePrefix(const std::string& prefix);
  bool loop() const { return mLoop; }
  void SetLoop(bool on) { mLoop = on; }
  bool isPlaying() const { return mActive; }
  const std::vector<std::string>& spriteNames() const { return mSpriteNames; }
  /// The sprite animated (the own object's once the list has been built), or null.
  engine::UISprite* sprite() const { return mSprite.get(); }

  /// The names of the atlas sprites starting with the prefix, sorted by name.
  void RebuildSpriteList();

  void Start() override { RebuildSpriteList(); }
  /// Advances at most one frame per engine frame; the remainder carries over.
  void Update() override;

  int mFPS = 30;
  std::string mPrefix;
  bool mLoop = true;
  engine::Weak<engine::UISprite> mSprite;
  float mDelta = 0;
  int mIndex = 0;
  bool mActive = true;
  std::vector<std::string> mSpriteNames;

 protected:
  /// Whether a frame change resizes the sprite to its natural pixel size.
  virtual bool SnapsToPixels() const = 0;
  /// Shows frame `index` on the sprite.
  void ShowFrame(int index);
};
