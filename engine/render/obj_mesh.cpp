// Wavefront OBJ: "v", "vt", "vn" and "f" lines; everything else (materials, groups,
// smoothing) is ignored. A "v" line may carry a colour after the position ("v x y z r
// g b", components 0 to 1), so one mesh paints its own parts; positions without one
// are white. Face corners are "p", "p/t", "p//n" or "p/t/n", 1-based or
// negative (counted from the end).
#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/physics/world_bound.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {
struct Corner {
  int p = 0, t = 0, n = 0;
  bool operator==(const Corner& o) const { return p == o.p && t == o.t && n == o.n; }
};
struct CornerHash {
  size_t operator()(const Corner& c) const {
    return std::hash<long long>()((static_cast<long long>(c.p) << 40) ^
                                  (static_cast<long long>(c.t) << 20) ^ c.n);
  }
};

// The words of one line, read in turn; a level's meshes run to hundreds of thousands
// of lines, so nothing here copies or goes through a stream.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}
  // The next word; empty at the end of the line.
  std::string_view Next() {
    const char* at = rest_.data();
    const char* end = at + rest_.size();
    while (at != end && IsSpace(*at)) ++at;
    const char* start = at;
    while (at != end && !IsSpace(*at)) ++at;
    rest_ = std::string_view(at, static_cast<size_t>(end - at));
    return std::string_view(start, static_cast<size_t>(at - start));
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  std::string_view rest_;
};

// A whole word as a number.
template <class Number>
bool Parse(std::string_view word, Number& out) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  const auto [stop, fault] = std::from_chars(word.data(), end, out);
  return !word.empty() && fault == std::errc() && stop == end;
}

// The next words as the components of a position, normal or texture coordinate.
template <class Vector>
bool ReadVector(Words& words, Vector& out) {
  for (int i = 0; i < Vector::length(); ++i)
    if (!Parse(words.Next(), out[i])) return false;
  return true;
}

// A 1-based or negative index into a list of `count`, as a 0-based index; -1 if absent.
int Resolve(std::string_view word, int count) {
  if (word.empty()) return -1;
  int i = 0;
  const int resolved = !Parse(word, i) ? -1 : i > 0 ? i - 1 : count + i;
  if (i == 0 || resolved < 0 || resolved >= count)
    throw std::out_of_range("index " + std::string(word));
  return resolved;
}

// What follows a position: nothing or a weight (white), or a colour of three
// components from 0 to 1.
Color ReadColor(Words& words, bool& anyColors) {
  float rest[4];
  int count = 0;
  for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
    float x;
    if (!Parse(word, x)) throw std::invalid_argument("expected numbers");
    if (count < 4) rest[count] = x;
    ++count;
  }
  if (count <= 1) return Color(1);
  if (count != 3) throw std::invalid_argument("expected a colour of three numbers");
  for (int i = 0; i < 3; ++i)
    if (!(rest[i] >= 0 && rest[i] <= 1))
      throw std::invalid_argument("colour components go from 0 to 1");
  anyColors = true;
  return Color(rest[0], rest[1], rest[2], 1);
}

Corner ReadCorner(std::string_view word, int positions, int uvs, int normals) {
  std::string_view parts[3];
  for (int k = 0; k < 3 && !word.empty(); ++k) {
    const size_t slash = word.find('/');
    parts[k] = word.substr(0, slash);
    word = slash == std::string_view::npos ? std::string_view() : word.substr(slash + 1);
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
  std::unordered_map<Corner, uint32_t, CornerHash> vertexOf;
  bool anyNormals = false;
  std::vector<uint32_t> face;
  const std::string_view all(text);
  int number = 0;
  for (size_t begin = 0; begin < all.size();) {
    const size_t end = std::min(all.find('\n', begin), all.size());
    Words words(all.substr(begin, end - begin));
    begin = end + 1;
    ++number;
    const std::string_view kind = words.Next();
    try {
      if (kind == "v" || kind == "vn") {
        Vec3 v;
        if (!ReadVector(words, v)) throw std::invalid_argument("expected three numbers");
        // Colliders fit their box to what is drawn, so positions keep to the world bound.
        if (std::string fault = CoordinateFault(v); kind == "v" && !fault.empty())
          throw std::invalid_argument(fault);
        v.x = -v.x;  // right-handed file, left-handed world
        (kind == "v" ? positions : normals).push_back(v);
        if (kind == "v") colors.push_back(ReadColor(words, anyColors));
      } else if (kind == "vt") {
        Vec2 t;
        if (!ReadVector(words, t)) throw std::invalid_argument("expected two numbers");
        uvs.push_back(t);
      } else if (kind == "f") {
        face.clear();
        for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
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
