/*
 * Turns line-based scene text into a SceneDesc, and a SceneDesc into live objects. The text is cut
 * into lines and each line gets its own parser; a component line belongs to the last object and a
 * field line to the last component, so the order of lines carries meaning. Building has two
 * phases: PrepareObjects makes the whole tree with its lifecycle held, and ReleaseObjects then
 * lets the awake and enable calls run. Errors in the text travel as SceneFileError up to
 * LoadSceneFile, which logs them and returns nothing, while a build error is logged where it
 * arises and the objects made so far are destroyed. The order and path look-up worked out for a
 * description are kept on it for later builds.
 */
#include "platform/SceneFile.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/ComponentRegistry.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/TextWidget.h"

namespace engine {
namespace {

// The cast matters: isalnum is undefined for the negative values a plain char can hold. The dot
// counts as part of a word, so a.b is read as one name.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// A cursor over one line. A read method skips leading blanks, moves pos_ past what it took, and
// throws on bad input, so callers need not test results. It holds a view of the text and a
// reference to the file name; both must outlive it.
class LineParser {
 public:
  LineParser(std::string_view line, const std::string& file, int number)
      : s_(line), file_(file), number_(number) {}

  // Being noreturn lets value-returning methods such as ParseValue end with a call to this.
  [[noreturn]] void Fail(const std::string& msg) const {
    throw SceneFileError(file_ + ":" + std::to_string(number_) + ": " + msg);
  }
  // The carriage return counts as a blank because Lines cuts at line feeds only, which leaves one
  // at the end of each line of a CRLF file.
  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
  }
  void SkipSpace() {
    SkipBlanks();
    // A comment is skipped by jumping to the end of the line, so after it AtEnd is true and Peek
    // is false for every character.
    if (pos_ < s_.size() && s_[pos_] == '#') pos_ = s_.size();
  }
  bool AtEnd() {
    SkipSpace();
    return pos_ >= s_.size();
  }
  bool Peek(char c) {
    SkipSpace();
    return pos_ < s_.size() && s_[pos_] == c;
  }
  void Expect(char c) {
    if (!Peek(c)) Fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  /// A view into the line: valid while the text is.
  std::string_view Word() {
    SkipSpace();
    size_t b = pos_;
    while (pos_ < s_.size() && IsWordChar(s_[pos_])) ++pos_;
    // Refusing an empty word also guarantees progress: a loop that calls Word cannot stay on one
    // character.
    if (b == pos_) Fail("expected a name");
    return s_.substr(b, pos_ - b);
  }
  // Skipping happens only before the opening quote, so a '#' inside the quotes is ordinary text.
  std::string Quoted() {
    SkipSpace();
    if (pos_ >= s_.size() || s_[pos_] != '"') Fail("expected a quoted text");
    ++pos_;
    std::string out;
    for (;;) {
      // Runs without an escape are taken whole: scene texts are mostly long object paths.
      size_t stop = pos_;
      while (stop < s_.size() && s_[stop] != '"' && s_[stop] != '\\') ++stop;
      if (stop == s_.size()) Fail("unclosed quote");
      out.append(s_, pos_, stop - pos_);
      // Steps past the closing quote or the backslash. After a backslash, the next character is
      // taken by the switch and so cannot be mistaken for a closing quote.
      pos_ = stop + 1;
      if (s_[stop] == '"') return out;
      if (pos_ >= s_.size()) Fail("unfinished escape");
      const char e = s_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        default:
          Fail(std::string("unknown escape \\") + e);
      }
    }
  }
  double Number() {
    SkipSpace();
    size_t b = pos_;
    if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) ++pos_;
    // A sign inside the number is taken only right after an exponent letter, so 1-2 stops after
    // the 1. Reading pos_ - 1 stays in range, because a sign in first place was already passed
    // above.
    while (pos_ < s_.size() &&
           (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.' || s_[pos_] == 'e' ||
            s_[pos_] == 'E' ||
            ((s_[pos_] == '-' || s_[pos_] == '+') && (s_[pos_ - 1] == 'e' || s_[pos_ - 1] == 'E'))))
      ++pos_;
    double d = 0;
    // from_chars does not accept a leading plus, so it is stepped over here.
    const char* first = s_.data() + b + (b < s_.size() && s_[b] == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(first, s_.data() + pos_, d);
    // The scan above is looser than the number syntax, so the conversion must use up the whole
    // run: 1.2.3 is scanned in full, but conversion stops after 1.2 and the line is refused.
    if (ec != std::errc() || p != s_.data() + pos_) Fail("bad number");
    return d;
  }
  // A missing third part stays 0, so (3, 4) gives 3, 4, 0. Empty brackets and a single part are
  // refused after the closing bracket is read.
  Vector3 Vector() {
    Expect('(');
    float c[3] = {0, 0, 0};
    int n = 0;
    while (!Peek(')')) {
      if (n == 3) Fail("a vector has at most three parts");
      if (n > 0) Expect(',');
      c[n++] = static_cast<float>(Number());
    }
    Expect(')');
    if (n < 2) Fail("a vector needs two or three parts");
    return {c[0], c[1], c[2]};
  }
  // The first character decides the kind of value, and only that value is consumed. Callers check
  // for themselves what may follow it.
  Value ParseValue() {
    SkipBlanks();  // where a value starts, '#' begins a colour, not a comment
    if (pos_ >= s_.size()) Fail("expected a value");
    char c = s_[pos_];
    if (c == '"') return Value(Quoted());
    if (c == '@') {
      ++pos_;
      return Value(ObjectPath{Quoted()});
    }
    if (c == '(') return Value(Vector());
    if (c == '#') {
      ++pos_;
      size_t b = pos_;
      while (pos_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      const std::string_view hex = s_.substr(b, pos_ - b);
      if (hex.size() != 6 && hex.size() != 8) Fail("a colour is #RRGGBB or #RRGGBBAA");
      // The digits were checked above, so the conversion cannot fail. #FF8000 gives 255, 128, 0
      // and, having six digits, an alpha of 255.
      auto byte = [&](size_t i) {
        int v = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
        return v;
      };
      return Value(Color::FromBytes(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255));
    }
    if (c == '[') {
      // Each level is a call: a file from outside must not run the stack out.
      if (depth_ == kMaxListDepth)
        Fail("lists nested deeper than " + std::to_string(kMaxListDepth) + " levels");
      ++pos_;
      // Lowered again only when the list closes. A failure in between throws, which ends the use
      // of this parser, so the count needs no repair.
      ++depth_;
      ValueList list;
      // At the end of the line the body is still entered, so an unclosed list fails inside Expect
      // or ParseValue instead of indexing past the text. Blanks alone are skipped here, so that a
      // colour can be the first item.
      for (SkipBlanks(); pos_ >= s_.size() || s_[pos_] != ']'; SkipBlanks()) {
        if (!list.empty()) Expect(',');
        list.push_back(ParseValue());
      }
      Expect(']');
      --depth_;
      return Value(std::move(list));
    }
    // A leading dot does not start a number here: .5 is read as a word and refused, although a
    // vector part may be written that way.
    if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
      size_t b = pos_;
      // Moves the cursor and checks the syntax. The same text is then read again as an integer,
      // since a double would lose digits: 9007199254740993 has no exact double.
      double d = Number();
      const std::string_view text = s_.substr(b, pos_ - b);
      // The spelling decides the type, not the value: 5 is whole, while 5.0 and 5e0 are doubles.
      if (text.find_first_of(".eE") != std::string_view::npos) return Value(d);
      long long whole = 0;
      const char* first = text.data() + (text.front() == '+' ? 1 : 0);
      auto [end, ec] = std::from_chars(first, text.data() + text.size(), whole);
      if (ec != std::errc() || end != text.data() + text.size())
        Fail("whole number out of range: " + std::string(text.substr(0, 40)));
      return Value(whole);
    }
    const std::string_view w = Word();
    if (w == "true") return Value(true);
    if (w == "false") return Value(false);
    // An empty Value, which is different from an empty text or an empty list.
    if (w == "none") return Value();
    Fail("unknown value " + std::string(w));
  }

 private:
  static constexpr int kMaxListDepth = JsonInput::kMaxDepth;

  std::string_view s_;
  const std::string& file_;
  int number_;
  size_t pos_ = 0;
  int depth_ = 0;
};

/// The text's lines, as std::getline cuts them: at each line feed, the last one without.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const size_t end = text_.find('\n', at_);
    const size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(at_, stop - at_);
    // Without a final line feed this ends one past the text, which the test at the top covers. A
    // final line feed adds no empty line: "a" and a line feed make one line.
    at_ = stop + 1;
    return true;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

/// How many lines begin with the word "object": the room the parse needs for objects.
size_t CountObjectLines(std::string_view text) {
  constexpr std::string_view kObject = "object";
  size_t n = 0;
  Lines lines(text);
  for (std::string_view line; lines.Next(line);) {
    // Uses the same blanks and word characters as LineParser, so a line starting with objects or
    // object.x is not counted. The result only reserves room; a wrong count would cost time, not
    // correctness.
    const size_t b = line.find_first_not_of(" \t\r");
    if (b != std::string_view::npos && line.compare(b, kObject.size(), kObject) == 0 &&
        (b + kObject.size() == line.size() || !IsWordChar(line[b + kObject.size()])))
      ++n;
  }
  return n;
}

/// The objects listed so far, found by path: indices into the list, hashed by their path.
class PathIndex {
 public:
  // The hash and the comparison read paths through a pointer to the list. The list may grow, but
  // it must not move to another variable, and the paths of added entries must not change while the
  // index is in use.
  explicit PathIndex(const std::vector<ObjectDesc>& objects, size_t room)
      : set_(room, Hash{&objects}, Same{&objects}) {}
  bool Has(std::string_view path) const { return set_.find(path) != set_.end(); }
  void Add(size_t index) { set_.insert(index); }

 private:
  // An index and a path come down to the same text, so both hash alike and can be compared with
  // each other.
  struct Key {
    const std::vector<ObjectDesc>* objects;
    std::string_view operator()(size_t i) const { return (*objects)[i].path; }
    std::string_view operator()(std::string_view s) const { return s; }
  };
  // Marked transparent, as Same is, so that find takes a string_view without building a key of the
  // stored type.
  struct Hash : Key {
    using is_transparent = void;
    template <class T>
    size_t operator()(const T& k) const {
      return std::hash<std::string_view>{}(Key::operator()(k));
    }
  };
  struct Same : Key {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return Key::operator()(a) == Key::operator()(b);
    }
  };
  std::unordered_set<size_t, Hash, Same> set_;
};

}  // namespace

// Stops at the first bad line by throwing, so a caller never receives half a scene. Component
// types and field names are not looked up here; ValidateSceneDesc does that.
SceneDesc ParseSceneText(const std::string& text, const std::string& fileName) {
  SceneDesc desc;
  desc.file = fileName;
  const size_t room = CountObjectLines(text);
  desc.objects.reserve(room);
  PathIndex byPath(desc.objects, room);
  Lines lines(text);
  int number = 0;
  for (std::string_view line; lines.Next(line);) {
    ++number;
    LineParser p(line, fileName, number);
    // Blank and comment lines are skipped only after being counted, which keeps reported numbers
    // equal to those in the file.
    if (p.AtEnd()) continue;
    const std::string_view word = p.Word();
    if (word == "object") {
      ObjectDesc o;
      o.line = number;
      o.path = p.Quoted();
      // Refusing empty path segments means the split below always yields a name: Menu/Panel/Title
      // gives the name Title and the parent Menu/Panel.
      if (o.path.empty() || o.path.front() == '/' || o.path.back() == '/' ||
          o.path.find("//") != std::string::npos)
        p.Fail("bad object path \"" + o.path + "\"");
      auto slash = o.path.rfind('/');
      o.name = slash == std::string::npos ? o.path : o.path.substr(slash + 1);
      o.parentPath = slash == std::string::npos ? "" : o.path.substr(0, slash);
      if (!o.parentPath.empty() && !byPath.Has(o.parentPath))
        p.Fail("parent \"" + o.parentPath + "\" must be listed before \"" + o.path + "\"");
      // Settings may come in any order, and one given twice keeps its last value.
      while (!p.AtEnd()) {
        const std::string_view attr = p.Word();
        if (attr == "persistent") {
          if (!o.parentPath.empty()) p.Fail("only a root object can be persistent");
          o.persistent = true;
          continue;
        }
        p.Expect('=');
        Value v = p.ParseValue();
        if (attr == "active" && v.As<bool>())
          o.active = *v.As<bool>();
        else if (attr == "tag" && v.As<std::string>())
          o.tag = std::move(*std::get_if<std::string>(&v.v));
        else if (attr == "layer" && v.As<long long>())
          o.layer = static_cast<int>(*v.As<long long>());
        else
          p.Fail("unknown or mistyped object setting " + std::string(attr));
      }
      // A second object of one path would make two objects that every look-up confuses.
      if (byPath.Has(o.path)) p.Fail("object \"" + o.path + "\" is listed twice");
      desc.objects.push_back(std::move(o));
      // Must follow the push_back, because adding an index hashes the path stored at that place in
      // the list.
      byPath.Add(desc.objects.size() - 1);
    } else if (word == "position" || word == "rotation" || word == "scale") {
      // These lines change the last object even after its components have begun, and a repeated
      // one replaces the earlier value.
      if (desc.objects.empty()) p.Fail(std::string(word) + " before any object");
      Vector3 v = p.Vector();
      auto& o = desc.objects.back();
      (word == "position" ? o.position : word == "rotation" ? o.rotation : o.scale) = v;
      if (!p.AtEnd()) p.Fail("unexpected text after " + std::string(word));
    } else if (word == "component") {
      if (desc.objects.empty()) p.Fail("component before any object");
      ComponentDesc c;
      c.line = number;
      c.type = p.Word();
      if (!p.AtEnd()) p.Fail("unexpected text after the component type");
      desc.objects.back().components.push_back(std::move(c));
    } else {
      // Any word not tested above is a field name, so those words are reserved and cannot name a
      // field in scene text. A new object starts with no components, so a field cannot fall
      // through to the previous object's.
      if (desc.objects.empty() || desc.objects.back().components.empty())
        p.Fail("field " + std::string(word) + " outside a component");
      FieldDesc f;
      f.line = number;
      f.name = word;
      p.Expect('=');
      f.value = p.ParseValue();
      if (!p.AtEnd()) p.Fail("unexpected text after the value of " + f.name);
      desc.objects.back().components.back().fields.push_back(std::move(f));
    }
  }
  return desc;
}

// Checks names only. Whether a value suits its field is found out when PrepareObjects sets it.
void ValidateSceneDesc(const SceneDesc& desc) {
  for (const auto& o : desc.objects) {
    for (const auto& c : o.components) {
      const ComponentType* t = ComponentRegistry::Find(c.type);
      if (!t)
        throw SceneFileError(desc.file + ":" + std::to_string(c.line) + ": unknown component type " + c.type);
      for (const auto& f : c.fields) {
        if (!t->FindField(f.name))
          throw SceneFileError(desc.file + ":" + std::to_string(f.line) + ": component " + c.type +
                               " has no field " + f.name);
      }
    }
  }
}

std::optional<SceneDesc> LoadSceneFile(const std::string& path) {
  const std::optional<std::string> text = Files::ReadBytes(path);
  if (!text) {
    Log::Error("scene file not found: " + path);
    return std::nullopt;
  }
  // Only SceneFileError is turned into an empty result; any other exception goes on to the caller.
  try {
    SceneDesc d = ParseSceneText(*text, path);
    ValidateSceneDesc(d);
    return d;
  } catch (const SceneFileError& e) {
    Log::Error(e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<GameObject*>> BuildObjects(
    const std::shared_ptr<const SceneDesc>& desc, GameObject* parent, const std::string* rootName,
    const std::function<GameObject*(const ObjectPath&)>& outside) {
  auto roots = PrepareObjects(desc, parent, rootName, outside);
  // Nothing is released after a failed build: PrepareObjects has already destroyed what it made.
  if (roots) ReleaseObjects(*roots);
  return roots;
}

void ReleaseObjects(const std::vector<GameObject*>& roots) { Runtime::Get().ReleaseLifecycle(roots); }

// Parents before children, siblings in file order: the order of creation, starts and
// per-frame calls, whatever order the file lists its objects in.
struct SceneLayout {
  std::vector<size_t> order;                            // depth first
  std::vector<long> parentOf;                           // index of each object's parent, -1 for a root
  // The keys are views into the description's own paths, so they are valid only while those
  // strings stay unchanged.
  std::unordered_map<std::string_view, size_t> byPath;  // the object listed last under each path
  std::vector<size_t> childCount;                       // of each object
  // Each component's registered type, in creation order (null: not registered when first built).
  std::vector<const ComponentType*> types;
};

namespace {
std::shared_ptr<const SceneLayout> LayoutOf(const SceneDesc& desc) {
  // A kept layout is reused when the number of objects matches. Nothing else is compared, so paths
  // and component lists must stay as they are once a description has been built.
  if (const auto& known = desc.layout.get(); known && known->parentOf.size() == desc.objects.size())
    return known;
  const size_t n = desc.objects.size();
  auto t = std::make_shared<SceneLayout>();
  t->parentOf.assign(n, -1);
  std::unordered_map<std::string_view, size_t>& latest = t->byPath;  // a path's object listed last so far
  std::vector<std::vector<size_t>> kids(n);
  std::vector<size_t> roots;
  for (size_t i = 0; i < n; ++i) {
    const auto& o = desc.objects[i];
    auto up = o.parentPath.empty() ? latest.end() : latest.find(o.parentPath);
    if (up == latest.end()) {
      roots.push_back(i);  // the parser refuses a parent listed later; a root if one slips by
    } else {
      t->parentOf[i] = static_cast<long>(up->second);
      kids[up->second].push_back(i);
    }
    // Entered after the parent look-up, so a parent always has a smaller index and no cycle can
    // form. A repeated path takes over here, and children listed later go to the newer object.
    latest[o.path] = i;
  }
  t->order.reserve(n);
  // Pushed in reverse so that the first comes off first. With roots A and B, and C and D under A,
  // the stack starts as B, A; popping A adds D, C, and the order becomes A, C, D, B.
  std::vector<size_t> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    size_t i = stack.back();
    stack.pop_back();
    t->order.push_back(i);
    stack.insert(stack.end(), kids[i].rbegin(), kids[i].rend());
  }
  t->childCount.reserve(n);
  for (const auto& k : kids) t->childCount.push_back(k.size());
  // Walks objects and components exactly as PrepareObjects does later, so that the nth type
  // belongs to the nth component made.
  for (size_t i : t->order) {
    for (const auto& c : desc.objects[i].components) t->types.push_back(ComponentRegistry::Find(c.type));
  }
  desc.layout.set(t);
  return t;
}
}  // namespace

std::optional<std::vector<GameObject*>> PrepareObjects(
    const std::shared_ptr<const SceneDesc>& descPtr, GameObject* parent, const std::string* rootName,
    const std::function<GameObject*(const ObjectPath&)>& outside) {
  const SceneDesc& desc = *descPtr;
  Runtime& rt = Runtime::Get();
  // Holding the pointer keeps the layout alive to the end of the function, even if the one kept on
  // the description is replaced meanwhile.
  const std::shared_ptr<const SceneLayout> layout = LayoutOf(desc);
  const SceneLayout& tree = *layout;
  const std::vector<size_t>& order = tree.order;
  std::vector<GameObject*> roots;
  std::vector<GameObject*> byIndex(desc.objects.size());
  // Three passes follow: all objects, then all components, then all fields. Going in layout order
  // means byIndex already holds the parent when a child needs it.
  for (size_t index : order) {
    const auto& o = desc.objects[index];
    const long up = tree.parentOf[index];
    GameObject* p = up < 0 ? parent : byIndex[static_cast<size_t>(up)];
    // The first root takes its given name at once rather than by a rename.
    const bool renamed = up < 0 && rootName && roots.empty();
    GameObject* obj =
        rt.NewObject(renamed ? *rootName : o.name, p, /*holdLifecycle=*/true, tree.childCount[index]);
    obj->SetActive(o.active);
    obj->tag = o.tag;
    obj->layer = o.layer;
    obj->transform.SetLocalPosition(o.position);
    obj->transform.SetLocalEulerAngles(o.rotation);
    obj->transform.SetLocalScale(o.scale);
    obj->SetSource(descPtr, static_cast<int>(index));
    byIndex[index] = obj;
    if (up < 0) {
      roots.push_back(obj);
      // Under a given parent the object is not a root of the scene, so the flag is ignored.
      if (o.persistent && !parent) DontDestroyOnLoad(obj);
    }
  }
  // Lives on this function's stack, so the resolver that points to it must not be used after the
  // function returns.
  struct Scope {
    const SceneLayout& tree;
    const std::vector<GameObject*>& byIndex;
    const std::function<GameObject*(const ObjectPath&)>& outside;
  } scope{tree, byIndex, outside};
  // One pointer captured: the resolver stays within the function's own storage.
  PathResolver resolve = [s = &scope](const ObjectPath& ref) -> GameObject* {
    // A reference out of the described tree is left to the caller's function, and is null without
    // one. A path that is not found also gives null, and the field's setter decides what that
    // means.
    if (ref.outside) return s->outside ? s->outside(ref) : nullptr;
    auto it = s->tree.byPath.find(ref.path);  // later ones shadow
    return it == s->tree.byPath.end() ? nullptr : s->byIndex[it->second];
  };
  std::string error;
  // Every component exists before any field is set, so a reference may name a component of an
  // object listed later in the file.
  struct Made {
    const ComponentDesc* desc;
    const ComponentType* type;
    Component* comp;
  };
  std::vector<Made> components;
  components.reserve(tree.types.size());
  for (size_t i = 0; i < order.size() && error.empty(); ++i) {
    const auto& o = desc.objects[order[i]];
    GameObject* obj = byIndex[order[i]];
    for (const auto& c : o.components) {
      const size_t k = components.size();
      // The running count doubles as the index into the layout's types. A null entry is looked up
      // again, since the type may have been registered after the layout was made.
      const ComponentType* known = k < tree.types.size() ? tree.types[k] : nullptr;
      const ComponentType* t = known ? known : ComponentRegistry::Find(c.type);
      if (!t) {
        error = desc.file + ":" + std::to_string(c.line) + ": unknown component type " + c.type;
        break;
      }
      components.push_back({&c, t, obj->AddComponentInstance(ComponentRegistry::Make(*t))});
    }
  }
  for (size_t i = 0; i < components.size() && error.empty(); ++i) {
    const ComponentDesc& c = *components[i].desc;
    const ComponentType* t = components[i].type;
    Component* comp = components[i].comp;
    for (const auto& f : c.fields) {
      const auto* field = t->FindField(f.name);
      // An empty text means the setter succeeded; otherwise it is the reason, to which the place
      // in the file is added.
      std::string e = field ? field->set(comp, f.value, resolve) : "no such field";
      if (!e.empty()) {
        error = desc.file + ":" + std::to_string(f.line) + ": " + c.type + "." + f.name + ": " + e;
        break;
      }
    }
  }
  if (!error.empty()) {
    Log::Error(error);
    // Destroying the roots takes everything below them along. Their lifecycle is still held, so no
    // component has been woken, and other children of a given parent are left alone.
    for (GameObject* r : roots) DestroyImmediate(r);
    return std::nullopt;
  }
  return roots;
}

namespace {
// References into the subtree, lists of them included, move with it.
void RebaseReferences(Value& v, const std::string& path, size_t cut) {
  if (auto* ref = std::get_if<ObjectPath>(&v.v)) {
    const std::string& p = ref->path;
    // With path A/B and a cut of 2, A/B/C becomes B/C. A/D keeps its full path and is marked as
    // outside, and so is A/BC, because a slash must follow the prefix.
    if (p == path ||
        (p.size() > path.size() && p.compare(0, path.size(), path) == 0 && p[path.size()] == '/'))
      ref->path = p.substr(cut);
    else
      ref->outside = true;
  } else if (auto* list = std::get_if<ValueList>(&v.v)) {
    for (Value& item : *list) RebaseReferences(item, path, cut);
  }
}
}  // namespace

// Works on copies and leaves the source unchanged; a path that matches nothing gives a description
// without objects. The layout is not copied, as its indices would not fit the shorter list.
SceneDesc SubtreeDesc(const SceneDesc& desc, const std::string& path) {
  SceneDesc out;
  out.file = desc.file;
  auto slash = path.rfind('/');
  // Keeps the last segment of the path: for Menu/Panel the cut is 5, so Menu/Panel/Title becomes
  // Panel/Title with the parent Panel.
  const size_t cut = slash == std::string::npos ? 0 : slash + 1;
  for (const auto& o : desc.objects) {
    bool inside = o.path == path || (o.path.size() > path.size() &&
                                     o.path.compare(0, path.size(), path) == 0 && o.path[path.size()] == '/');
    if (!inside) continue;
    ObjectDesc c = o;
    c.path = o.path.substr(cut);
    // The top needs its own case: its new path has no slash, so the substr would return all of it
    // and make the object its own parent.
    c.parentPath = o.path == path ? "" : c.path.substr(0, c.path.rfind('/'));
    // The top is now a root, and a flag left on would make it outlive its scene when built without
    // a parent.
    c.persistent = false;
    for (auto& comp : c.components) {
      for (auto& f : comp.fields) RebaseReferences(f.value, path, cut);
    }
    out.objects.push_back(std::move(c));
  }
  return out;
}

namespace {
void Describe(const GameObject* o, bool shownOnly, int depth, std::string& out) {
  // Leaves out the whole subtree, since nothing below a hidden object is shown either.
  if (shownOnly && !o->activeInHierarchy()) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += o->name();
  // Reports the object's own flag only, so a child under a hidden parent carries no mark unless it
  // is switched off itself.
  if (!o->activeSelf()) out += " (hidden)";
  for (Component* c : o->components()) {
    auto n = c->typeName();
    if (!n.empty()) {
      out += " [";
      out += n;
      out += "]";
    }
    // The cast goes across to a second base, so any component that also implements TextSource has
    // its text printed.
    if (const auto* text = dynamic_cast<const TextSource*>(c)) out += " \"" + text->DisplayedText() + "\"";
  }
  out += "\n";
  for (const GameObject* c : o->children()) Describe(c, shownOnly, depth + 1, out);
}
}  // namespace

// A null root gives an empty text. Otherwise there is one line per object, indented two spaces per
// level.
std::string DescribeTree(const GameObject* root, bool shownOnly) {
  std::string out;
  if (root) Describe(root, shownOnly, 0, out);
  return out;
}

}  // namespace engine
