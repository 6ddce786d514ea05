#pragma once
// The built-in resource loader other subsystems use for fixed templates ("3D/Prefebs/..."), and
// the paths of the app's own XML files.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

class cFileClass {
 public:
  /// The one instance, made on first use.
  static cFileClass& GetInstance();

  /// A new instance of the built-in template at `path`; null (with the loader's error line)
  /// when there is none.
  engine::GameObject* LoadPrefabData(const std::string& path);
  /// The same; a `scale` with any component other than zero becomes the instance's local scale.
  engine::GameObject* LoadPrefabData(const std::string& path, const engine::Vector3& scale);

  /// The app data directory followed by "/CardUserInfo.xml", "/CardOptionInfo.xml" and
  /// "/CardLog.xml".
  static std::string GetUserXmlDataPath();
  static std::string GetOptionXmlDataPath();
  static std::string GetUserXmlLogDataPath();
};
