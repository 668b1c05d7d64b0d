#pragma once
#include <epoxy/gl.h>

#include <map>
#include <string>

#include "engine/base/math.h"

namespace engine {

// A linked GLSL program. Sources are written once for both desktop GL 3.3 and
// GLES 3.0; the version line and precision are put in front here.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with the compiler's log in `error`. `defines` ("#define NAME\n" lines) go in
  // front of both sources, to build variants of one text.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error,
             const char* defines = "");
  void Use() const { glUseProgram(program_); }

  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const Vec2& value);
  void Set(const char* name, const Vec3& value);
  void Set(const char* name, const Vec4& value);
  void Set(const char* name, const Mat4& value);
  void Set(const char* name, const glm::mat3& value);

 private:
  GLint Location(const char* name);

  GLuint program_ = 0;
  std::map<std::string, GLint> locations_;
};

// The renderer's programs.
namespace GlSources {
extern const char* kLitVertex;
extern const char* kLitFragment;
extern const char* kDepthVertex;
extern const char* kDepthFragment;
extern const char* kSkyVertex;
extern const char* kSkyFragment;
extern const char* kSmoothVertex;
extern const char* kSmoothFragment;
extern const char* kUiVertex;
extern const char* kUiFragment;
}  // namespace GlSources

}  // namespace engine
