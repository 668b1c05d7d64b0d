#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

class Asset;
struct TemplateData;
struct ObjectData;

// The content root: the scene list, and the templates, configuration assets and
// decoded resources read from it, each once. Safe to use from the loading thread.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);
  ~ContentLibrary();

  // The live library, for templates and assets referenced at run time.
  static ContentLibrary& Get();
  static bool exists();

  const std::filesystem::path& root() const { return root_; }
  // Scene files by build index, from "scenes/build.json".
  const std::vector<std::string>& sceneFiles();

  // The file a content path names. Paths are relative to the root and stay inside it:
  // an absolute path, a ".." step, or a symbolic link leading out is refused, as is a
  // path to nothing or to a folder, with a BadContentPath.
  std::filesystem::path Locate(const std::string& contentPath) const;
  // Parses a content file; an unreadable file or bad JSON is a ContentError.
  Json ReadJson(const std::string& contentPath) const;
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& contentPath);
  // True for a file of the build list, once the list has been read.
  bool IsSceneFile(const std::string& contentPath);
  Asset* LoadAsset(const std::string& contentPath);
  // The field values an asset was loaded from, as authored (loading it first).
  const Json& AuthoredFields(const std::string& contentPath);
  // Reads every template, asset and resource that the fields of `object` (of `file`)
  // and of its children name; a path to no readable file is an error at that field.
  void Preload(const ObjectData& object, const std::string& file);

  // Resource decoders by file extension (".png", ".ogg"): run when a content file
  // naming such a resource is loaded, so decoding happens off the main thread.
  using Decoder = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;
  static void RegisterDecoder(const std::string& extension, Decoder decoder);
  std::shared_ptr<void> Resource(const std::string& contentPath);
  // Resources kept beside a template under its name ("x.json" and "x.navmesh", data a
  // tool derives from it): decoded with the template when present, so that too happens
  // off the main thread. A companion that cannot be decoded is left for its user to
  // report when it asks for it.
  static void RegisterCompanion(const std::string& extension, Decoder decoder);
  // The content path of the `extension` companion of the file `contentPath`.
  static std::string CompanionPath(const std::string& contentPath, const std::string& extension);

  // The content paths of the files under `folder` (recursively) ending in `extension`,
  // sorted.
  std::vector<std::string> FilesUnder(const std::string& folder,
                                      const std::string& extension) const;

 private:
  void PreloadValue(const Json& value);
  void PreloadPath(const std::string& contentPath);
  void PreloadCompanions(const std::string& contentPath);

  std::filesystem::path root_;
  std::recursive_mutex mutex_;
  std::vector<std::string> sceneFiles_;
  std::map<std::string, std::shared_ptr<const TemplateData>> templates_;
  std::map<std::string, std::unique_ptr<Asset>> assets_;
  std::map<std::string, Json> assetFields_;
  std::map<std::string, std::shared_ptr<void>> resources_;
};

}  // namespace engine
