#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture2D;

// Textures and meshes on the graphics card, uploaded when first drawn and again when
// their version changes, dropped when not drawn for a while (their owner may be gone).
class GlResources {
 public:
  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // The texture bound to unit 0; null binds white.
  void BindTexture(const Texture2D* texture);
  // Binds the mesh's vertex array; returns its index count.
  GLsizei BindMesh(const Mesh& mesh);
  // Geometry that changes every frame (lines, particles): uploaded into one buffer.
  GLsizei BindStreamed(const Mesh& mesh);
  // Called once a frame: forgets what has not been used for a few seconds.
  void EndFrame();

 private:
  struct GpuTexture {
    GLuint name = 0;
    uint32_t version = 0;
    long lastUsed = 0;
  };
  struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
    uint32_t version = 0;
    long lastUsed = 0;
  };
  void Upload(const Texture2D& texture, GpuTexture& gpu);
  static void Upload(const Mesh& mesh, GpuMesh& gpu, GLenum usage);
  static void Release(GpuMesh& gpu);

  std::unordered_map<uint64_t, GpuTexture> textures_;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  GpuMesh streamed_;
  long frame_ = 0;
};

}  // namespace engine
