#pragma once
#include <epoxy/gl.h>

namespace engine {

// An offscreen framebuffer: a colour buffer (a texture, or a multisampled buffer)
// and optionally a depth buffer.
class GlColorTarget {
 public:
  ~GlColorTarget() { Release(); }
  // Remakes the buffers when the size or sample count differs.
  void Ensure(int width, int height, int samples, bool depth);
  void Release();
  GLuint framebuffer() const { return framebuffer_; }
  // The colour texture; 0 when multisampled.
  GLuint texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }

 private:
  GLuint framebuffer_ = 0, color_ = 0, texture_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool hasDepth_ = false;
};

// The sun's depth map, compared in the shader for hardware-filtered shadows.
class GlShadowTarget {
 public:
  ~GlShadowTarget() { Release(); }
  void Ensure(int size);
  void Release();
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }
  int size() const { return size_; }

 private:
  GLuint framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
};

}  // namespace engine
