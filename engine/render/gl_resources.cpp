/*
 * Keeps GPU copies of textures and meshes, looked up by the source object's id. A bind call marks
 * the entry as used in the current frame and compares versions, uploading on a difference and
 * otherwise just binding. EndFrame advances the frame count and deletes entries that have gone
 * unused too long; one drawn again later starts from a fresh entry. Streamed geometry has a single
 * slot outside that ageing. All of it, the destructor included, needs the GL context current.
 */
#include "engine/render/gl_resources.h"

#include <cstring>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Counted in frames, so the time it spans depends on the frame rate.
constexpr long kKeepFrames = 600;
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Packs the separate arrays into one run of 12 floats per vertex. Positions set the count; where
// another array is shorter, the vertex gets an upward normal, a zero uv or white.
std::vector<float> Interleave(const Mesh& mesh) {
  std::vector<float> data(mesh.positions.size() * kFloatsPerVertex);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    float* v = &data[i * kFloatsPerVertex];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1);
    const float values[kFloatsPerVertex] = {mesh.positions[i].x,
                                            mesh.positions[i].y,
                                            mesh.positions[i].z,
                                            n.x,
                                            n.y,
                                            n.z,
                                            uv.x,
                                            uv.y,
                                            c.r,
                                            c.g,
                                            c.b,
                                            c.a};
    std::memcpy(v, values, sizeof values);
  }
  return data;
}
}  // namespace

GlResources::GlResources() = default;

GlResources::~GlResources() {
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
  for (auto& [id, m] : meshes_) Release(m);
  Release(streamed_);
}

void GlResources::Upload(const Texture2D& texture, GpuTexture& gpu) {
  if (!gpu.name) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  // Alpha8 rows are one byte per pixel and unpadded. At a width of 5, GL's default alignment of 4
  // would step 8 bytes per row and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows are kept top first; the card wants the bottom row first so that v runs up.
  const int rowBytes = texture.width() * texture.bytesPerPixel();
  std::vector<uint8_t> flipped(texture.pixels().size());
  // With a height of 4, row 0 is filled from source row 3.
  for (int y = 0; y < texture.height(); ++y)
    std::memcpy(&flipped[static_cast<size_t>(y) * rowBytes],
                &texture.pixels()[static_cast<size_t>(texture.height() - 1 - y) * rowBytes],
                rowBytes);
  const bool alpha = texture.format() == TextureFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
               alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  if (alpha) {
    // The single channel is read back as alpha with white colour, so a sample gives 1, 1, 1,
    // coverage.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
  }
  const bool point = texture.filterMode == FilterMode::Point;
  const bool mipmaps = !point && !alpha;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // The filter may ask for mipmaps only when they were generated; otherwise the texture counts as
  // incomplete and does not sample properly. Filter and wrap modes are read only during an upload.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gpu.version = texture.version();
}

void GlResources::BindTexture(const Texture2D* texture) {
  if (!texture) texture = Texture2D::White().get();
  // A new entry starts at version 0, so the first upload relies on the texture's own version being
  // something else.
  GpuTexture& gpu = textures_[texture->id()];
  gpu.lastUsed = frame_;
  // Chosen before either branch, since both bind to whichever unit is active.
  glActiveTexture(GL_TEXTURE0);
  if (gpu.version != texture->version())
    Upload(*texture, gpu);
  else
    glBindTexture(GL_TEXTURE_2D, gpu.name);
}

// Leaves the mesh's vertex array bound, which BindMesh and BindStreamed count on.
void GlResources::Upload(const Mesh& mesh, GpuMesh& gpu, GLenum usage) {
  // The buffers and layout are made once; later uploads only replace the contents.
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(i);
      // The sizes 3, 3, 2, 4 give byte offsets 0, 12, 24 and 32 in a stride of 48, and have to
      // match the order written by Interleave.
      glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += sizes[i];
    }
  }
  // Brings the index buffer binding with it, so the index upload below reaches this mesh's buffer
  // and not another's.
  glBindVertexArray(gpu.vao);
  const std::vector<float> data = Interleave(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               usage);
  gpu.count = static_cast<GLsizei>(mesh.indices.size());
  gpu.version = mesh.version();
}

GLsizei GlResources::BindMesh(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  gpu.lastUsed = frame_;
  if (gpu.version != mesh.version())
    Upload(mesh, gpu, GL_STATIC_DRAW);
  else
    glBindVertexArray(gpu.vao);
  return gpu.count;
}

// Each call overwrites the one shared slot, so a mesh has to be drawn before the next is streamed.
GLsizei GlResources::BindStreamed(const Mesh& mesh) {
  Upload(mesh, streamed_, GL_STREAM_DRAW);
  return streamed_.count;
}

void GlResources::Release(GpuMesh& gpu) {
  if (!gpu.vao) return;
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertices);
  glDeleteBuffers(1, &gpu.indices);
  // Zeroing the names makes a second Release do nothing.
  gpu = GpuMesh{};
}

void GlResources::EndFrame() {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // An entry last used in frame 100 is kept while the count is up to 699 and deleted when it
    // reaches 700.
    if (frame_ - it->second.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.name);
    // erase returns the next entry, so the loop does not advance again.
    it = textures_.erase(it);
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    Release(it->second);
    it = meshes_.erase(it);
  }
}

}  // namespace engine
