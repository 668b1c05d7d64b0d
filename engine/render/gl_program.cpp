/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. Build runs Compile for each stage and passes on the first error text. The Set overloads
 * all go through Location, which remembers each name after the first lookup. They write to
 * whichever program is current, so Use has to come before them.
 */
#include "engine/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {
namespace {
// Desktop GL 3.3 core; the same bodies compile as GLSL ES 3.00 with
// "#version 300 es" and "precision highp float;" in front.
constexpr const char* kHeader = "#version 330 core\n";

GLuint Compile(GLenum kind, const char* defines, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  // GLSL wants the version line ahead of everything but comments and blanks, so the header leads
  // and the defines follow it.
  const char* parts[] = {kHeader, defines, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the driver reports a log length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error =
        std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error,
                      const char* defines) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexSource, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion and goes when the program does, so both can be
  // given up here whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  return true;
}

GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  // A name the program lacks is stored as -1 too, and GL silently ignores a uniform set at -1.
  locations_[name] = location;
  return location;
}

void GlProgram::Set(const char* name, int value) {
  glUniform1i(Location(name), value);
}
void GlProgram::Set(const char* name, float value) {
  glUniform1f(Location(name), value);
}
void GlProgram::Set(const char* name, const Vec2& value) {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Vec3& value) {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Vec4& value) {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Mat4& value) {
  // GL_FALSE means no transpose: glm keeps matrices by column, as GL expects.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat3& value) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
