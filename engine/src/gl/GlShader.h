#pragma once
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>
#include "engine/gl/GlApi.h"

namespace engine::gl {

// A linked vertex + fragment program with cached uniform locations.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Sources without a #version line; the shared preamble is added. False and a log on failure.
    bool Build(const char* name, const char* vertex, const char* fragment, std::string* error);
    void Use() const { glUseProgram(program_); }
    GLint Loc(const char* uniform);

    void Set(const char* u, int v) { glUniform1i(Loc(u), v); }
    void Set(const char* u, float v) { glUniform1f(Loc(u), v); }
    void Set(const char* u, const glm::vec2& v) { glUniform2f(Loc(u), v.x, v.y); }
    void Set(const char* u, const glm::vec3& v) { glUniform3f(Loc(u), v.x, v.y, v.z); }
    void Set(const char* u, const glm::vec4& v) { glUniform4f(Loc(u), v.x, v.y, v.z, v.w); }
    void Set(const char* u, const glm::mat4& m) { glUniformMatrix4fv(Loc(u), 1, GL_FALSE, &m[0][0]); }

  private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
