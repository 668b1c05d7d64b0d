// Wavefront OBJ: "v", "vt", "vn" and "f" lines; everything else (materials, groups,
// smoothing) is ignored. A "v" line may carry a colour after the position ("v x y z r
// g b", components 0 to 1), so one mesh paints its own parts; positions without one
// are white. Face corners are "p", "p/t", "p//n" or "p/t/n", 1-based or
// negative (counted from the end).
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/physics/world_bound.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {
struct Corner {
  int p = 0, t = 0, n = 0;
  bool operator<(const Corner& o) const { return std::tie(p, t, n) < std::tie(o.p, o.t, o.n); }
};

// A 1-based or negative index into a list of `count`, as a 0-based index; -1 if absent.
int Resolve(const std::string& word, int count) {
  if (word.empty()) return -1;
  const int i = std::stoi(word);
  const int resolved = i > 0 ? i - 1 : count + i;
  if (i == 0 || resolved < 0 || resolved >= count) throw std::out_of_range("index " + word);
  return resolved;
}

// What follows a position: nothing or a weight (white), or a colour of three
// components from 0 to 1.
Color ReadColor(std::istringstream& in, bool& anyColors) {
  std::vector<float> rest;
  for (float x; in >> x;) rest.push_back(x);
  if (!in.eof()) throw std::invalid_argument("expected numbers");
  if (rest.size() <= 1) return Color(1);
  if (rest.size() != 3) throw std::invalid_argument("expected a colour of three numbers");
  for (float component : rest)
    if (!(component >= 0 && component <= 1))
      throw std::invalid_argument("colour components go from 0 to 1");
  anyColors = true;
  return Color(rest[0], rest[1], rest[2], 1);
}

Corner ReadCorner(const std::string& word, int positions, int uvs, int normals) {
  std::string parts[3];
  std::istringstream in(word);
  for (int k = 0; k < 3 && std::getline(in, parts[k], '/'); ++k) {
  }
  return {Resolve(parts[0], positions), Resolve(parts[1], uvs), Resolve(parts[2], normals)};
}
}  // namespace

std::shared_ptr<Mesh> ParseObjMesh(const std::string& text, std::string& error) {
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  bool anyColors = false;
  auto mesh = std::make_shared<Mesh>();
  std::map<Corner, uint32_t> vertexOf;
  bool anyNormals = false;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    try {
      if (kind == "v" || kind == "vn") {
        Vec3 v;
        if (!(in >> v.x >> v.y >> v.z)) throw std::invalid_argument("expected three numbers");
        // Colliders fit their box to what is drawn, so positions keep to the world bound.
        if (std::string fault = CoordinateFault(v); kind == "v" && !fault.empty())
          throw std::invalid_argument(fault);
        v.x = -v.x;  // right-handed file, left-handed world
        (kind == "v" ? positions : normals).push_back(v);
        if (kind == "v") colors.push_back(ReadColor(in, anyColors));
      } else if (kind == "vt") {
        Vec2 t;
        if (!(in >> t.x >> t.y)) throw std::invalid_argument("expected two numbers");
        uvs.push_back(t);
      } else if (kind == "f") {
        std::vector<uint32_t> face;
        for (std::string word; in >> word;) {
          const Corner c =
              ReadCorner(word, static_cast<int>(positions.size()), static_cast<int>(uvs.size()),
                         static_cast<int>(normals.size()));
          auto [it, added] = vertexOf.try_emplace(c, static_cast<uint32_t>(mesh->positions.size()));
          if (added) {
            mesh->positions.push_back(positions[c.p]);
            mesh->uvs.push_back(c.t >= 0 ? uvs[c.t] : Vec2(0));
            mesh->normals.push_back(c.n >= 0 ? normals[c.n] : Vec3(0));
            mesh->colors.push_back(colors[c.p]);
            anyNormals = anyNormals || c.n >= 0;
          }
          face.push_back(it->second);
        }
        if (face.size() < 3) throw std::invalid_argument("a face needs three corners");
        // Mirroring x reverses each face's turn, so the corners are taken backwards.
        for (size_t k = 1; k + 1 < face.size(); ++k)
          mesh->indices.insert(mesh->indices.end(), {face[0], face[k + 1], face[k]});
      }
    } catch (const std::exception& e) {
      error = "line " + std::to_string(number) + ": " + e.what();
      return nullptr;
    }
  }
  if (mesh->indices.empty()) {
    error = "no faces";
    return nullptr;
  }
  if (!anyNormals) mesh->RecalculateNormals();
  if (!anyColors) mesh->colors.clear();
  mesh->Apply();
  return mesh;
}

std::shared_ptr<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseObjMesh(text.str(), error);
}

}  // namespace engine
