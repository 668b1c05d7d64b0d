/*
 * Reads content files below one root folder and keeps the results. Content paths go through Locate
 * before a file is opened, and JSON then goes to the parser. Templates, assets and decoded
 * resources are each looked up in a map first and loaded on a miss. Loading one file pulls in the
 * files it names: Preload walks parsed fields and calls back into LoadTemplate, LoadAsset or
 * Resource. These calls nest on one thread while the lock is held, so the mutex has to be
 * recursive. Decoders and companion extensions are shared by the whole process, and their
 * registration takes no lock, so it must finish before loading starts.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/content_error.h"
#include "engine/content/json_text.h"
#include "engine/content/library_links.h"
#include "engine/content/object_data.h"
#include "engine/content/parse.h"
#include "engine/content/world_links.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {
// Set by the newest library constructed and cleared when that same library is destroyed; not
// owned.
ContentLibrary* liveLibrary = nullptr;

// Built on the first call, so a registration that runs during static initialisation finds the map
// already constructed.
std::map<std::string, ContentLibrary::Decoder>& Decoders() {
  static std::map<std::string, ContentLibrary::Decoder> decoders;
  return decoders;
}

std::vector<std::string>& CompanionExtensions() {
  static std::vector<std::string> extensions;
  return extensions;
}

bool IsContentPath(const std::string& s) {
  return s.rfind("templates/", 0) == 0 || s.rfind("assets/", 0) == 0;
}

// Keeps the dot, as the registered extensions do: "sounds/hit.ogg" gives ".ogg". Without a dot the
// result is empty.
std::string Extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? "" : path.substr(dot);
}

// Paths of the templates whose LoadTemplate call is still on this thread's stack. Its size is the
// nesting depth, and meeting a path twice means a cycle.
thread_local std::set<std::string> templatesBeingRead;

// Whether `path` lies inside `folder`, both already free of links and dot steps.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // For the folder "/c", "/c/a/b" gives "a/b" and passes, while "/d" gives "../d" and fails. The
  // result is empty when no relative path exists. The folder itself gives "." and passes here;
  // Locate refuses it later as not a file.
  const std::filesystem::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Why a content path cannot stand, before the file system is asked; empty if it can.
std::string PathFault(const std::string& contentPath) {
  if (contentPath.empty()) return "an empty path";
  if (contentPath.find('\0') != std::string::npos) return "a path with a NUL byte";
  const std::filesystem::path path(contentPath);
  // Joining an absolute path to the root with "/" would drop the root altogether.
  if (path.has_root_path())
    return "an absolute path (content paths are relative to the content folder)";
  // Compares whole steps, so "a..b" is accepted, while "assets/../x" is refused even though it
  // would end up inside the root.
  for (const auto& step : path)
    if (step == "..") return "a \"..\" step (content paths only go down from the content folder)";
  return "";
}
}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
  liveLibrary = this;
  SetLiveLinks(&WorldLinks::Get());
}

ContentLibrary::~ContentLibrary() {
  // An older library destroyed after a newer one took over must leave the newer one live.
  if (liveLibrary != this) return;
  liveLibrary = nullptr;
  SetLiveLinks(nullptr);
}

// Does not check for null: call exists() first wherever a library may be absent.
ContentLibrary& ContentLibrary::Get() {
  return *liveLibrary;
}
bool ContentLibrary::exists() {
  return liveLibrary != nullptr;
}

// Registering an extension again replaces its decoder. The extension includes the dot.
void ContentLibrary::RegisterDecoder(const std::string& extension, Decoder decoder) {
  Decoders()[extension] = std::move(decoder);
}

void ContentLibrary::RegisterCompanion(const std::string& extension, Decoder decoder) {
  auto& extensions = CompanionExtensions();
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
    extensions.push_back(extension);
  RegisterDecoder(extension, std::move(decoder));
}

// Swaps the last extension only: "templates/cave.json" with ".navmesh" gives
// "templates/cave.navmesh". The generic form keeps forward slashes on every platform, so the
// result can serve as a map key.
std::string ContentLibrary::CompanionPath(const std::string& contentPath,
                                          const std::string& extension) {
  return std::filesystem::path(contentPath).replace_extension(extension).generic_string();
}

std::vector<std::string> ContentLibrary::FilesUnder(const std::string& folder,
                                                    const std::string& extension) const {
  std::vector<std::string> files;
  const auto dir = root_ / folder;
  std::error_code error;
  // A missing folder yields an empty list, not an error.
  if (!std::filesystem::is_directory(dir, error)) return files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (entry.path().extension() == extension)
      files.push_back(std::filesystem::relative(entry.path(), root_).generic_string());
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::filesystem::path ContentLibrary::Locate(const std::string& contentPath) const {
  if (const std::string fault = PathFault(contentPath); !fault.empty())
    throw BadContentPath(contentPath, fault);
  const std::filesystem::path file = root_ / contentPath;
  // Resolved with every link followed, so a link inside the folder cannot lead out.
  std::error_code error;
  // The weak form accepts a path whose last steps do not exist, so a missing file reaches the
  // clearer "no such file" message below.
  const auto real = std::filesystem::weakly_canonical(file, error);
  // The root is resolved too, since it may be relative or lie behind a link itself and would then
  // not compare with the resolved file.
  const auto realRoot = std::filesystem::weakly_canonical(root_, error);
  if (error || !IsInside(real, realRoot))
    throw BadContentPath(contentPath, "the path leads outside the content folder");
  if (!std::filesystem::exists(real, error))
    throw BadContentPath(contentPath, "no such file in the content folder");
  if (!std::filesystem::is_regular_file(real, error))
    throw BadContentPath(contentPath, "not a file");
  return file;
}

Json ContentLibrary::ReadJson(const std::string& contentPath) const {
  std::ifstream in(Locate(contentPath), std::ios::binary);
  std::stringstream buffer;
  // Inserting an empty file sets the fail bit on `buffer`, not on `in`, so an empty file passes
  // the check below and is reported by the parser as bad JSON.
  if (in) buffer << in.rdbuf();
  if (!in || in.bad()) throw BadContentPath(contentPath, "the file cannot be read");
  return ParseJsonText(buffer.str(), contentPath);
}

const std::vector<std::string>& ContentLibrary::sceneFiles() {
  static const std::string kFile = "scenes/build.json";
  std::lock_guard lock(mutex_);
  // An empty vector means "not read yet", which works because an empty list is refused below. Once
  // filled, the vector is not changed again, so the returned reference stays good after the lock
  // is released.
  if (!sceneFiles_.empty()) return sceneFiles_;
  const Json list = ReadJson(kFile);
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    throw ContentError(kFile, "", "scenes", "expected a list of scene files");
  for (auto& [key, _] : list.items())
    if (key != "scenes") throw ContentError(kFile, "", key, "unknown key (expected scenes)");
  if (list["scenes"].empty()) throw ContentError(kFile, "", "scenes", "the list is empty");
  // Collected in a local, so a fault in any item leaves sceneFiles_ empty and the next call reads
  // the file again.
  std::vector<std::string> files;
  for (const Json& item : list["scenes"]) {
    // The number of items accepted so far is the index of the current one: the third is reported
    // as "item 2".
    const std::string where = "item " + std::to_string(files.size()) + ": ";
    if (!item.is_string()) throw ContentError(kFile, "", "scenes", where + "not a path");
    try {
      Locate(item.get<std::string>());
    } catch (const BadContentPath& e) {
      throw ContentError(kFile, "", "scenes", where + e.Reason());
    }
    files.push_back(item.get<std::string>());
  }
  sceneFiles_ = std::move(files);
  return sceneFiles_;
}

// Returns the kept template or reads it along with what it names. The path stays in
// templatesBeingRead until parsing and preloading end, so a cycle is caught whether it runs
// through placed templates or through component fields. If a.json places b.json and b.json places
// a.json, the third call fails to insert "a.json" and throws.
std::shared_ptr<const TemplateData> ContentLibrary::LoadTemplate(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  if (auto it = templates_.find(contentPath); it != templates_.end()) return it->second;
  // Each template placed inside another adds a level of objects, so this bounds the
  // recursion before the template's height is known.
  if (templatesBeingRead.size() >= static_cast<size_t>(kMaxObjectDepth))
    throw ContentError(contentPath, "", "",
                       "templates placed inside each other deeper than " +
                           std::to_string(kMaxObjectDepth) + " levels");
  if (!templatesBeingRead.insert(contentPath).second)
    throw ContentError(contentPath, "", "", "the template contains itself");
  // Removes the path on each way out, exceptions included. It is declared after the insert
  // succeeds, so a call refused as a cycle does not erase the entry of the outer call still
  // reading that template.
  struct Done {
    const std::string& path;
    ~Done() { templatesBeingRead.erase(path); }
  } done{contentPath};
  auto data = std::make_shared<TemplateData>();
  data->file = contentPath;
  const Json j = ReadJson(contentPath);
  ParseObject(j, contentPath, "", *this, data->root);
  Preload(data->root, contentPath);
  PreloadCompanions(contentPath);
  // Stored last: a template that fails to load leaves no entry, and a later call tries again.
  templates_[contentPath] = data;
  return data;
}

bool ContentLibrary::IsSceneFile(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  return std::find(sceneFiles_.begin(), sceneFiles_.end(), contentPath) != sceneFiles_.end();
}

// The returned pointer stays owned by the library. During a load it may refer to an asset whose
// own fields are still being read, when two assets name each other.
Asset* ContentLibrary::LoadAsset(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  if (auto it = assets_.find(contentPath); it != assets_.end()) return it->second.get();
  const Json j = ReadJson(contentPath);
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    throw ContentError(contentPath, "", "type", "an asset needs a \"type\" string");
  const std::string typeName = j["type"].get<std::string>();
  const TypeInfo* type = Registry::Get().Find(typeName);
  if (!type || !type->createAsset)
    throw ContentError(contentPath, "", "type", "unknown asset type \"" + typeName + "\"");
  for (auto& [key, _] : j.items())
    if (key != "type" && key != "fields")
      throw ContentError(contentPath, "", key, "unknown asset key (expected type, fields)");
  const Json fields = j.value("fields", Json::object());  // named: items() refers into it
  if (!fields.is_object())
    throw ContentError(contentPath, "", "fields", "\"fields\" must be a JSON object");
  // Unknown names are refused before the object is created, so FindField below cannot return null.
  for (auto& [field, _] : fields.items())
    if (!type->FindField(field))
      throw ContentError(contentPath, "", field, "unknown field of " + typeName);
  std::unique_ptr<Object> created = type->createAsset();
  auto* asset = static_cast<Asset*>(created.release());
  // Listed before its fields are read, so assets that name each other find it.
  assets_[contentPath].reset(asset);
  asset->SetContentPath(contentPath);
  try {
    // Bound to this library, so paths in the fields load from here and not from whichever library
    // is live.
    LibraryLinks links(this);
    for (auto& [field, value] : fields.items()) {
      // Both kinds of error are rethrown at this asset's file and field, so the message points to
      // the place that named the bad value.
      try {
        type->FindField(field)->set(asset, value, links);
      } catch (const FieldError& e) {
        throw ContentError(contentPath, "", field, e.what());
      } catch (const ContentError& e) {  // a file the value names (a texture) is broken
        throw ContentError(contentPath, "", field, e.what());
      }
    }
    // Runs once the authored fields are set, so it can judge them together; a throw from it drops
    // the entry like a field error does.
    asset->Check();
  } catch (...) {
    assets_.erase(contentPath);
    throw;
  }
  // Stored only on success.
  assetFields_[contentPath] = fields;
  return asset;
}

const Json& ContentLibrary::AuthoredFields(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  // Loads on a miss and takes the recursive lock a second time. The reference returned below stays
  // valid as the map grows, since std::map does not move its elements.
  LoadAsset(contentPath);
  return assetFields_.at(contentPath);
}

void ContentLibrary::Preload(const ObjectData& object, const std::string& file) {
  for (const ComponentData& component : object.components)
    for (auto& [field, value] : component.fields.items()) {
      try {
        PreloadValue(value);
      } catch (const BadContentPath& e) {
        // A bad path is reported at the field holding it, as "Type.field". Other content errors,
        // such as bad JSON inside a named template, pass through and keep their own file.
        throw ContentError(file, object.path, component.type->name + "." + field, e.Reason());
      }
    }
  // A template instance has no children or components here; what its template names was preloaded
  // when that template was loaded.
  for (const ObjectData& child : object.children) Preload(child, file);
}

// Walks lists and the values of objects to any depth. Strings are judged by their text alone, not
// by the field's type; object keys, numbers and booleans are passed over.
void ContentLibrary::PreloadValue(const Json& value) {
  if (value.is_string()) {
    PreloadPath(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const Json& item : value) PreloadValue(item);
  }
}

void ContentLibrary::PreloadPath(const std::string& path) {
  if (path.rfind("templates/", 0) == 0) {
    LoadTemplate(path);
  } else if (path.rfind("assets/", 0) == 0) {
    LoadAsset(path);
  } else if (Decoders().count(Extension(path)) && !IsContentPath(path) &&
             path.find("://") == std::string::npos) {  // a web address is not content
    Resource(path);
  }
}

void ContentLibrary::PreloadCompanions(const std::string& contentPath) {
  for (const std::string& extension : CompanionExtensions()) {
    const std::string companion = CompanionPath(contentPath, extension);
    std::error_code error;
    // Having no companion is normal and is skipped silently.
    if (!std::filesystem::is_regular_file(root_ / companion, error)) continue;
    try {
      Resource(companion);
    } catch (const ContentError&) {
      // Its user reports it, with what it does instead.
    }
  }
}

// Decodes on a miss while holding the lock, so other threads asking the library wait. The pointer
// carries no type: the caller must cast it to what the decoder for that extension produces.
std::shared_ptr<void> ContentLibrary::Resource(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  if (auto it = resources_.find(contentPath); it != resources_.end()) return it->second;
  auto decoder = Decoders().find(Extension(contentPath));
  if (decoder == Decoders().end())
    throw ContentError(contentPath, "", "", "no decoder for this kind of file");
  std::shared_ptr<void> decoded = decoder->second(Locate(contentPath));
  // A null result is an error and is not stored, so a later request runs the decoder again.
  if (!decoded) throw ContentError(contentPath, "", "", "the file cannot be decoded");
  resources_[contentPath] = decoded;
  return decoded;
}

}  // namespace engine
