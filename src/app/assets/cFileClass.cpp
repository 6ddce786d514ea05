/*
 * Instantiates built-in templates, optionally with their own scale, and builds the paths of three
 * XML files without touching the files.
 */
#include "app/assets/cFileClass.h"

#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"

namespace {
// Plain concatenation: `file` must begin with its slash, or it would merge with the directory's
// last part.
std::string InDataFolder(const char* file) { return engine::Files::PersistentDataPath().string() + file; }
}  // namespace

cFileClass& cFileClass::GetInstance() {
  static cFileClass instance;
  return instance;
}

engine::GameObject* cFileClass::LoadPrefabData(const std::string& path) {
  engine::Template tmpl = engine::Resources::LoadTemplate(path);
  return tmpl ? engine::Instantiate(tmpl) : nullptr;
}

engine::GameObject* cFileClass::LoadPrefabData(const std::string& path, const engine::Vector3& scale) {
  // An all-zero scale keeps the template's own. One non-zero component applies all three, so (2,
  // 0, 0) also sets y and z to zero.
  engine::GameObject* made = LoadPrefabData(path);
  // Templates are shared and read-only here, so the scale goes onto the new instance.
  if (made && (scale.x != 0 || scale.y != 0 || scale.z != 0)) made->transform.SetLocalScale(scale);
  return made;
}

std::string cFileClass::GetUserXmlDataPath() { return InDataFolder("/CardUserInfo.xml"); }
std::string cFileClass::GetOptionXmlDataPath() { return InDataFolder("/CardOptionInfo.xml"); }
std::string cFileClass::GetUserXmlLogDataPath() { return InDataFolder("/CardLog.xml"); }
