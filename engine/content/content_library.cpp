#include "engine/content/content_library.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/content_error.h"
#include "engine/content/object_data.h"
#include "engine/content/parse.h"
#include "engine/content/world_links.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {
ContentLibrary* liveLibrary = nullptr;

std::map<std::string, ContentLibrary::Decoder>& Decoders() {
  static std::map<std::string, ContentLibrary::Decoder> decoders;
  return decoders;
}

// "line L, column C" of a byte offset, for parse errors.
std::string Position(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool IsContentPath(const std::string& s) {
  return s.rfind("templates/", 0) == 0 || s.rfind("assets/", 0) == 0;
}

std::string Extension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? "" : path.substr(dot);
}

// Assets and templates may name other assets and templates, never scene objects.
class LibraryLinks : public LinkContext {
 public:
  explicit LibraryLinks(ContentLibrary& library) : library_(library) {}
  SceneObject* FindObject(const std::string&) override { return nullptr; }
  Object* LoadAsset(const std::string& path) override { return library_.LoadAsset(path); }
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) override {
    return library_.LoadTemplate(path);
  }

 private:
  ContentLibrary& library_;
};

thread_local std::set<std::string> templatesBeingRead;
}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
  liveLibrary = this;
  SetLiveLinks(&WorldLinks::Get());
}

ContentLibrary::~ContentLibrary() {
  if (liveLibrary != this) return;
  liveLibrary = nullptr;
  SetLiveLinks(nullptr);
}

ContentLibrary& ContentLibrary::Get() {
  return *liveLibrary;
}
bool ContentLibrary::exists() {
  return liveLibrary != nullptr;
}

void ContentLibrary::RegisterDecoder(const std::string& extension, Decoder decoder) {
  Decoders()[extension] = std::move(decoder);
}

Json ContentLibrary::ReadJson(const std::string& contentPath) const {
  std::ifstream in(root_ / contentPath, std::ios::binary);
  if (!in) throw ContentError(contentPath, "", "", "cannot read the file under " + root_.string());
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(contentPath, "", "",
                       "bad JSON at " + Position(text, e.byte > 0 ? e.byte - 1 : 0));
  }
}

const std::vector<std::string>& ContentLibrary::sceneFiles() {
  std::lock_guard lock(mutex_);
  if (!sceneFiles_.empty()) return sceneFiles_;
  const Json list = ReadJson("scenes/build.json");
  if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
    throw ContentError("scenes/build.json", "", "scenes", "expected a list of scene files");
  for (const Json& item : list["scenes"]) {
    if (!item.is_string()) throw ContentError("scenes/build.json", "", "scenes", "not a path");
    sceneFiles_.push_back(item.get<std::string>());
  }
  return sceneFiles_;
}

std::shared_ptr<const TemplateData> ContentLibrary::LoadTemplate(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  if (auto it = templates_.find(contentPath); it != templates_.end()) return it->second;
  if (!templatesBeingRead.insert(contentPath).second)
    throw ContentError(contentPath, "", "", "the template contains itself");
  struct Done {
    const std::string& path;
    ~Done() { templatesBeingRead.erase(path); }
  } done{contentPath};
  auto data = std::make_shared<TemplateData>();
  data->file = contentPath;
  const Json j = ReadJson(contentPath);
  ParseObject(j, contentPath, "", *this, data->root);
  Preload(j);
  templates_[contentPath] = data;
  return data;
}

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
  std::unique_ptr<Object> created = type->createAsset();
  auto* asset = static_cast<Asset*>(created.release());
  assets_[contentPath].reset(asset);
  asset->SetContentPath(contentPath);
  LibraryLinks links(*this);
  const Json fields = j.value("fields", Json::object());  // named: items() refers into it
  for (auto& [field, value] : fields.items()) {
    const FieldInfo* info = type->FindField(field);
    if (!info) throw ContentError(contentPath, "", field, "unknown field of " + typeName);
    try {
      info->set(asset, value, links);
    } catch (const FieldError& e) {
      assets_.erase(contentPath);
      throw ContentError(contentPath, "", field, e.what());
    }
  }
  return asset;
}

void ContentLibrary::Preload(const Json& value) {
  if (value.is_string()) {
    PreloadPath(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const Json& item : value) Preload(item);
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

std::shared_ptr<void> ContentLibrary::Resource(const std::string& contentPath) {
  std::lock_guard lock(mutex_);
  if (auto it = resources_.find(contentPath); it != resources_.end()) return it->second;
  auto decoder = Decoders().find(Extension(contentPath));
  if (decoder == Decoders().end())
    throw ContentError(contentPath, "", "", "no decoder for this kind of file");
  if (!std::filesystem::exists(root_ / contentPath))
    throw ContentError(contentPath, "", "", "missing resource file");
  std::shared_ptr<void> decoded = decoder->second(root_ / contentPath);
  if (!decoded) throw ContentError(contentPath, "", "", "the file cannot be decoded");
  resources_[contentPath] = decoded;
  return decoded;
}

}  // namespace engine
